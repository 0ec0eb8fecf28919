// What Game ▸ Print… and Export PDF… put on paper: the puzzle on the board, or a set of new ones
// of a grade and size; how many to a page, the solutions or not, and the paper.
#pragma once

#include "engine/Logic.h"

namespace skerrow {

struct TPrintChoice {
    bool NewPuzzles = false;  // a set of new puzzles rather than the one on the board
    int Count = 4;            // new puzzles: how many,
    TGrade Grade = TGrade::Medium;  // of what grade,
    int Size = 10;            // on a square board of what side, with its default fleet
    int PerPage = 1;          // 1, 2 or 4 puzzles on a page
    bool Solutions = false;   // the solutions on the last pages
    bool Letter = false;      // US Letter paper rather than A4

    static constexpr int MaxCount = 100;
    static constexpr int MinSize = 6;
    static constexpr int MaxSize = 15;

    bool operator==(const TPrintChoice&) const = default;
};

// Choice with each part brought within its bounds: a count of 1 to MaxCount, Easy to Expert, a
// side of 6 to 15, 1, 2 or 4 to a page (the nearest fewer).
TPrintChoice Bounded(TPrintChoice Choice);

// Letter where the desktop's locale measures in US units, else A4.
bool LetterByDefault();

} // namespace skerrow
