// Finding a puzzle by its code or its name.
//
// A code starts with the board's width, a name with its grade, so one look at the first character
// tells which was meant, and a fault is reported in the terms of the one the text tried to be.
#include "engine/Lookup.h"

#include "engine/Generator.h"
#include "engine/PuzzleCode.h"
#include "engine/formats/Exchange.h"

namespace skerrow {

TPuzzleDefPtr PuzzleFromText(std::string_view Text)
{
    const auto First = Text.find_first_not_of(" \t\r\n");
    const auto Last = Text.find_last_not_of(" \t\r\n");
    const auto Trimmed = First == std::string_view::npos ? std::string_view() : Text.substr(First, Last - First + 1);
    if (const auto Name = ParsePuzzleName(Trimmed))
        return Generate(Name->first, Name->second);
    if (auto Def = ReadExchangePuzzle(Trimmed))  // a URL, a game ID, a text of several lines
        return Def;
    if (Trimmed.empty() || (Trimmed[0] >= '0' && Trimmed[0] <= '9'))
        return ReadPuzzleCode(Trimmed);
    throw TReadError("code", 1,
                     "neither a puzzle code (like 10x10:2423201141/5112030512/tTzkM) nor a generated puzzle's "
                     "name (like Hard #48213)"
                     ", nor a puzz.link URL or a Boats game ID");
}

} // namespace skerrow
