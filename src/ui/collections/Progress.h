// The positions of the collections' puzzles the player has had on the board, each kept on its own:
// its ships and pencil notes, the "Show me" presses, the hints and checks asked for, and its clock.
// No Qt.
//
// A puzzle is found by its code and name (PuzzleKey), whichever collection it came from. Each
// position is kept as a kept game without a history (SavedGame.h), read back by the same reader
// and checked whole as the kept game is; the undo history stays the kept game's own, one for the
// whole game. The kept text, the positions from the one played longest ago to the one played last:
//
//     skerrow-progress 1
//     position 10
//     skerrow-game 1
//     puzzle 0 10x10:2423201141/5112030512/tTzkM
//     ...
//     end
//     position 10
//     ...
//     end
//
// "position N" is followed by the N lines of one kept game; the last line says the text is whole.
#pragma once

#include "game/Game.h"
#include "game/SavedGame.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace skerrow {

// The most positions kept, and the longest kept text read back: the positions played longest ago
// give way first.
inline constexpr std::size_t MaxKeptPositions = 2000;
inline constexpr std::size_t MaxProgressBytes = std::size_t{4} << 20;

enum class TPlayState { Untouched, InProgress, Solved };

struct TKeptPosition {
    TPosition Position;  // the puzzle (named, with its solution), its ships and notes
    std::int32_t Shows = 0;  // the game's "Show me" count
    int Hints = 0;
    int Checks = 0;
    TKeptClock Clock;

    // Solved once the congratulation stopped its clock (a restart leaves it solved); in progress
    // while ships or notes are on it, or help was asked for; untouched otherwise.
    TPlayState State() const;
};

class TProgress {
public:
    // The position kept for the puzzle of Key (PuzzleKey), or null.
    const TKeptPosition* Find(const std::string& Key) const;
    // Keeps Kept as the position played last of its puzzle.
    void Put(TKeptPosition Kept);
    std::size_t Size() const { return Kept.size(); }

    // The kept text. Positions beyond MaxKeptPositions, or beyond MaxProgressBytes of text, are
    // dropped first, the ones played longest ago first; Dropped says how many.
    std::string Text(std::size_t& Dropped);

    // The progress of Text, the puzzles among Cases kept as the program's own. Throws TBadSave
    // naming the line and the fault.
    static TProgress Read(std::string_view Text, const TCaseList& Cases);

private:
    struct TEntry {
        TKeptPosition Position;
        std::uint64_t Played = 0;  // larger is later
        std::string Text;          // its kept game, once written or read; empty after a change
    };
    std::unordered_map<std::string, TEntry> Kept;
    std::uint64_t Clock = 0;
};

} // namespace skerrow
