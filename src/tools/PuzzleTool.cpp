// skerrow-puzzle: the puzzle engine on the command line, for puzzle authors and scripts.
//
// Its output is a contract scripts rely on (see --help): one result line per puzzle, named by the
// puzzle's name or "#k", solutions and puzzles in the .skerrow text format. Exit status 2 always
// means the tool could not act: a bad command line, or input that cannot be read; then nothing
// goes to standard output and the reason goes to standard error.
#include "ToolCommands.h"

#include "AppInfo.h"

#include <iostream>
#include <string_view>

namespace skerrow::tool {
namespace {

constexpr std::string_view Program = "skerrow-puzzle";

constexpr std::string_view Help = R"(Usage: skerrow-puzzle COMMAND [OPTION...] [FILE...]

Battleship-solitaire puzzles in the .skerrow text format: solved, graded, explained, generated,
and turned into one-line codes and back. A FILE of '-', or no FILE at all, is standard input;
one file may hold several puzzles, separated by blank lines.

Commands:
  solve [--nodes N] [FILE...]
                        per puzzle "<name>: unique|many|none", then its solution (two of them
                        for "many") in the text format, then a blank line; "<name>: undecided"
                        when the search reaches its bound of N nodes (2000000 by default) first
  grade [-t] [--nodes N] [FILE...]
                        per puzzle "<name>: <grade>": Easy, Medium, Hard or Expert, Search when
                        reasoning alone cannot finish it, or "many solutions", "no solution",
                        "undecided"; -t, --techniques adds the techniques used and how often
  explain [FILE...]     the logical solve, step by step:
                          <k>. <technique>: <sentence> => water (c,r) ...; ship (c,r) ...
                        then "solved" or "stuck: <n> squares undecided"
  generate --grade easy|medium|hard|expert [--seed N] [--count K]
                        K new puzzles (1 without --count), each with one solution, named
                        "<Grade> #<seed>" for the seeds N, N+1, ... (a random N without --seed)
  code [FILE...]        each puzzle's one-line code
  show CODE|NAME...     the text form of puzzle codes, and of generated puzzles' names
                        such as "Hard #48213"

Options:
  -h, --help            show this help
  --version             show the program's name and version

A puzzle without a name is called "#k", the k-th puzzle read. Squares are (column,row), counted
from 1.

Exit status: 0 when all went well; 1 when solve or grade meets a puzzle without exactly one
solution, or explain leaves one unsolved; 2 for a bad command line or input that cannot be read
(nothing is written to standard output then); 3 when solve or grade leaves a puzzle undecided.
)";

struct TCommand {
    std::string_view Name;
    int (*Run)(const std::vector<std::string>& Words);
};

constexpr TCommand Commands[] = {
    {"solve", SolveCommand},
    {"grade", GradeCommand},
    {"explain", ExplainCommand},
    {"generate", GenerateCommand},
    {"code", CodeCommand},
    {"show", ShowCommand},
};

int Usage(const std::string& Fault)
{
    std::cerr << Program << ": " << Fault << "\nTry '" << Program << " --help'.\n";
    return 2;
}

int Run(const std::vector<std::string>& Words)
{
    if (Words.empty())
        return Usage("no command given");
    const std::string& First = Words[0];
    for (const std::string& Word : Words)
        if (Word == "--help" || Word == "-h") {
            std::cout << Help;
            return 0;
        }
    if (First == "--version") {
        std::cout << Program << " (" << appinfo::Name << ") " << appinfo::Version << '\n';
        return 0;
    }
    for (const TCommand& Command : Commands)
        if (First == Command.Name)
            return Command.Run({Words.begin() + 1, Words.end()});
    return Usage(First[0] == '-' ? "unknown option '" + First + "'" : "unknown command '" + First + "'");
}

} // namespace
} // namespace skerrow::tool

int main(int argc, char** argv)
{
    using namespace skerrow::tool;
    try {
        const int Status = Run({argv + 1, argv + argc});
        std::cout.flush();
        return Status;
    } catch (const TUsageError& Error) {
        return Usage(Error.what());
    } catch (const TInputError& Error) {
        for (const std::string& Message : Error.Messages())
            std::cerr << Message << '\n';
        return 2;
    } catch (const std::exception& Error) {
        std::cerr << Program << ": " << Error.what() << '\n';
        return 2;
    }
}
