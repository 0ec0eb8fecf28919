// code and show: between the text form of puzzles and their one-line codes.
#include "ToolCommands.h"

#include "engine/Lookup.h"
#include "engine/PuzzleCode.h"
#include "engine/TextFormat.h"

#include <iostream>

namespace skerrow::tool {

int CodeCommand(const std::vector<std::string>& Words)
{
    for (const TNamedPuzzle& Puzzle : ReadInputs(ParseArguments(Words, {}).Operands))
        std::cout << PuzzleCode(*Puzzle.Def) << '\n';
    return 0;
}

// Nothing is shown unless every code or name stands for a puzzle.
int ShowCommand(const std::vector<std::string>& Words)
{
    const TArguments Arguments = ParseArguments(Words, {});
    if (Arguments.Operands.empty())
        throw TUsageError("show needs a puzzle code or name");
    std::vector<TPuzzleDefPtr> Puzzles;
    std::vector<std::string> Faults;
    for (const std::string& Text : Arguments.Operands) {
        try {
            Puzzles.push_back(PuzzleFromText(Text));
        } catch (const TReadError& Error) {
            Faults.push_back("skerrow-puzzle: '" + Text + "': " + Error.Fault());
        }
    }
    if (!Faults.empty())
        throw TInputError(std::move(Faults));
    for (std::size_t i = 0; i < Puzzles.size(); ++i)
        std::cout << (i > 0 ? "\n" : "") << WritePuzzle(*Puzzles[i]);
    return 0;
}

} // namespace skerrow::tool
