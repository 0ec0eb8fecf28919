// The game kept between runs, as text: the puzzles it has been played on, the position on the
// board, the "Show me" count and the whole history, so that undo goes on working after a restart.
//
//     skerrow-game 1
//     puzzle 0 10x10:2423201141/5112030512/tTzkM
//     name 0 Puzzle 202
//     solution 0 H2,1 V2,8 H8,6 V1,3 H4,8 V9,1 S3,4 S4,10 S7,8 S9,8
//     board 0 P1V2,8 P3H10,10 Nw4,4
//     shows 1
//     aids 2 1
//     done 3
//     move P1V2,8 R2,8
//     load 0 P1V2,8 | 1
//     move P3H10,10 R10,10
//     end
//
// A puzzle is its code with its name and solution (a ship's front square, H running right, V down,
// S one square). A position is a puzzle, the ships on it and the pencil notes, each as the move
// that makes it: 'P', the class, the orientation, the front square; 'N', the note (w water, s ship,
// - none), the square. A removal is 'R' and the square. "aids" counts the hints and the checks
// asked for on the puzzle. The last line says the text is whole: a save cut short is refused, not
// half read.
#pragma once

#include "game/Game.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace skerrow {

inline constexpr int SaveFormatVersion = 1;

// A kept game that cannot be read: what is wrong, and on which line.
class TBadSave : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string SaveGame(const TGame& Game);

// Puts the kept game into Game, whose cases stand for the samples among its puzzles. Throws
// TBadSave naming the line and the fault, and then Game is as it was.
void RestoreGame(TGame& Game, std::string_view Text);

} // namespace skerrow
