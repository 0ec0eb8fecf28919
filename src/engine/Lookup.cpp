// Finding a puzzle by its code or its name.
//
// A code starts with the board's width, a name with its grade or with "Daily", so one look at the
// first character tells which was meant, and a fault is reported in the terms of the one the text
// tried to be.
#include "engine/Lookup.h"

#include "engine/Generator.h"
#include "engine/PuzzleCode.h"
#include "engine/TextFormat.h"
#include "engine/formats/Exchange.h"
#include "model/Words.h"

#include <string>

namespace skerrow {

namespace {

// Whether Text is the name the generator gives a puzzle of a fleet other than its size's own:
// a readable name followed by " (fleet ...)".
bool NamesAnOwnFleet(std::string_view Text)
{
    const auto Fleet = Text.find(" (fleet ");
    return Fleet != std::string_view::npos && Text.ends_with(')') && ParsePuzzleName(Text.substr(0, Fleet));
}

std::string_view WithoutBlanks(std::string_view Text)
{
    const auto First = Text.find_first_not_of(" \t\r\n");
    const auto Last = Text.find_last_not_of(" \t\r\n");
    return First == std::string_view::npos ? std::string_view() : Text.substr(First, Last - First + 1);
}

} // namespace

bool IsPuzzleText(std::string_view Text)
{
    return Text.find_first_of(":#") != std::string_view::npos || WithoutBlanks(Text).starts_with("Daily ");
}

TPuzzleDefPtr PuzzleFromText(std::string_view Text)
{
    const std::string_view Trimmed = WithoutBlanks(Text);
    std::string Fault;
    if (const auto Name = ParsePuzzleName(Trimmed, &Fault))
        return Generate(*Name);
    if (!Fault.empty())
        throw TReadError(Words("Puzzle source", "code"), 1, Fault);
    if (auto Def = ReadExchangePuzzle(Trimmed))  // a URL, a game ID, a text of several lines
        return Def;
    if (Trimmed.empty() || (Trimmed[0] >= '0' && Trimmed[0] <= '9'))
        return ReadPuzzleCode(Trimmed);
    if (NamesAnOwnFleet(Trimmed))
        throw TReadError(Words("Puzzle source", "code"), 1,
                         Words("Puzzle code", "a generated puzzle with a fleet of its own is passed on by its code, not "
                                              "by its name"));
    throw TReadError(Words("Puzzle source", "code"), 1,
                     Words("Puzzle code", "neither a puzzle code (like 10x10:2423201141/5112030512/tTzkM) nor a "
                                          "generated puzzle's name (like Hard #48213), nor a puzz.link URL or a Boats "
                                          "game ID"));
}

} // namespace skerrow
