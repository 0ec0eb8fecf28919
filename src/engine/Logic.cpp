// The logical solver's public face: a solver over a player's position, the grader that explains
// every step, and the quick grader the generator calls thousands of times.
//
// Design note. The grade is the highest tier a cheapest-first solve needs. Every technique only
// adds knowledge and stays valid when more is known, so the closure under tiers 1..t is the same
// whatever the order of the steps; a tier above t is needed exactly when that closure is not a
// solution. That is why QuickGrade may apply every instance of a technique at once, with no
// sentences, and still give Grade's answer.
//
// Words are built only where a player reads them. A step asked for without them keeps the position
// it was found on and its technique; AddWords runs that technique there again, in words: on the
// same position a technique finds the same first instance.
#include "engine/Logic.h"

#include "engine/LogicBoard.h"
#include "engine/Memo.h"
#include "engine/Techniques.h"
#include "model/Words.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace skerrow {

namespace logic {

// The solver's facts and board together, so the board's pointer to the facts never moves.
struct TSolverState {
    TPuzzleDef Def;
    TFacts Facts;
    TMemo Memo;
    TBoard Board;
    // The last step Next made: the board it was found on, and its technique, to find its words on.
    std::optional<TBoard> Before;
    const TTechnique* Last = nullptr;

    explicit TSolverState(const TPuzzleDef& Puzzle) : Def(Puzzle), Facts(Def), Board(Facts, Memo) { Memo.Def = &Def; }
};

namespace {

void PutGivens(const TPuzzleDef& Def, TFacts& Facts, TBoard& Board)
{
    for (const TPlacement& Given : Def.Givens()) {
        const int c = Given.Col - 1, r = Given.Row - 1;
        if (Given.Kind == pkWater) {
            Board.SetWater(c, r);
            continue;
        }
        if (Given.Kind != pkShipPart)
            Facts.SetKind(c, r, Given.Kind);
        Board.SetShip(c, r);
    }
    Board.Check();
}

[[noreturn]] void Refuse(int Col, int Row, const std::string& Why)
{
    throw std::invalid_argument("cannot know " + SquareName(Col, Row) + ": " + Why);
}

bool IsShape(TPartKind Kind) { return Kind <= pkSingle; }

} // namespace

} // namespace logic

using logic::TBoard;

TLogicSolver::TLogicSolver(const TPuzzleDef& Def) : State(std::make_unique<logic::TSolverState>(Def))
{
    logic::PutGivens(Def, State->Facts, State->Board);
}

TLogicSolver::~TLogicSolver() = default;
TLogicSolver::TLogicSolver(TLogicSolver&&) noexcept = default;
TLogicSolver& TLogicSolver::operator=(TLogicSolver&&) noexcept = default;

void TLogicSolver::Know(int Col, int Row, TPartKind What, TKnownFrom From)
{
    TBoard& B = State->Board;
    const int c = Col - 1, r = Row - 1;
    if (!B.OnBoard(c, r))
        logic::Refuse(Col, Row, "the square is off the " + std::to_string(B.W()) + " x " + std::to_string(B.H()) + " board");
    if (What != pkWater && What != pkShipPart && !logic::IsShape(What))
        logic::Refuse(Col, Row, "that kind shows nothing");
    if (What == pkWater) {
        if (B.IsShip(c, r))
            logic::Refuse(Col, Row, "it is known to be a ship part, not water");
        B.SetWater(c, r);
    } else {
        if (B.IsWater(c, r))
            logic::Refuse(Col, Row, "it is known to be water, not a ship part");
        const TPartKind Shown = B.KindAt(c, r);
        if (logic::IsShape(What) && Shown != pkNone && Shown != What)
            logic::Refuse(Col, Row, "it is known to show another part");
        if (logic::IsShape(What)) {
            State->Facts.SetKind(c, r, What);
            State->Memo.Forget();
        }
        B.SetShip(c, r);
        if (From == TKnownFrom::Found) {
            State->Facts.Found[static_cast<std::size_t>(B.RowLine(r))] |= logic::Bit(c);
            State->Facts.Found[static_cast<std::size_t>(B.ColLine(c))] |= logic::Bit(r);
        }
    }
    B.Check();
}

std::optional<TLogicStep> TLogicSolver::Next(int MaxTier, TWords Words)
{
    TBoard& B = State->Board;
    State->Last = nullptr;
    if (B.Broken() || B.Undecided() == 0)
        return std::nullopt;
    for (const logic::TTechnique& T : logic::AllTechniques()) {
        if (T.Tier > MaxTier)
            break;
        logic::TFinding F;
        logic::TOut Out(B, F, Words == TWords::With ? logic::TMode::Words : logic::TMode::Explain);
        if (!T.Run(B, Out))
            continue;
        if (Words == TWords::Without) {
            State->Before = B;
            State->Last = &T;
        }
        logic::Apply(B, F);
        if (F.Fault.Fault != logic::TFault::None)
            return std::nullopt;  // the technique proved the position wrong
        return logic::MakeStep(B, T, F);
    }
    return std::nullopt;
}

void TLogicSolver::AddWords(TLogicStep& Step) const
{
    if (!State->Before || !State->Last || !Step.Sentence.empty())
        return;
    // The technique finds the same first instance on the same position, this time in words.
    logic::TFinding F;
    logic::TOut Out(*State->Before, F, logic::TMode::Words);
    if (!State->Last->Run(*State->Before, Out))
        return;
    Step.Sentence = std::move(F.Sentence);
    Step.Chain = std::move(F.Chain);
}

bool TLogicSolver::Solved() const { return State->Board.Solved(); }
bool TLogicSolver::Contradicted() const { return State->Board.Broken(); }
int TLogicSolver::Undecided() const { return State->Board.Undecided(); }

TGradeResult Grade(const TPuzzleDef& Def)
{
    TGradeResult Result;
    TLogicSolver Solver(Def);
    Result.Steps.reserve(static_cast<std::size_t>(Solver.Undecided()));
    int Highest = 1;
    while (std::optional<TLogicStep> Step = Solver.Next(4, TWords::Without)) {
        Highest = std::max(Highest, Step->Tier);
        Result.Steps.push_back(std::move(*Step));
    }
    Result.Solved = Solver.Solved();
    if (Result.Solved)
        Result.Grade = static_cast<TGrade>(Highest);
    else if (!Solver.Contradicted())
        Result.Grade = TGrade::Search;
    return Result;
}

TGrade QuickGrade(const TPuzzleDef& Def, TGrade Limit)
{
    logic::TSolverState State(Def);
    logic::PutGivens(Def, State.Facts, State.Board);
    const int Used = logic::Propagate(State.Board, std::min(static_cast<int>(Limit), 4));
    if (!State.Board.Solved())
        return TGrade::Search;
    return static_cast<TGrade>(std::max(Used, 1));
}

} // namespace skerrow
