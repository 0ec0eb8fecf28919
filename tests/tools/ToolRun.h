// Runs the built skerrow-puzzle as a script would: arguments, standard input, and what comes back.
#pragma once

#include <string>
#include <vector>

namespace skerrow::test {

struct TToolRun {
    std::string Out;  // standard output
    std::string Err;  // standard error
    int Status = -1;  // exit status
};

// The tool with Arguments (passed as they are, no shell), In on its standard input.
TToolRun RunTool(const std::vector<std::string>& Arguments, const std::string& In = "");

// Any program by its path, the same way. A FileSizeLimit of 0 or more is the largest file, in
// bytes, the program may write (its writes beyond fail, as on a full disk).
TToolRun RunProgram(const std::string& Program, const std::vector<std::string>& Arguments, const std::string& In = "",
                    long FileSizeLimit = -1);

// All of a file's bytes; empty when it cannot be read.
std::string FileText(const std::string& Path);

// A file of the tool's test fixtures, by name.
std::string Fixture(const std::string& Name);

} // namespace skerrow::test
