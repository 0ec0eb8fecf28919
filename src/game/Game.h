// The game: the puzzle on the board, the player's moves, and the history that undoes and redoes
// them. It knows nothing of the window; after every change it tells its listener which cells
// changed, so the window repaints just those.
//
// A change either completes or, when it throws, leaves the game exactly as it was, history
// included: a move is made in place, since every rule validates before its first write, and a
// load is made on a copy of the puzzle and committed whole. Loading or restarting a puzzle is a
// step of the history too: one undo brings back the ships the player had.
#pragma once

#include "game/Move.h"
#include "model/Cases.h"
#include "model/Puzzle.h"

#include <bitset>
#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

namespace skerrow {

// What a change did to the board, for the window to repaint.
struct TChanges {
    std::bitset<GridSize * GridSize> Cells;  // the cells whose text changed
    bool Fleet = false;                      // the fleet table changed
    bool Puzzle = false;                     // another puzzle is on the board

    bool Cell(int Col, int Row) const { return Cells.test(static_cast<std::size_t>(Col * GridSize + Row)); }
    bool Any() const { return Cells.any() || Fleet || Puzzle; }
};

// A position as the history keeps it: the puzzle and the ships placed on it, each as the move that
// puts it there. The rest of the board (counts, marks, the fleet's numbers) follows from these.
struct TPosition {
    TPuzzleDefPtr Def;
    std::vector<TMove> Ships;

    bool operator==(const TPosition& Other) const;
};

class TGame {
public:
    explicit TGame(TCaseList Cases = SampleCases());

    const TPuzzle& Puzzle() const { return Board; }
    TPosition Position() const;

    // Told after every change, with what changed.
    std::function<void(const TChanges&)> OnChanged;

    // --- Puzzles. Each is one step of the history; a refused one throws and changes nothing.
    // The case CaseIndex of the puzzle's cases (std::out_of_range for another index).
    void LoadCase(int CaseIndex);
    // Any definition the board can play (TBadPuzzle for one it cannot).
    void Load(TPuzzleDefPtr Def);
    // The puzzle on the board again, from its givens.
    void Restart();
    // The index of the case on the board, or -1 when it is another puzzle (or none).
    int CurrentCase() const;

    // --- Moves.
    // The ships that may start at the square, in the ship menu's order.
    std::vector<TMove> Offers(int Col, int Row) const { return skerrow::Offers(Board, Col, Row); }
    bool Fits(const TMove& Move) const { return skerrow::Fits(Board, Move); }
    // Makes the move as one step. False, with nothing changed, when it does not fit.
    bool Apply(const TMove& Move);
    // The solution of the puzzle on the board, ship by ship.
    std::vector<TMove> SolutionMoves() const { return skerrow::SolutionMoves(Board); }

    // --- History, unlimited. Each returns false, changing nothing, when there is nothing to do.
    bool CanUndo() const { return !Replaying() && Done > 0; }
    bool CanRedo() const { return !Replaying() && Done < History.size(); }
    bool Undo();
    bool Redo();
    // Steps done and steps that could be redone.
    std::size_t UndoCount() const { return Done; }
    std::size_t RedoCount() const { return History.size() - Done; }

    // "Show me" presses since the player last loaded a puzzle. Undo and redo leave it alone: they
    // bring back ships, not the time the solution is shown.
    std::int32_t ShowMeCount() const { return Board.State().ShowMeCount; }
    void SetShowMeCount(std::int32_t Count) { Board.SetShowMeCount(Count); }

    // "Show me": while a replay lives the board may show anything (the solution, a ship at a time);
    // nothing done meanwhile enters the history, and undo and redo wait. Finish restarts the
    // puzzle as one step of the history, so an undo brings back what the player had. A replay
    // that ends without Finish (an error stopped it) puts the player's position back. Replays
    // may nest (a press queued while one runs); only the outermost records its step.
    class TReplay {
    public:
        explicit TReplay(TGame& Game);  // restarts the puzzle on the board
        TReplay(const TReplay&) = delete;
        TReplay& operator=(const TReplay&) = delete;
        ~TReplay();
        void Finish();

    private:
        TGame& Game;
        TPosition Before;
        bool Finished = false;
    };
    bool Replaying() const { return ReplayDepth > 0; }

    // --- The history as data, to keep the game between runs (SavedGame.h).
    struct TMoveStep {
        TMove Done;
        TMove Undo;

        bool operator==(const TMoveStep&) const = default;
    };
    struct TLoadStep {
        TPosition Before;
        TPosition After;

        bool operator==(const TLoadStep&) const = default;
    };
    using TStep = std::variant<TMoveStep, TLoadStep>;
    const std::vector<TStep>& Steps() const { return History; }
    // Puts the game into a kept state: Current on the board with the "Show me" count Shows, and
    // the history Steps, of which the first Kept are done. Throws, changing nothing, when Current
    // cannot be put on the board or Kept lies past the steps.
    void Resume(const TPosition& Current, std::vector<TStep> Steps, std::size_t Kept, std::int32_t Shows);

private:

    // Makes the load on a copy and commits it as a step from the position before.
    void LoadAsStep(const std::function<void(TPuzzle&)>& LoadInto);
    // Puts Position on Next: its puzzle from the givens, then its ships. Keeps the "Show me" count.
    void Rebuild(TPuzzle& Next, const TPosition& Position) const;
    // Room for one more step, so that recording it after a change cannot fail. Throws (out of
    // memory) before anything changes.
    void MakeRoomForStep();
    void Record(TStep Step);
    // Replaces the board by Next and tells the listener what changed.
    void Commit(TPuzzle&& Next);
    // Tells the listener which cells differ from what it was last told, and what else changed.
    void Announce(bool FleetChanged, bool PuzzleChanged);

    TPuzzle Board;
    TGridTexts Told;  // the cell texts as the listener was last told them
    std::vector<TStep> History;
    std::size_t Done = 0;  // History[0, Done) is done, History[Done, end) can be redone
    int ReplayDepth = 0;
};

} // namespace skerrow
