// The puzzle generator.
//
// Design note. An attempt lays the fleet out at random and tells every line's total. Then it adds
// givens, each a square of the layout shown as it is: first where the two solutions the exact
// solver finds still differ, until the layout is the only solution; then, while the puzzle needs
// reasoning above the grade asked for, where that grade's reasoning gets stuck. Last, it takes the
// givens away one at a time, in random order, keeping each removal that leaves the puzzle unique
// and within the grade. A given that could not go once can never go later: with fewer givens a
// puzzle has no fewer solutions and needs no less reasoning. So one pass leaves no given that the
// puzzle could do without. An attempt that ends easier than asked is dropped.
//
// The one-assumption reasoning of Expert costs far more than the tiers below it, most of all to
// show that it gets stuck. So an Expert attempt is first made a Hard puzzle and thinned as far as
// Hard allows, cheaply; only the last pass, over the few givens left, asks for assumptions. That
// pass keeps the puzzle minimal for Expert, as the argument above shows for any pass.
//
// A name must mean one puzzle everywhere. One SplitMix64 stream per grade and seed is the only
// source of chance (a dropped attempt's successor draws on from it), every choice is drawn from a
// list in a fixed order, and the rest is the exact solver and the grader, both deterministic.
// Which two solutions the solver finds first, and how the grader grades, are therefore part of
// what every name means: the tests pin two names' puzzles.
#include "engine/Generator.h"

#include "engine/Random.h"
#include "engine/Solver.h"
#include "model/ShipParts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

namespace skerrow {

namespace {

constexpr int Size = 10;

// Far more attempts than any grade needs (a few on average); reaching it means a fault.
constexpr int MaxAttempts = 10000;

// A square's content by [row][col] from 0: a part of a ship or pkWater; for givens, pkNone where
// the square is not given.
using TGrid = std::array<std::array<TPartKind, Size>, Size>;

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

// The standard fleet placed at random, longest ship first, each ship drawn from every place it
// still fits (not touching the ships before it); nullopt when a ship finds no place.
std::optional<std::vector<TPlacement>> LayFleet(TRandom& R)
{
    const std::vector<int>& Fleet = StandardFleet();
    // Taken[r + 1][c + 1]: a ship on the square or beside it; a margin all round.
    std::array<std::array<bool, Size + 2>, Size + 2> Taken{};
    std::vector<TPlacement> Ships;
    for (int n : Fleet) {
        std::vector<TPlacement> Places;
        for (int r = 0; r < Size; ++r)
            for (int c = 0; c < Size; ++c)
                for (const TPartKind Way : {pkHFront, pkVFront}) {
                    if (n == 1 && Way == pkVFront)
                        continue;
                    const int dc = Way == pkHFront ? 1 : 0, dr = 1 - dc;
                    bool Fits = c + dc * (n - 1) < Size && r + dr * (n - 1) < Size;
                    for (int k = 0; k < n && Fits; ++k)
                        Fits = !Taken[static_cast<std::size_t>(r + dr * k + 1)][static_cast<std::size_t>(c + dc * k + 1)];
                    if (Fits)
                        Places.push_back({c + 1, r + 1, n == 1 ? pkNone : Way});
                }
        if (Places.empty())
            return std::nullopt;
        const TPlacement Ship = Places[static_cast<std::size_t>(R.Below(static_cast<int>(Places.size())))];
        const int dc = Ship.Kind == pkVFront ? 0 : 1, dr = 1 - dc;  // a one-square ship as if it ran east
        for (int k = -1; k <= n; ++k)
            for (int Side = -1; Side <= 1; ++Side) {
                const int c = Ship.Col - 1 + dc * k + dr * Side, r = Ship.Row - 1 + dr * k + dc * Side;
                if (c >= -1 && c <= Size && r >= -1 && r <= Size)
                    Taken[static_cast<std::size_t>(r + 1)][static_cast<std::size_t>(c + 1)] = true;
            }
        Ships.push_back(Ship);
    }
    OrderSolution(Ships, Fleet);
    return Ships;
}

// One attempt's puzzle as it grows and shrinks: the layout, its totals, and the givens.
class TDraft {
public:
    TDraft(std::string Name, std::vector<TPlacement> Ships)
        : Name(std::move(Name)), Ships(std::move(Ships)), Truth(PartsOf(this->Ships, StandardFleet())),
          Shown(Filled(pkNone))
    {
        for (int r = 0; r < Size; ++r)
            for (int c = 0; c < Size; ++c)
                if (At(Truth, c, r) != pkWater) {
                    ++ColTotals[static_cast<std::size_t>(c)];
                    ++RowTotals[static_cast<std::size_t>(r)];
                }
    }

