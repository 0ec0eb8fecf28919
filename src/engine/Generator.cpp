// The puzzle generator.
//
// Design note. An attempt lays the fleet out at random and tells every line's total. Then it adds
// givens, each a square of the layout shown as it is: on the 10 x 10 standard board first where
// the two solutions the exact solver finds still differ, until the layout is the only solution;
// then, while the puzzle needs reasoning above the grade asked for, where that grade's reasoning
// gets stuck (on other boards from the start: see Attempt). Last, it takes the givens away one at
// a time, in random order, keeping each removal that leaves the puzzle unique and within the
// grade. A given that could not go once can never go later: with fewer givens a puzzle has no
// fewer solutions and needs no less reasoning. So one pass leaves no given that the puzzle could
// do without. An attempt that ends easier than asked is dropped.
//
// The one-assumption reasoning of Expert costs far more than the tiers below it, most of all to
// show that it gets stuck. So an Expert attempt is first made a Hard puzzle and thinned as far as
// Hard allows, cheaply; only the last pass, over the few givens left, asks for assumptions. That
// pass keeps the puzzle minimal for Expert, as the argument above shows for any pass.
//
// A name must mean one puzzle everywhere. One SplitMix64 stream per grade and seed is the only
// source of chance (a dropped attempt's successor draws on from it), every choice is drawn from a
// list in a fixed order, and the rest is the exact solver and the grader, both deterministic.
// Which two solutions the solver finds first (on the 10 x 10 standard board), and what the
// reasoning of each grade decides, are therefore part of what every name means: the tests pin one
// name's puzzle per size. The board's size and fleet do not pick the stream; they change every
// list drawn from.
#include "engine/Generator.h"

#include "engine/FleetLayout.h"
#include "engine/Random.h"
#include "engine/Solver.h"
#include "model/ShipParts.h"
#include "model/Words.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace skerrow {

namespace {

constexpr int MaxSide = MaxBoardSize;

// Far more attempts than any grade needs with a size's default fleet (a few on average, at most
// some tens); reaching it there means a fault. A fleet of its own may keep a grade out of reach:
// a single ship on 6 x 6 makes only Easy puzzles.
constexpr int MaxAttempts = 10000;

// Attempts whose fleet found no layout before the generator asks whether the fleet fits at all.
constexpr int LayoutsBeforeDoubt = 200;

// The board as the generator works on it: its size and its fleet, longest ship first.
using TBoard = TFleetBoard;

// A square's content by [row][col] from 0: a part of a ship or pkWater; for givens, pkNone where
// the square is not given. Only the board's Width x Height corner is used.
using TGrid = std::array<std::array<TPartKind, MaxSide>, MaxSide>;

TPartKind& At(TGrid& Grid, int c, int r) { return Grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }
TPartKind At(const TGrid& Grid, int c, int r) { return Grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }

TGrid Filled(TPartKind Kind)
{
    TGrid Grid;
    for (auto& Row : Grid)
        Row.fill(Kind);
    return Grid;
}

// The parts of a solution (as TPuzzleData::Solution, for Fleet) square by square.
TGrid PartsOf(const std::vector<TPlacement>& Ships, const std::vector<int>& Fleet)
{
    TGrid Grid = Filled(pkWater);
    for (std::size_t i = 0; i < Ships.size(); ++i)
        for (const TPlacement Part : ShipSquares(Ships[i], Fleet[i]))
            At(Grid, Part.Col - 1, Part.Row - 1) = Part.Kind;
    return Grid;
}

// One attempt's puzzle as it grows and shrinks: the layout, its totals, and the givens.
class TDraft {
public:
    TDraft(std::string Name, const TBoard& Board, std::vector<TPlacement> Ships)
        : Name(std::move(Name)), Board(Board), Ships(std::move(Ships)), Truth(PartsOf(this->Ships, Board.Fleet)),
          Shown(Filled(pkNone)), ColTotals(static_cast<std::size_t>(Board.W)), RowTotals(static_cast<std::size_t>(Board.H))
    {
        for (int r = 0; r < Board.H; ++r)
            for (int c = 0; c < Board.W; ++c)
                if (At(Truth, c, r) != pkWater) {
                    ++ColTotals[static_cast<std::size_t>(c)];
                    ++RowTotals[static_cast<std::size_t>(r)];
                }
    }

