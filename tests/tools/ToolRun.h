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

// A file of the tool's test fixtures, by name.
std::string Fixture(const std::string& Name);

} // namespace skerrow::test