    // The definition as it stands, givens in reading order.
    TPuzzleDef Def() const
    {
        TPuzzleData Data{.Name = Name, .ColTotals = {ColTotals.begin(), ColTotals.end()},
                         .RowTotals = {RowTotals.begin(), RowTotals.end()}, .Solution = Ships};
        for (int r = 0; r < Size; ++r)
            for (int c = 0; c < Size; ++c)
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
    std::vector<TPlacement> Ships;
    TGrid Truth;
    TGrid Shown;
    std::array<int, Size> ColTotals{};
    std::array<int, Size> RowTotals{};
};

using TSquares = std::vector<std::pair<int, int>>;  // (col, row) from 0, in reading order

// Shows one of Squares, drawn at random.
void ShowOneOf(const TSquares& Squares, TDraft& Draft, TRandom& R)
{
    const auto& [c, r] = Squares[static_cast<std::size_t>(R.Below(static_cast<int>(Squares.size())))];
    Draft.Show(c, r, R);
}

// Adds givens where two solutions differ until only the layout is left.
void MakeUnique(TDraft& Draft, TRandom& R)
{
    for (;;) {
        const TSolveResult Found = Solve(Draft.Def(), 2);
        if (Found.Count == 1)
            return;
        const TGrid a = PartsOf(Found.Solutions[0], StandardFleet()), b = PartsOf(Found.Solutions[1], StandardFleet());
        TSquares Differ;
        for (int r = 0; r < Size; ++r)
            for (int c = 0; c < Size; ++c)
                if (At(a, c, r) != At(b, c, r))
                    Differ.emplace_back(c, r);
        ShowOneOf(Differ, Draft, R);
    }
}

// The squares that Grade's reasoning leaves undecided.
TSquares Stuck(const TDraft& Draft, TGrade Grade)
{
    const TPuzzleDef Def = Draft.Def();
    TLogicSolver Logic(Def);
    std::array<std::array<bool, Size>, Size> Decided{};  // [row][col]
    while (const std::optional<TLogicStep> Step = Logic.Next(static_cast<int>(Grade)))
        for (const auto* Squares : {&Step->Water, &Step->Ship})
            for (const TPlacement& Square : *Squares)
                Decided[static_cast<std::size_t>(Square.Row - 1)][static_cast<std::size_t>(Square.Col - 1)] = true;
    TSquares Open;
    for (int r = 0; r < Size; ++r)
        for (int c = 0; c < Size; ++c)
            if (!Decided[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] && Draft.Given(c, r) == pkNone)
                Open.emplace_back(c, r);
    return Open;
}

// Adds givens where Grade's reasoning gets stuck until it solves the puzzle; returns the grade
// it then has.
TGrade BringWithin(TDraft& Draft, TGrade Grade, TRandom& R)
{
    for (;;) {
        if (const TGrade Now = QuickGrade(Draft.Def(), Grade); Now <= Grade)
            return Now;
        const TSquares Open = Stuck(Draft, Grade);
        if (Open.empty())  // the step-by-step solver and the quick grader disagree
            throw std::logic_error("the reasoning of grade " + std::string(GradeName(Grade)) +
                                   " is stuck on a puzzle without an undecided square");
        ShowOneOf(Open, Draft, R);
    }
}

// Takes away, in random order, each given the puzzle can do without: still unique, still within
// Grade. Now is the puzzle's grade before; returns its grade after.
TGrade TakeAwaySpare(TDraft& Draft, TGrade Grade, TGrade Now, TRandom& R)
{
    TSquares Givens;
    for (int r = 0; r < Size; ++r)
        for (int c = 0; c < Size; ++c)
            if (Draft.Given(c, r) != pkNone)
                Givens.emplace_back(c, r);
    R.Shuffle(Givens);
    for (const auto& [c, r] : Givens) {
        const TPartKind Kind = Draft.Given(c, r);
        Draft.Set(c, r, pkNone);
        const TPuzzleDef Def = Draft.Def();
        // A puzzle the reasoning solves has one solution; the exact solver only answers the
        // question first, in a fraction of the time, for the many removals that leave two.
        const TGrade Without = Solve(Def, 2).Count == 1 ? QuickGrade(Def, Grade) : TGrade::Search;
        if (Without <= Grade)
            Now = Without;
        else
            Draft.Set(c, r, Kind);
    }
    return Now;
}

std::optional<TPuzzleDefPtr> Attempt(const std::string& Name, TGrade Grade, TRandom& R)
{
    std::optional<std::vector<TPlacement>> Ships = LayFleet(R);
    if (!Ships)
        return std::nullopt;
    TDraft Draft(Name, std::move(*Ships));
    MakeUnique(Draft, R);
    // Expert is reached from Hard (see the design note).
    const TGrade Start = std::min(Grade, TGrade::Hard);
    TGrade Now = TakeAwaySpare(Draft, Start, BringWithin(Draft, Start, R), R);
    if (Grade != Start)
        Now = TakeAwaySpare(Draft, Grade, Now, R);
    if (Now != Grade)
        return std::nullopt;
    return MakePuzzle(Draft.Def().Data());
}

constexpr TGrade Grades[] = {TGrade::Easy, TGrade::Medium, TGrade::Hard, TGrade::Expert};

} // namespace

TPuzzleDefPtr Generate(TGrade Grade, std::uint64_t Seed)
{
    if (std::find(std::begin(Grades), std::end(Grades), Grade) == std::end(Grades))
        throw std::invalid_argument(std::string("puzzles are made Easy, Medium, Hard or Expert, not ") + GradeName(Grade));
    const std::string Name = std::string(GradeName(Grade)) + " #" + std::to_string(Seed);
    // The grade picks the stream, so that "Easy #5" and "Hard #5" share nothing.
    TRandom R(Seed ^ (static_cast<std::uint64_t>(Grade) * 0x9e3779b97f4a7c15u));
    for (int Attempts = 0; Attempts < MaxAttempts; ++Attempts)
        if (std::optional<TPuzzleDefPtr> Def = Attempt(Name, Grade, R))
            return *Def;
    throw std::logic_error("no " + Name + " after " + std::to_string(MaxAttempts) + " attempts");
}

std::optional<std::pair<TGrade, std::uint64_t>> ParsePuzzleName(std::string_view Name)
{
    for (TGrade Grade : Grades) {
        const std::string Prefix = std::string(GradeName(Grade)) + " #";
        if (Name.substr(0, Prefix.size()) != Prefix)
            continue;
        const std::string_view Digits = Name.substr(Prefix.size());
        if (Digits.empty() || Digits.front() < '0' || Digits.front() > '9' || (Digits.size() > 1 && Digits.front() == '0'))
            return std::nullopt;
        std::uint64_t Seed = 0;
        const auto [End, Error] = std::from_chars(Digits.data(), Digits.data() + Digits.size(), Seed);
        if (Error != std::errc() || End != Digits.data() + Digits.size())
            return std::nullopt;
        return std::pair{Grade, Seed};
    }
    return std::nullopt;
}

} // namespace skerrow
