// What a kept game (SavedGame.h) must be as a whole before it is played on: a "Show me" count the
// game can show, solutions that solve their puzzles, and a history that can be walked both ways.
#pragma once

#include "game/Game.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

namespace skerrow {

// A kept game that cannot be read: what is wrong, and on which line.
class TBadSave : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The most "Show me" presses counted: a press shows the solution for as many seconds as the
// count after it, and that time in milliseconds must be a 32-bit number. A press at the most
// shows it as long again.
inline constexpr std::int32_t MaxShowMeCount = std::numeric_limits<std::int32_t>::max() / 1000;

// Checks a kept game as the reader found it, before any of it is put on the board: the "Show me"
// count stays within MaxShowMeCount, every puzzle's solution solves it (SolutionProblems), and the
// history can be walked both ways from the board it was kept with: every step taken back down to
// the first, made again up to the last, and taken back again to where the game was, each step
// leading to the same position whichever way it is reached. Throws TBadSave with what is wrong.
// A board position that does not fit its puzzle is left for the reader, which says so itself.
void CheckWholeGame(const TCaseList& Cases, const TPosition& Current, const std::vector<TGame::TStep>& Steps,
                    std::size_t Done, std::int32_t Shows);

} // namespace skerrow
