// skerrow-puzzle: the puzzle engine on the command line, for puzzle authors and scripts.
//
// Its output is a contract scripts rely on (see --help): one result line per puzzle, named by the
// puzzle's name or "#k", solutions and puzzles in the .skerrow text format. Exit status 2 always
// means the tool could not act: a bad command line, input that cannot be read, or a file it cannot
// write; then nothing goes to standard output and the reason goes to standard error.
#include "ToolCommands.h"

#include "AppInfo.h"

#include <iostream>
#include <string_view>

namespace skerrow::tool {
namespace {

// Opens the messages written by Usage and by main's last handler, and the --version line. The help
// text and ReadOperand spell the same name out, so a change here has to be made in both.
constexpr std::string_view Program = "skerrow-puzzle";

// Run prints this text exactly as it stands, down to its own last newline. Nothing ties it to the
// code, so a command, option or default that changes has to be changed here by hand. A closing
// bracket directly followed by a double quote would end the raw string early.
constexpr std::string_view Help = R"(Usage: skerrow-puzzle COMMAND [OPTION...] [FILE...]

Battleship-solitaire puzzles solved, graded, explained, generated, and turned from one format
into another. A FILE of '-', or no FILE at all, is standard input; one file may hold several
puzzles. A FILE that does not exist but holds ':' or '#' is itself a puzzle: a code, a URL, a
game ID, or a generated puzzle's name.

Every command reads, recognised by their content:
  .skerrow text         the column totals, then each row's total and squares; blank lines
                        separate puzzles
  puzzle codes          10x10:2423201141/5112030512/tTzkM, one a line
  puzz.link URLs        https://puzz.link/p?battleship/6/6/g12h2g30g3gk0r3w//c, one a line
  Boats game IDs        6x6f3,3,2,1:-,1,2,-,-,2,-,3,0,-,3,-,eWlL, one a line
  janko.at blocks       begin, puzzle battleships, size, ships, clabels, rlabels, problem, end
  course tests          ROW, COLUMN, the number of hints, HINT row column T|B|L|R|M|C|W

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
  generate --grade easy|medium|hard|expert [--size WxH] [--fleet "L L ..."]
           [--fleet-counts "N1 N2 ..."] [--seed N] [--count K]
                        K new puzzles (1 without --count), each with one solution, for the
                        seeds N, N+1, ... (a random N without --seed); named "<Grade> #<seed>"
                        on the 10 x 10 board, "<Grade> <W>x<H> #<seed>" on others. --size is
                        6 to 15 each way (10x10 without it); the fleet is the size's own
                        unless --fleet lists the ship lengths (1 to 5) or --fleet-counts the
                        number of ships of 1, 2, 3, 4 and 5 squares; a puzzle whose fleet is
                        not the size's own is named with its fleet, and passed on by its code
  convert --to skerrow|code|puzzlink|boats|janko [FILE...]
                        the puzzles in that format: .skerrow text and janko.at blocks separated
                        by blank lines, the others one a line (only .skerrow text keeps names);
                        a puzzle the format cannot hold is named on standard error, and then
                        nothing is written
  code [FILE...]        each puzzle's one-line code
  show CODE|NAME|URL|ID...
                        the text form of puzzle codes, URLs and game IDs, and of generated
                        puzzles' names: "Hard #48213", "Hard 12x9 #48213",
                        "Daily Medium 2026-12-24" (the daily puzzle of a date, the same
                        for everyone)
  print --pdf FILE [--per-page 1|2|4] [--solutions] [--paper a4|letter] PUZZLE...
                        the puzzles as a PDF to print: each PUZZLE a file (all its puzzles),
                        a code or a name; 1 puzzle to a page unless --per-page says more,
                        the solutions on the last pages with --solutions, A4 paper unless
                        --paper letter; FILE is replaced whole or left as it was, and - is
                        standard output

Options:
  -h, --help            show this help
  --version             show the program's name and version

The fleet of each size, as the number of ships of 1, 2, 3, 4 and 5 squares: 6x6: 3 2 1;
7x7: 2 2 2 1; 8x8: 4 3 2 1; 9x9: 3 2 1 1 1; 10x10: 4 3 2 1; 11x11 to 13x13: 5 4 3 2 1; 14x14
and 15x15: 6 5 4 3 2. A board that is not square has the fleet of the square board nearest
to it in area (the smaller of two as near): 12x9 that of 10x10.

A puzzle without a name is called "#k", the k-th puzzle read. Squares are (column,row), counted
from 1.

Exit status: 0 when all went well; 1 when solve, grade or print meets a puzzle without exactly
one solution (print names it on standard error, and its page says so), explain leaves one
unsolved, or convert meets one its format cannot hold; 2 for a bad command line, input that
cannot be read or a file that cannot be written (nothing is written to standard output, nor
to the file, then); 3 when solve or grade leaves a puzzle undecided.
)";

// Ties a command word to the function that carries it out. Run receives the words after the
// command's own name and returns the exit status that main hands back.
struct TCommand {
    std::string_view Name;
    int (*Run)(const std::vector<std::string>& Words);
};

// The first entry whose name equals the word exactly is taken. A new command needs a declaration
// in ToolCommands.h and an entry here; the lookup in Run then finds it unchanged.
constexpr TCommand Commands[] = {
    {"solve", SolveCommand},
    {"grade", GradeCommand},
    {"explain", ExplainCommand},
    {"generate", GenerateCommand},
    {"convert", ConvertCommand},
    {"code", CodeCommand},
    {"show", ShowCommand},
    {"print", PrintCommand},
};

// Writes only to standard error and returns 2, so a caller can return its result as the exit
// status. The first line reads, for instance, "skerrow-puzzle: no command given", the second
// points to --help.
int Usage(const std::string& Fault)
{
    std::cerr << Program << ": " << Fault << "\nTry '" << Program << " --help'.\n";
    return 2;
}

// Words holds the command line without the program's name. What a command throws is not caught
// here but passes through to main.
int Run(const std::vector<std::string>& Words)
{
    // Has to come before Words[0], which an empty vector does not have.
    if (Words.empty())
        return Usage("no command given");
    const std::string& First = Words[0];
    // Help is looked for in every word before a command sees its options: "solve --nodes -h"
    // prints the help and reads no puzzle, although -h stands where a value belongs.
    for (const std::string& Word : Words)
        if (Word == "--help" || Word == "-h") {
            std::cout << Help;
            return 0;
        }
    // Counts as the first word only; after a command's name it is handed to that command like its
    // other words.
    if (First == "--version") {
        std::cout << Program << " (" << appinfo::Name << ") " << appinfo::Version << '\n';
        return 0;
    }
    // The command gets a copy of the words without its own name: "solve --nodes 500 a.txt" calls
    // SolveCommand with "--nodes", "500" and "a.txt".
    for (const TCommand& Command : Commands)
        if (First == Command.Name)
            return Command.Run({Words.begin() + 1, Words.end()});
    // An empty first word is legal here: index 0 of an empty std::string reads as the null
    // character, so the message is "unknown command ''".
    return Usage(First[0] == '-' ? "unknown option '" + First + "'" : "unknown command '" + First + "'");
}

} // namespace
} // namespace skerrow::tool

int main(int argc, char** argv)
{
    using namespace skerrow::tool;
    // TUsageError and TInputError both derive from std::runtime_error, so their handlers must
    // stand before the one for std::exception, which would otherwise catch them first.
    try {
        const int Status = Run({argv + 1, argv + argc});
        std::cout.flush();
        return Status;
    } catch (const TUsageError& Error) {
        return Usage(Error.what());
    } catch (const TInputError& Error) {
        // One message for each operand that could not be read, without the program's name put in
        // front.
        for (const std::string& Message : Error.Messages())
            std::cerr << Message << '\n';
        return 2;
    } catch (const std::exception& Error) {
        std::cerr << Program << ": " << Error.what() << '\n';
        return 2;
    }
}