    int W() const { return Board.W; }
    int H() const { return Board.H; }
    const std::vector<int>& Fleet() const { return Board.Fleet; }

    // The definition as it stands, givens in reading order.
    TPuzzleDef Def() const
    {
        TPuzzleData Data{.Name = Name, .Width = Board.W, .Height = Board.H, .Fleet = Board.Fleet,
                         .ColTotals = ColTotals, .RowTotals = RowTotals, .Solution = Ships};
        for (int r = 0; r < Board.H; ++r)
            for (int c = 0; c < Board.W; ++c)
                if (Given(c, r) != pkNone)
                    Data.Givens.push_back({c + 1, r + 1, Given(c, r)});
        return TPuzzleDef(std::move(Data));
    }

    TPartKind Given(int c, int r) const { return At(Shown, c, r); }

    // Shows the square as it is in the layout; now and then a ship square only as a ship part,
    // its kind untold, so that every kind of given turns up.
    void Show(int c, int r, TRandom& R)
    {
        const TPartKind Part = At(Truth, c, r);
        At(Shown, c, r) = Part != pkWater && R.Chance(10) ? pkShipPart : Part;
    }

    // Sets what the square shows, pkNone for nothing.
    void Set(int c, int r, TPartKind Kind) { At(Shown, c, r) = Kind; }

private:
    std::string Name;
    const TBoard& Board;
    std::vector<TPlacement> Ships;
    TGrid Truth;
    TGrid Shown;
    std::vector<int> ColTotals;
    std::vector<int> RowTotals;
};

using TSquares = std::vector<std::pair<int, int>>;  // (col, row) from 0, in reading order

// Shows one of Squares, drawn at random; returns it.
std::pair<int, int> ShowOneOf(const TSquares& Squares, TDraft& Draft, TRandom& R)
{
    const auto [c, r] = Squares[static_cast<std::size_t>(R.Below(static_cast<int>(Squares.size())))];
    Draft.Show(c, r, R);
    return {c, r};
}

// Adds givens where two solutions differ until only the layout is left, or until a solve reaches
// Bound: then it has told nothing, not even that two solutions remain, and the reasoning that
// follows (BringWithin) adds the givens that make the puzzle unique.
void MakeUnique(TDraft& Draft, TRandom& R, const TSolveBound& Bound)
{
    for (;;) {
        const TSolveResult Found = Solve(Draft.Def(), 2, Bound);
        if (Found.Undecided || Found.Count == 1)
            return;
        if (Found.Count == 0)
            throw std::logic_error("a draft without a solution, though laid out from one");
        const TGrid a = PartsOf(Found.Solutions[0], Draft.Fleet()), b = PartsOf(Found.Solutions[1], Draft.Fleet());
        TSquares Differ;
        for (int r = 0; r < Draft.H(); ++r)
            for (int c = 0; c < Draft.W(); ++c)
                if (At(a, c, r) != At(b, c, r))
                    Differ.emplace_back(c, r);
        ShowOneOf(Differ, Draft, R);
    }
}

// Adds givens where Grade's reasoning gets stuck until it solves the puzzle; returns the grade
// it then has. The puzzle then has one solution, since the reasoning only draws what follows.
//
// One reasoning solver goes all the way: a new given is told to it as something known, and it
// goes on from where it was stuck. What it knows then is what it would know starting afresh with
// the new given, since every step stays valid when more is known (see Logic.cpp), so the squares
// it leaves open are the same. The tiers it used on the way may be higher than the puzzle now
// needs, so the grade is asked of the grader at the end.
TGrade BringWithin(TDraft& Draft, TGrade Grade, TRandom& R)
{
    TLogicSolver Logic(Draft.Def());
    std::array<std::array<bool, MaxSide>, MaxSide> Decided{};  // [row][col]
    for (;;) {
        while (const std::optional<TLogicStep> Step = Logic.Next(static_cast<int>(Grade)))
            for (const auto* Squares : {&Step->Water, &Step->Ship})
                for (const TPlacement& Square : *Squares)
                    Decided[static_cast<std::size_t>(Square.Row - 1)][static_cast<std::size_t>(Square.Col - 1)] = true;
        if (Logic.Solved())
            return QuickGrade(Draft.Def(), Grade);
        TSquares Open;
        for (int r = 0; r < Draft.H(); ++r)
            for (int c = 0; c < Draft.W(); ++c)
                if (!Decided[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] && Draft.Given(c, r) == pkNone)
                    Open.emplace_back(c, r);
        if (Open.empty())  // the reasoning is stuck, but not on any square
            throw std::logic_error("the reasoning of grade " + std::string(GradeName(Grade)) +
                                   " is stuck on a puzzle without an undecided square");
        const auto [c, r] = ShowOneOf(Open, Draft, R);
        Logic.Know(c + 1, r + 1, Draft.Given(c, r));
    }
}

// How TakeAwaySpare tells whether a given can go. A puzzle the reasoning of its grade solves has one
// solution, so the grader alone can tell. Where it takes longer to say no than the exact solver
// takes to find two solutions, the solver is asked first.
enum class TCheck { GraderAlone, SolverFirst };

// Takes away, in random order, each given the puzzle can do without: still unique, still within
// Grade. Now is the puzzle's grade before; returns its grade after. The solver, where asked first,
// only rules a removal out, by two solutions found within Bound; the grader decides the rest.
TGrade TakeAwaySpare(TDraft& Draft, TGrade Grade, TGrade Now, TCheck Check, TRandom& R, const TSolveBound& Bound)
{
    TSquares Givens;
    for (int r = 0; r < Draft.H(); ++r)
        for (int c = 0; c < Draft.W(); ++c)
            if (Draft.Given(c, r) != pkNone)
                Givens.emplace_back(c, r);
    R.Shuffle(Givens);
    for (const auto& [c, r] : Givens) {
        const TPartKind Kind = Draft.Given(c, r);
        Draft.Set(c, r, pkNone);
        const TPuzzleDef Def = Draft.Def();
        const TGrade Without =
            Check == TCheck::GraderAlone || Solve(Def, 2, Bound).Count < 2 ? QuickGrade(Def, Grade) : TGrade::Search;
        if (Without <= Grade)
            Now = Without;
        else
            Draft.Set(c, r, Kind);
    }
    return Now;
}

// Whether the board is the one puzzles were made for before the generator took any board: 10 x 10
// with the standard fleet. Its puzzles are made as they were then, so that their names keep their
// puzzles (see Attempt).
bool IsFirstBoard(const TBoard& Board) { return Board.W == 10 && Board.H == 10 && Board.Fleet == StandardFleet(); }

// One attempt at a puzzle of Grade from the layout Ships.
//
// Two ways lead to a puzzle with one solution. On the 10 x 10 standard board the exact solver
// shows where two solutions differ, and the squares it points at make the puzzle unique before the
// reasoning is asked; its search is quick there. With more ships it is not: the first two
// solutions of a 15 x 15 puzzle with few givens can take it seconds to find. So on every other
// board the reasoning alone leads: the givens go where it is stuck, until it solves the puzzle.
//
// The Expert pass asks the exact solver first on the boards with their default fleet: there most
// removals leave two solutions, which the solver finds in a fraction of a millisecond, while the
// grader tries every assumption before it says no (at 15 x 15 this halves the time of an Expert
// puzzle). With other fleets the solver's search is not bounded so well: with many ships of one
// square, interchangeable, it can take seconds to show that a puzzle has one solution, so there
// the grader alone decides.
std::optional<TPuzzleDefPtr> Attempt(const std::string& Name, const TBoard& Board, TGrade Grade,
                                     const std::vector<TPlacement>& Ships, TRandom& R, const TSolveBound& Bound)
{
    TDraft Draft(Name, Board, Ships);
    const bool First = IsFirstBoard(Board);
    if (First)
        MakeUnique(Draft, R, Bound);
    // Expert is reached from Hard (see the design note).
    const TGrade Start = std::min(Grade, TGrade::Hard);
    TGrade Now = TakeAwaySpare(Draft, Start, BringWithin(Draft, Start, R),
                               First ? TCheck::SolverFirst : TCheck::GraderAlone, R, Bound);
    if (Grade != Start) {
        const bool Usual = Board.Fleet == DefaultFleet(Board.W, Board.H);
        Now = TakeAwaySpare(Draft, Grade, Now, Usual ? TCheck::SolverFirst : TCheck::GraderAlone, R, Bound);
    }
    if (Now != Grade)
        return std::nullopt;
    return MakePuzzle(Draft.Def().Data());
}

constexpr TGrade Grades[] = {TGrade::Easy, TGrade::Medium, TGrade::Hard, TGrade::Expert};

std::string FleetText(const std::vector<int>& Fleet)
{
    std::string Text;
    for (int n : Fleet)
        Text += (Text.empty() ? "" : " ") + std::to_string(n);
    return Text;
}

// Board as the generator works on it, checked as a puzzle definition checks it.
TBoard BoardOf(const TBoardPlan& Plan)
{
    TPuzzleData Data{.Width = Plan.Width, .Height = Plan.Height, .Fleet = Plan.Fleet,
                     .ColTotals = std::vector<int>(static_cast<std::size_t>(std::max(Plan.Width, 0)), UnknownTotal),
                     .RowTotals = std::vector<int>(static_cast<std::size_t>(std::max(Plan.Height, 0)), UnknownTotal)};
    try {
        const TPuzzleDef Def(std::move(Data));
        return {Def.Width(), Def.Height(), Def.Fleet()};
    } catch (const TBadPuzzle& Bad) {
        throw std::invalid_argument(Bad.what());
    }
}

[[noreturn]] void RefuseFleet(const TBoard& Board)
{
    throw std::invalid_argument(Fill(Words("Generator", "the fleet %1 does not fit on a %2 x %3 board without ships touching"),
                                     {FleetText(Board.Fleet), std::to_string(Board.W), std::to_string(Board.H)}));
}

} // namespace

