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
#include <string>
#include <variant>
#include <vector>

namespace skerrow {

// What a change did to the board, for the window to repaint. When the board changes its size,
// every cell of the new board counts as changed.
struct TChanges {
    std::bitset<MaxGridSize * MaxGridSize> Cells;  // the cells whose text changed, by Index
    std::bitset<MaxGridSize * MaxGridSize> Notes;  // the squares whose pencil note changed, by Index
    bool Fleet = false;                            // the fleet table changed
    bool Puzzle = false;                           // another puzzle is on the board
    bool ShowMeCount = false;                      // the "Show me" count changed

    static std::size_t Index(int Col, int Row) { return static_cast<std::size_t>(Col * MaxGridSize + Row); }
    bool Cell(int Col, int Row) const { return Cells.test(Index(Col, Row)); }
    bool Note(int Col, int Row) const { return Notes.test(Index(Col, Row)); }
    bool Any() const { return Cells.any() || Notes.any() || Fleet || Puzzle || ShowMeCount; }
};

// The pencil notes of the board's squares, [Col][Row] from 1 (10 x 10 unless made for another
// board by BlankNotes).
using TPencilNotes = TSizedArray<TSizedArray<TPencil, 1, BoardSize, MaxBoardSize>, 1, BoardSize, MaxBoardSize>;

// No note on any square of a board of Width x Height squares.
TPencilNotes BlankNotes(int Width, int Height);

// The kinds of hint, one rung of the hint ladder each: where to look, the reasoning with the
// squares it rests on, and the conclusion square by square. A wrong ship named is a conclusion.
enum class THintRung : std::uint8_t { Place, Reasoning, Conclusion };

// The hints of each kind and the checks asked for on a puzzle.
struct TAidCounts {
    int Places = 0;
    int Reasonings = 0;
    int Conclusions = 0;
    int Checks = 0;

    int Hints() const { return Places + Reasonings + Conclusions; }
    bool operator==(const TAidCounts&) const = default;
};

// A position as the history keeps it: the puzzle, the ships placed on it and the pencil notes,
// each as the move that puts it there. The rest of the board (counts, marks, the fleet's numbers)
// follows from these.
struct TPosition {
    TPuzzleDefPtr Def;
    std::vector<TMove> Ships;
    std::vector<TMove> Notes;

    bool operator==(const TPosition& Other) const;
};

class TGame {
public:
    explicit TGame(TCaseList Cases = SampleCases());

    const TPuzzle& Puzzle() const { return Board; }
    TPosition Position() const;
    // What the player noted on a square of the board in pencil. A placed ship hides the note of
    // its squares; the note shows again when the ship goes.
    TPencil Note(int Col, int Row) const { return Notes[Col][Row]; }
    const TPencilNotes& PencilNotes() const { return Notes; }

    // Told after every change, with what changed.
    std::function<void(const TChanges&)> OnChanged;

    // Why the view of this game cannot show a puzzle, or empty when it can. Set, it refuses every
    // puzzle it names a reason for: a load of one throws TBadPuzzle with that reason, and so does
    // Resume when any position it is given lies on one, changing nothing. Unset, every puzzle goes.
    std::function<std::string(const TPuzzleDef&)> CannotShow;

    // Hints and checks asked for on the puzzle on the board; another puzzle starts again from 0.
    // Undo and redo leave them alone. Each rung of the hint ladder counts as a hint of its kind.
    const TAidCounts& Aids() const { return Counts; }
    int HintsGiven() const { return Counts.Hints(); }
    int ChecksMade() const { return Counts.Checks; }
    void CountHint(THintRung Rung = THintRung::Conclusion);
    void CountCheck() { ++Counts.Checks; }
    // Both counts as a puzzle left earlier had them, back with it; its hints count as conclusions.
    void SetAidCounts(int HintCount, int CheckCount);

