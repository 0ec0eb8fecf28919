// Puzzles in the formats other programs and sites use, recognised by their content, and every
// format Skerrow writes.
//
// ReadPuzzleText (and so every file and stream) and PuzzleFromText (a pasted or typed text) come
// here first: a text whose first line starts a janko.at block or a course test is read as such;
// one whose first line is a puzz.link URL, a Boats game ID or a Skerrow code is read as a list of
// those, one a line; anything else is left to the .skerrow reader. Every reader refuses what it
// cannot take whole with a TReadError that names the line (and, in a line, the character).
#pragma once

#include "engine/formats/Common.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skerrow {

// The formats Skerrow writes.
enum class TPuzzleFormat {
    Skerrow,   // the .skerrow text (WritePuzzle)
    Code,      // the one-line puzzle code (PuzzleCode)
    PuzzLink,  // a puzz.link URL (PuzzLinkUrl)
    Boats,     // a Boats game ID (BoatsId)
    Janko,     // a janko.at block (JankoBlock)
};

// "skerrow", "code", "puzzlink", "boats", "janko": the names the tool takes.
std::string_view FormatName(TPuzzleFormat Format);
std::optional<TPuzzleFormat> FormatNamed(std::string_view Name);
const std::vector<TPuzzleFormat>& AllFormats();

// The puzzle in Format: a line without a line break for the one-line formats, text ending with a
// line break for the others. Throws TCannotWrite for what the format cannot hold.
std::string WritePuzzleAs(TPuzzleFormat Format, const TPuzzleDef& Def);
// The puzzles as one text in Format that reads back as the same puzzles: one a line, or blocks
// separated by a blank line. Throws TCannotWrite for the first puzzle the format cannot hold.
std::string WritePuzzlesAs(TPuzzleFormat Format, const std::vector<TPuzzleDefPtr>& Puzzles);

// The puzzles of Text (already known to be text within the size limits) when its first line
// starts one of the exchange formats or is a one-line puzzle; nullopt when it is none of them.
std::optional<std::vector<TPuzzleDefPtr>> ReadExchangeText(std::string_view Text, const std::string& Source);

// One line that is a puzz.link URL, a Boats game ID or a code; nullptr for a line that is none.
// A fault is a TReadError at Source, Line.
TPuzzleDefPtr ReadPuzzleLine(std::string_view Line, const std::string& Source, int LineNumber);

} // namespace skerrow