void CheckBoardPlan(const TBoardPlan& Plan)
{
    const TBoard Board = BoardOf(Plan);
    if (FleetFits(Board) == false)
        RefuseFleet(Board);
}

TPuzzleDefPtr Generate(TGrade Grade, std::uint64_t Seed, const TBoardPlan& Plan, const TSolveBound& Bound)
{
    if (std::find(std::begin(Grades), std::end(Grades), Grade) == std::end(Grades))
        throw std::invalid_argument(std::string("puzzles are made Easy, Medium, Hard or Expert, not ") + GradeName(Grade));
    const TBoard Board = BoardOf(Plan);
    const std::string Name = GeneratedName(Grade, Seed, Plan);
    // The grade picks the stream, so that "Easy #5" and "Hard #5" share nothing.
    TRandom R(Seed ^ (static_cast<std::uint64_t>(Grade) * 0x9e3779b97f4a7c15u));
    int Unlaid = 0;
    for (int Attempts = 0; Attempts < MaxAttempts; ++Attempts) {
        const std::optional<std::vector<TPlacement>> Ships = LayFleet(Board, R);
        if (!Ships) {
            // A fleet that keeps finding no room may have none: say so rather than try on.
            if (++Unlaid == LayoutsBeforeDoubt && Attempts + 1 == Unlaid && FleetFits(Board) == false)
                RefuseFleet(Board);
            continue;
        }
        if (std::optional<TPuzzleDefPtr> Def = Attempt(Name, Board, Grade, *Ships, R, Bound))
            return *Def;
    }
    if (Unlaid == MaxAttempts)
        throw std::invalid_argument(
            Fill(Words("Generator", "the fleet %1 found no room on a %2 x %3 board in %4 tries: it may not fit without ships touching"),
                 {FleetText(Board.Fleet), std::to_string(Board.W), std::to_string(Board.H), std::to_string(MaxAttempts)}));
    throw std::logic_error(Fill(Words("Generator", "no %1 after %2 attempts: the grade may be out of reach of this fleet on this board"),
                                {Name, std::to_string(MaxAttempts)}));
}

TPuzzleDefPtr Generate(TGrade Grade, std::uint64_t Seed) { return Generate(Grade, Seed, TBoardPlan{}); }

} // namespace skerrow
