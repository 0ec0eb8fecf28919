// The hints of a game as a trail: every hint given on the puzzle, in order, how far up its ladder
// it has gone, and what it builds on. No Qt.
//
// A hint is a ladder of three rungs, one for each press of H: where to look, then the technique
// with its reasoning and the squares it reasons from, then its conclusion square by square. Once
// a hint has shown its conclusion (or the board shows all it decides), the next press starts the
// next hint, which builds on what the hints before it concluded. A wrong ship is named at once,
// on one rung.
//
// The trail survives play. A move that agrees with the hints keeps them; a move the board now
// contradicts a hint with (a ship where it decided water, a note of water where it decided a ship
// part, a cross on a ship part it found) drops that hint and each hint built on it. A hint builds
// on an earlier one when it reasons from a square the earlier one decided: one of its reasons, a
// square beside one (for a step above the first tier), a square of one of its lines, or any
// square at all for an assumption, which may rest on the whole board. On a puzzle with more than
// one solution a hint also rests on the ships placed when it was given: it holds in the solutions
// that have them, and goes when one of them does.
#pragma once

#include "game/Aids.h"

#include <string>
#include <vector>

namespace skerrow {

struct TTrailHint {
    int Number = 0;                       // 1, 2, ... in the order given on the puzzle
    THint Hint;                           // a step, or a wrong ship
    THintRung Reached = THintRung::Place; // the rung shown last
    std::vector<TPlacement> Premises;     // the placed ship parts it reasons from (several solutions only)
    std::vector<int> BuiltOn;             // the numbers of the earlier hints whose conclusions it uses

    bool IsStep() const { return Hint.Kind == THint::TKind::Step; }
    bool Concluded() const { return Reached == THintRung::Conclusion; }
    // The squares it decides (Decided of its step); none for a wrong ship.
    std::vector<TPlacement> Decides() const;
};

// What a rung of a hint says: the place, the technique and its reasoning, or the conclusion.
std::string RungText(const TTrailHint& Hint, THintRung Rung);

// What a press of H gave.
struct TAsked {
    // The hint that went one rung up, or began: null when the answer is no hint of the trail
    // (Other: the puzzle is solved, nothing new is left, or reasoning is stuck).
    const TTrailHint* Hint = nullptr;
    THintRung Rung = THintRung::Place;
    THint Other;
    std::string Text;     // what the rung says, or Other's text
    bool Counts = true;   // a hint of its rung's kind was given (not a wrong ship told again)
};

// The hints a change of the game dropped, and why, in words for the player.
struct TDropped {
    std::vector<int> Numbers;
    std::string Text;
};

class THintTrail {
public:
    const std::vector<TTrailHint>& Hints() const { return Trail; }
    const TTrailHint* Find(int Number) const;
    // The hint given last, or null.
    const TTrailHint* Last() const { return Trail.empty() ? nullptr : &Trail.back(); }
    // The squares the hints that have shown their conclusions decided.
    std::vector<TPlacement> Told() const;

    // A press of H on the position.
    TAsked Ask(const TPuzzle& Puzzle);
    // Hint Number shows its conclusion (it is written down in pencil): true when it had not yet.
    bool Conclude(int Number);
    // After a change of the game: drops each hint the board or the notes now contradict, and each
    // hint built on a dropped one.
    TDropped Follow(const TPuzzle& Puzzle, const TPencilNotes& Notes);
    // Another puzzle is on the board.
    void Clear();

private:
    bool Several(const TPuzzle& Puzzle);

    std::vector<TTrailHint> Trail;
    int NextNumber = 1;
    TPuzzleDefPtr SeveralOf;  // the puzzle Many was found for
    bool Many = false;        // it has more than one solution
};

} // namespace skerrow
