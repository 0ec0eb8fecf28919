/*
 * Fills in what a definition lacks for play, a name or a solution, then grades the result and
 * words it for the status line. The solver runs only when the definition brings no solution, and a
 * new definition is built only when something was added. A puzzle that cannot be settled leaves as
 * TBadPuzzle.
 */
#include "game/Playable.h"

#include "engine/Logic.h"
#include "engine/Solver.h"
#include "model/Words.h"

namespace skerrow {

std::string TPlayable::Summary() const
{
    const std::string& Name = Def->Name();
    if (!Unique)
        return Fill(Words("Puzzle", "%1: more than one solution; \"Show me\" shows one of them"), {Name});
    if (Grade == GradeName(TGrade::Search))
        return Fill(Words("Puzzle", "%1: harder than Expert, it needs trial and error"), {Name});
    return Fill(Words("Puzzle", "%1: %2"), {Name, Words("Grades", Grade.c_str())});
}

TPlayable MakePlayable(TPuzzleDefPtr Def, const std::string& Name, const TSolveBound& Bound)
{
    if (!Def)
        throw TBadPuzzle(Words("Puzzle", "there is no puzzle"));
    TPlayable Playable{std::move(Def)};
    TPuzzleData Data = Playable.Def->Data();
    bool Changed = false;
    if (Data.Name.empty()) {
        Data.Name = Name;
        Changed = true;
    }
    if (!Playable.Def->HasSolution()) {
        // The window waits for this: a puzzle the solver cannot settle soon is refused.
        TSolveResult Found = Solve(*Playable.Def, 2, Bound);
        // This test comes before the counts: 0 or 1 solutions found by a search that gave up
        // proves neither that there is none nor that there is just one.
        if (Found.Undecided)
            throw TBadPuzzle(Words("Puzzle", "the puzzle is undecided: the solver gave up before it could tell "
                                             "how many solutions it has"));
        if (Found.Count == 0)
            throw TBadPuzzle(Words("Puzzle", "the puzzle has no solution"));
        Playable.Unique = Found.Count == 1;
        Data.Solution = std::move(Found.Solutions.front());
        Changed = true;
    }
    if (Changed)
        Playable.Def = MakePuzzle(std::move(Data));
    Playable.Grade = GradeName(QuickGrade(*Playable.Def));
    return Playable;
}

} // namespace skerrow
