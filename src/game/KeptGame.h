// The limits a kept game's text (SavedGame.h) keeps to, and the trimming that keeps it inside
// the limit the reader takes. What the reader checks of a game as a whole is in WholeGame.h.
#pragma once

#include "game/Game.h"
#include "game/SavedGame.h"
#include "game/WholeGame.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace skerrow {

// The longest kept game read back, and so the longest written: far more than a game of thousands
// of steps takes (a step is some twenty bytes).
inline constexpr std::size_t MaxKeptGameBytes = std::size_t{8} << 20;

// The most steps a kept game holds. Every start of the program reads the kept game and checks it
// whole before its first paint, and a player's history reaches this length in some 25 puzzles and
// stays there, so this is what a long-time player's start-up pays: 2 ms for moves on a 10 x 10
// board, and at the most some 20 ms for the costliest steps, a new 15 x 15 puzzle at every one
// (bench_core, BM_RestoreLongHistory). Undo reaches back as far, some 750 steps at the least.
inline constexpr std::size_t MaxKeptGameSteps = 1000;

// Game's kept text (SaveGame), at most MaxBytes long and of at most MaxSteps steps. When the whole
// game would be longer, the oldest steps of its history are left out of the game itself, and when
// all the steps done are not enough, also the steps furthest ahead that could be redone, until
// the text is at most three quarters of MaxBytes and the steps at most three quarters of
// MaxSteps, so that the next steps do not at once need another trimming. The board and the counts
// stay as they are. Dropped tells how many steps were left out (0 mostly). Clock is kept with the
// game when given.
std::string TextForKeeping(TGame& Game, std::size_t& Dropped, const std::optional<TKeptClock>& Clock = std::nullopt,
                           std::size_t MaxBytes = MaxKeptGameBytes, std::size_t MaxSteps = MaxKeptGameSteps);

} // namespace skerrow
