// The logical solver and grader: what a person can deduce from a puzzle, one named step at a time.
//
// It works on what is known of each square (undecided, water, or ship with its part where known),
// starting from the givens and from whatever a player's position adds (TLogicSolver::Know). Each
// step comes from the cheapest technique that makes progress, and the search restarts from the
// cheapest after every success. The tiers of techniques give the grades:
//   1 Easy    the four line and shape rules everyone starts with;
//   2 Medium  shape and fleet reasoning (which ships are left, where a part must grow);
//   3 Hard    placement reasoning (where a ship or a line's parts can still go);
//   4 Expert  one assumption, followed through with tiers 1-3 until it contradicts itself.
// A puzzle the four tiers cannot finish needs search (TGrade::Search).
#pragma once

#include "engine/LogicStep.h"
#include "model/PuzzleDef.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace skerrow {

namespace logic {
struct TSolverState;
}

class TLogicSolver {
public:
    explicit TLogicSolver(const TPuzzleDef& Def);  // knows the givens
    ~TLogicSolver();
    TLogicSolver(TLogicSolver&&) noexcept;
    TLogicSolver& operator=(TLogicSolver&&) noexcept;

    // What is known of a square before solving (a player's placed ship, a crossed-out square):
    // pkWater, pkShipPart, or a part kind. Throws std::invalid_argument when it contradicts what is
    // known, or for a square off the board or a kind that shows nothing.
    void Know(int Col, int Row, TPartKind What, TKnownFrom From = TKnownFrom::Board);
    // The next step by the cheapest technique that makes progress, tiers up to MaxTier (1..4); nullopt
    // when none does (solved, stuck, or contradiction). The step is applied before it is returned.
    std::optional<TLogicStep> Next(int MaxTier = 4, TWords Words = TWords::With);
    // Gives Step, the one Next returned last (asked for without words), its words.
    void AddWords(TLogicStep& Step) const;
    bool Solved() const;        // every square decided, consistent
    bool Contradicted() const;  // what is known cannot be completed
    int Undecided() const;

private:
    std::unique_ptr<logic::TSolverState> State;
};

struct TGradeResult {
    std::optional<TGrade> Grade;
    bool Solved = false;
    std::vector<TLogicStep> Steps;  // without words
};

// Solves from the givens alone. Grade is the highest tier needed; TGrade::Search when the
// techniques (tier 4 included) get stuck; nullopt only when the givens contradict themselves.
TGradeResult Grade(const TPuzzleDef& Def);

// The grade alone, as fast as possible (no sentences); for the generator. Stops early and answers
// "harder than Limit" (Search) as soon as a tier above Limit would be needed. A puzzle whose givens
// contradict themselves also answers Search: no tier of reasoning finishes it.
TGrade QuickGrade(const TPuzzleDef& Def, TGrade Limit = TGrade::Search);

} // namespace skerrow
