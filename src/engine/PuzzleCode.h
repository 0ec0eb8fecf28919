// A puzzle in one line, for copying and sharing: `<W>x<H>[f<lengths>]:<columns>/<rows>/<givens>`.
//
//     10x10:2423201141/5112030512/tTzkM
//
// Totals take one character each: 0-9, a-f for 10-15, '-' when not told. The givens run through
// the squares row by row from the top left: a lower-case letter a-z skips 1-26 undecided squares,
// W O L R T B M S are water, a one-square ship, the west, east, north and south end of a ship, a
// middle part and a part of unknown kind. Undecided squares at the end are left out. The fleet
// part (ship lengths as digits) is there only when the fleet is not the standard one. The name and
// the solution are not part of a code.
#pragma once

#include "engine/ReadError.h"
#include "model/PuzzleDef.h"

#include <string>
#include <string_view>

namespace skerrow {

std::string PuzzleCode(const TPuzzleDef& Def);

// The puzzle of a code (blanks around it are ignored). Throws TReadError, source "code", line 1,
// naming the fault and where in the code it is.
TPuzzleDefPtr ReadPuzzleCode(std::string_view Code);

} // namespace skerrow
