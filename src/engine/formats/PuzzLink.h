// puzz.link URLs, as the web's puzzle players share Battleship puzzles:
//
//     https://puzz.link/p?battleship/6/6/g12h2g30g3gk0r3w//c
//
// After "?battleship/" come the number of columns, the number of rows and the body: the column
// totals left to right, then the row totals top to bottom, then the squares row by row, one
// sequence of items. A total is 0-f, or '-' and two hex digits for 16-255, or '.' when not told;
// a square is 0 water, 1 a north end, 2 a south end, 3 a west end, 4 an east end, 5 a middle, 6 a
// one-square ship, '.' a ship part of unknown kind; g-z skip 1-20 items (totals not told, squares
// without a given). 7-a are corners of bent ships, which these rules do not have. After "//"
// comes the fleet: c (3 2 2 1 1 1), d (4 3 3 2 2 2 1 1 1 1, also when there is no "//") or
// e (5 4 4 3 3 3 2 2 2 2 1 1 1 1 1). Any host and path before the '?' will do.
#pragma once

#include "engine/formats/Common.h"

#include <string>
#include <string_view>

namespace skerrow {

// Whether Text (blanks around it dropped) is meant as such a URL: an http or https URL, or
// anything without blanks that holds "?battleship/". The reader then says what is wrong with it.
bool LooksLikePuzzLink(std::string_view Text);

// The puzzle of the URL (blanks around it are ignored). Throws TReadError at Source, Line
// naming the fault and the character it is at.
TPuzzleDefPtr ReadPuzzLink(std::string_view Url, const std::string& Source, int Line);

// The puzzle's URL on puzz.link. Throws TCannotWrite for a fleet the URL has no letter for.
std::string PuzzLinkUrl(const TPuzzleDef& Def);

} // namespace skerrow
