// The test format of a university course's published sets of 10 x 10 puzzles:
//
//     ROW 5 1 1 2 0 3 0 5 1 2
//     COLUMN 2 4 2 3 2 0 1 1 4 1
//     2
//     HINT 2 0 T
//     HINT 5 8 M
//
// The row totals top to bottom and the column totals left to right, the number of hints, then each
// hint: its row and column counted from 0 and what it shows, T B L R the north, south, west and
// east end of a ship, M a middle, C a one-square ship, W water. Words are separated by blanks
// (the sets use tabs). The fleet is the standard one. Several puzzles may follow each other.
#pragma once

#include "engine/formats/Common.h"

#include <string>
#include <string_view>
#include <vector>

namespace skerrow {

// Whether Line, the first line of a text with something on it, starts such a puzzle.
bool LooksLikeCourse(std::string_view Line);

// Every puzzle of Text, in order. Throws TReadError at Source and a line, naming the fault; Text
// is not read in part.
std::vector<TPuzzleDefPtr> ReadCourseText(std::string_view Text, const std::string& Source);

} // namespace skerrow
