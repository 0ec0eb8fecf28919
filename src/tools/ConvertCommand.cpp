// convert: puzzles from any format the tool reads, written in one format it writes.
#include "ToolCommands.h"

#include "engine/formats/Exchange.h"

#include <iostream>

namespace skerrow::tool {

namespace {

std::string FormatChoices(const char* Last)
{
    std::string Text;
    for (const TPuzzleFormat Format : AllFormats())
        Text += std::string(Text.empty() ? "" : Format == AllFormats().back() ? Last : ", ") +
                std::string(FormatName(Format));
    return Text;
}

} // namespace

// Nothing is written unless the format holds every puzzle; each one it cannot hold is named on
// standard error, and the status is 1.
int ConvertCommand(const std::vector<std::string>& Words)
{
    const TArguments Arguments = ParseArguments(Words, {{"--to", "", true}});
    if (!Arguments.Has("--to"))
        throw TUsageError("convert needs --to and a format: " + FormatChoices(", "));
    const std::string& Name = Arguments.Options.at("--to");
    const auto Format = FormatNamed(Name);
    if (!Format)
        throw TUsageError("convert writes " + FormatChoices(" or ") + ", not '" + Name + "'");
    const auto Inputs = ReadInputs(Arguments.Operands);
    std::vector<TPuzzleDefPtr> Puzzles;
    int Status = 0;
    for (const TNamedPuzzle& Puzzle : Inputs) {
        try {
            WritePuzzleAs(*Format, *Puzzle.Def);
        } catch (const TCannotWrite& Refusal) {
            std::cerr << "skerrow-puzzle: " << Puzzle.Label << ": " << Refusal.what() << '\n';
            Status = 1;
        }
        Puzzles.push_back(Puzzle.Def);
    }
    if (Status == 0)
        std::cout << WritePuzzlesAs(*Format, Puzzles);
    return Status;
}

} // namespace skerrow::tool
