// The commands of skerrow-puzzle, and what they share: the command line, the puzzles read from
// files or standard input, and how a puzzle is named in the output.
#pragma once

#include "model/PuzzleDef.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace skerrow::tool {

// A command line the tool cannot act on; the tool says why and exits with status 2.
class TUsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Input that cannot be read: one message per file, each naming the file, the line and the fault.
class TInputError : public std::runtime_error {
public:
    explicit TInputError(std::vector<std::string> Messages);
    const std::vector<std::string>& Messages() const { return FMessages; }

private:
    std::vector<std::string> FMessages;
};

// An option a command takes: "--seed" with a value, "--techniques" without; Short is "-t" or "".
struct TOptionRule {
    const char* Long;
    const char* Short;
    bool TakesValue;
};

// A command's part of the command line, its options checked against its rules.
struct TArguments {
    std::map<std::string, std::string> Options;  // by long name; "" for a flag
    std::vector<std::string> Operands;           // files, codes, names

    bool Has(const std::string& Option) const { return Options.count(Option) != 0; }
};

// Throws TUsageError for an option the rules do not know or one that lacks its value. "--" ends
// the options; "-" is an operand (standard input).
TArguments ParseArguments(const std::vector<std::string>& Words, const std::vector<TOptionRule>& Rules);

struct TNamedPuzzle {
    std::string Label;  // the puzzle's name, or "#k" for the k-th puzzle read when it has none
    TPuzzleDefPtr Def;
};

// Every puzzle of the files in order ("-" and no file at all: standard input), in any format the
// engine reads. An operand that names no file but holds a ':' or a '#' is read as a puzzle itself:
// a code, a URL, a game ID, a generated puzzle's name. Throws TInputError after trying every
// operand, when any cannot be read.
std::vector<TNamedPuzzle> ReadInputs(const std::vector<std::string>& Files);

// Each command writes its results to standard output and returns the exit status.
int CodeCommand(const std::vector<std::string>& Words);
int ShowCommand(const std::vector<std::string>& Words);
int SolveCommand(const std::vector<std::string>& Words);
int GradeCommand(const std::vector<std::string>& Words);
int ExplainCommand(const std::vector<std::string>& Words);
int GenerateCommand(const std::vector<std::string>& Words);
int ConvertCommand(const std::vector<std::string>& Words);
int PrintCommand(const std::vector<std::string>& Words);

} // namespace skerrow::tool
