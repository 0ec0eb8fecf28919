// The game kept between runs, as text: the puzzles it has been played on, the position on the
// board, the "Show me" count and the whole history, so that undo goes on working after a restart.
//
//     skerrow-game 2
//     puzzle 0 10x10:2423201141/5112030512/tTzkM
//     name 0 Puzzle 202
//     solution 0 H2,1 V2,8 H8,6 V1,3 H4,8 V9,1 S3,4 S4,10 S7,8 S9,8
//     board 0 P1V2,8 P3H10,10 Nw4,4
//     shows 1
//     aids 5 1 2 1
//     clock 83.25 0 1
//     done 3
//     move P1V2,8 R2,8
//     load 0 P1V2,8 | 1
//     move P3H10,10 R10,10
//     notes Nw1,1 Ns2,1 | N-1,1 N-2,1
//     end
//
// A puzzle is its code with its name and solution (a ship's front square, H running right, V down,
// S one square). A position is a puzzle, the ships on it and the pencil notes, each as the move
// that makes it: 'P', the class, the orientation, the front square; 'N', the note (w water, s ship,
// - none), the square. A removal is 'R' and the square; "notes" are pencil notes made in one
// step, then after '|' the notes they replaced. "aids" counts the hints and the checks asked for
// on the puzzle, then of the hints those that told a place and those that told a reasoning, when
// there are any (without them every hint is a conclusion). "clock", which a game kept without
// one may lack, is the puzzle's clock: the seconds taken, 1 when it stopped at the solve, and the
// "Show me" presses since the puzzle came on the board. The last line says the text is whole: a
// save cut short is refused, not half read.
#pragma once

#include "game/Game.h"
#include "game/WholeGame.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace skerrow {

// The text of a game with notes made in one step is of format 2; any other game is written as
// format 1, which Skerrow has read from the start.
inline constexpr int SaveFormatVersion = 2;

// The first word of the text, before its format: how a file is known as a game, whatever it is
// called.
inline constexpr std::string_view SaveHeader = "skerrow-game";
inline bool StartsAsSavedGame(std::string_view Text)
{
    return Text.starts_with(SaveHeader) && Text.substr(SaveHeader.size()).starts_with(' ');
}

// The longest time a kept clock holds, in seconds: some 31 years.
inline constexpr double LongestKeptTime = 1e9;

// The puzzle's clock as the game keeps it. Shows counts the "Show me" presses since the puzzle came
// on the board, which the game's own count forgets when the puzzle starts again.
struct TKeptClock {
    double Seconds = 0;
    bool Stopped = false;
    int Shows = 0;

    bool operator==(const TKeptClock&) const = default;
};

// The game's text, with the clock's line when Clock is given.
std::string SaveGame(const TGame& Game, const std::optional<TKeptClock>& Clock = std::nullopt);

// Puts the kept game into Game, whose cases stand for the samples among its puzzles, and its
// clock, or none when the text keeps none, into Clock when given. Throws TBadSave naming the line
// and the fault, and then Game and Clock are as they were.
void RestoreGame(TGame& Game, std::string_view Text, std::optional<TKeptClock>* Clock = nullptr);

} // namespace skerrow