    // --- Puzzles. Each is one step of the history; a refused one throws and changes nothing.
    // Starting a puzzle, or starting it again, clears the pencil notes.
    // The case CaseIndex of the puzzle's cases (std::out_of_range for another index).
    void LoadCase(int CaseIndex);
    // Any definition, of any size (TBadPuzzle for none, or one CannotShow refuses).
    void Load(TPuzzleDefPtr Def);
    // A position left earlier: its puzzle with its ships and pencil notes, as one step; the
    // "Show me" count starts from 0, as for any puzzle loaded. Throws, changing nothing, like Load,
    // and when a ship or a note does not fit the puzzle.
    void Load(const TPosition& At);
    // The puzzle on the board again, from its givens.
    void Restart();
    // The index of the case on the board, or -1 when it is another puzzle (or none).
    int CurrentCase() const;

    // --- Moves.
    // The ships that may start at the square, in the ship menu's order.
    std::vector<TMove> Offers(int Col, int Row) const { return skerrow::Offers(Board, Col, Row); }
    bool Fits(const TMove& Move) const { return skerrow::Fits(Board, Move); }
    // Makes the move as one step. False, with nothing changed, when it does not fit (and for a
    // pencil note the square already has).
    bool Apply(const TMove& Move);
    // Notes several squares in pencil as one step (a hint's conclusion written down): the notes
    // that fit and change their square (a square named twice takes the first); false, with
    // nothing changed, when none does. Each must be a pencil note.
    bool ApplyNotes(const std::vector<TMove>& Notes);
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
    void SetShowMeCount(std::int32_t Count);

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
    // Pencil notes made together: each square's note, and the note it had before.
    struct TNotesStep {
        std::vector<TMove> Done;
        std::vector<TMove> Undo;

        bool operator==(const TNotesStep&) const = default;
    };
    using TStep = std::variant<TMoveStep, TLoadStep, TNotesStep>;
    const std::vector<TStep>& Steps() const { return History; }
    // Puts the game into a kept state: Current on the board with the "Show me" count Shows, and
    // the history Steps, of which the first Kept are done, and the counts of hints and checks.
    // Throws, changing nothing, when Current cannot be put on the board or Kept lies past the steps.
    void Resume(const TPosition& Current, std::vector<TStep> Steps, std::size_t Kept, std::int32_t Shows,
                const TAidCounts& Counted = {});

private:

    // Makes the load on a copy and commits it as a step from the position before.
    void LoadAsStep(const std::function<void(TPuzzle&)>& LoadInto);
    // Puts Position on Next: its puzzle from the givens, then its ships; returns its notes. Keeps
    // the "Show me" count.
    TPencilNotes Rebuild(TPuzzle& Next, const TPosition& Position) const;
    // Makes a step's move again, or its inverse, on the board or in the notes; true when the
    // fleet changed. The caller tells the listener.
    bool Remake(const TMove& Move);
    // Makes a notes step's notes again, or its inverse's.
    void RemakeNotes(const std::vector<TMove>& Notes);
    // Room for one more step, so that recording it after a change cannot fail. Throws (out of
    // memory) before anything changes.
    void MakeRoomForStep();
    void Record(TStep Step);
    // Throws TBadPuzzle when CannotShow refuses Def.
    void CheckShown(const TPuzzleDefPtr& Def) const;
    // Replaces the board by Next and the notes by NextNotes (no note at all when not given), and
    // tells the listener what changed.
    void Commit(TPuzzle&& Next, const TPencilNotes& NextNotes);
    void Commit(TPuzzle&& Next);
    // Tells the listener which cells differ from what it was last told, and what else changed.
    void Announce(bool FleetChanged, bool PuzzleChanged);

    TPuzzle Board;
    TPencilNotes Notes{};
    TGridTexts Told;         // the cell texts as the listener was last told them
    TPencilNotes NotesTold{};
    std::int32_t ShowMeCountTold = 0;
    TAidCounts Counts;
    std::vector<TStep> History;
    std::size_t Done = 0;  // History[0, Done) is done, History[Done, end) can be redone
    int ReplayDepth = 0;
};

} // namespace skerrow
