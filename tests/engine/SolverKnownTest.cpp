// The exact solver with squares known besides the givens (a player's ships and notes): counted
// against the brute force with the same squares given, and Agreeing, which tells a player's
// ships and notes that no solution has from those some solution has.
#include "engine/Solver.h"

#include "engine/TextFormat.h"

#include "FormatSupport.h"
#include "SolverSupport.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace skerrow {
namespace {

using test::TSolution;
using test::TSolutionSet;

constexpr int U = UnknownTotal;

// Two one-square ships, in the corners of a rectangle: (1,1) and (2,3), or (2,1) and (1,3).
const TPuzzleDef Swap({.Width = 6, .Height = 6, .Fleet = {1, 1}, .ColTotals = {1, 1, 0, 0, 0, 0},
                       .RowTotals = {1, 0, 1, 0, 0, 0}});

struct TKnownCase {
    const char* Name;
    std::vector<TPlacement> Known;
    int Solutions;
};

std::ostream& operator<<(std::ostream& Out, const TKnownCase& Case) { return Out << Case.Name; }

class SolverKnown : public testing::TestWithParam<TKnownCase> {};

TEST_P(SolverKnown, CountsOnlyTheSolutionsThatAgree)
{
    const TSolveResult Result = Solve(Swap, GetParam().Known, 10);
    EXPECT_FALSE(Result.Undecided);
    EXPECT_EQ(Result.Count, GetParam().Solutions);
}

INSTANTIATE_TEST_SUITE_P(
    Squares, SolverKnown,
    testing::Values(TKnownCase{"Nothing", {}, 2}, TKnownCase{"AShipPart", {{1, 1, pkShipPart}}, 1},
                    TKnownCase{"AWater", {{1, 1, pkWater}}, 1},
                    TKnownCase{"AOneSquareShip", {{2, 3, pkSingle}}, 1},
                    TKnownCase{"TheEndOfALongerShip", {{1, 1, pkHFront}}, 0},
                    TKnownCase{"APartWhereNoSolutionHasOne", {{3, 3, pkShipPart}}, 0},
                    TKnownCase{"TwoPartsOfOneSolution", {{2, 1, pkSingle}, {1, 3, pkShipPart}}, 1},
                    TKnownCase{"PartsOfBothSolutions", {{1, 1, pkShipPart}, {1, 3, pkShipPart}}, 0},
                    TKnownCase{"TheSameSquareTwice", {{1, 1, pkShipPart}, {1, 1, pkSingle}}, 1},
                    TKnownCase{"ASquareBothWays", {{1, 1, pkShipPart}, {1, 1, pkWater}}, 0}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(SolverKnown, RefusesASquareOffTheBoardOrOneThatShowsNothing)
{
    EXPECT_THROW(Solve(Swap, {{7, 1, pkWater}}, 2), std::invalid_argument);
    EXPECT_THROW(Solve(Swap, {{1, 0, pkShipPart}}, 2), std::invalid_argument);
    EXPECT_THROW(Solve(Swap, {{1, 1, pkNone}}, 2), std::invalid_argument);
}

// Each ship of Solution as its parts.
std::vector<std::vector<TPlacement>> ShipsAsParts(const TPuzzleDef& Def, const TSolution& Solution)
{
    std::vector<std::vector<TPlacement>> Ships;
    for (std::size_t i = 0; i < Solution.size(); ++i) {
        const int n = Def.Fleet()[i];
        const bool East = Solution[i].Kind != pkVFront;
        std::vector<TPlacement>& Parts = Ships.emplace_back();
        for (int k = 0; k < n; ++k)
            Parts.push_back({Solution[i].Col + (East ? k : 0), Solution[i].Row + (East ? 0 : k),
                             n == 1       ? pkSingle
                             : k == 0     ? (East ? pkHFront : pkVFront)
                             : k == n - 1 ? (East ? pkHLast : pkVLast)
                                          : pkMiddle});
    }
    return Ships;
}

// Random small puzzles, some squares of a random solution known (now and then one of them false):
// the solver counts what the brute force finds with those squares given instead.
TEST(SolverKnown, AgreesWithTheBruteForceGivenTheSameSquares)
{
    const std::uint64_t Seed = test::FromEnv("SKERROW_SOLVER_SEED", 1);
    const int Puzzles = static_cast<int>(test::FromEnv("SKERROW_SOLVER_PUZZLES", 400));
    std::cout << "random puzzles from seed " << Seed << " (SKERROW_SOLVER_SEED), " << Puzzles
              << " of them (SKERROW_SOLVER_PUZZLES)\n";
    int Narrowed = 0;  // puzzles whose known squares left fewer solutions
    for (int i = 0; i < Puzzles; ++i) {
        TRandom R(Seed + static_cast<std::uint64_t>(i) * 7);
        const TPuzzleData Data = test::RandomSmallPuzzle(R);
        const TPuzzleDef Def(Data);
        const TSolutionSet All = test::BruteForce(Def);
        if (All.empty())
            continue;
        // Squares of one solution, told as part, as a part of unknown kind or as water.
        const TSolution& Some = *std::next(All.begin(), R.Below(static_cast<int>(All.size())));
        std::map<std::pair<int, int>, TPartKind> Parts;
        for (const auto& Ship : ShipsAsParts(Def, Some))
            for (const TPlacement& Part : Ship)
                Parts[{Part.Col, Part.Row}] = Part.Kind;
        std::set<std::pair<int, int>> Taken;
        for (const TPlacement& Given : Data.Givens)
            Taken.emplace(Given.Col, Given.Row);
        std::vector<TPlacement> Known;
        TPuzzleData WithKnown = Data;
        for (int n = 1 + R.Below(4); n > 0; --n) {
            const int c = 1 + R.Below(Def.Width()), r = 1 + R.Below(Def.Height());
            if (!Taken.emplace(c, r).second)
                continue;
            const auto Part = Parts.find({c, r});
            TPartKind Kind = Part == Parts.end() ? pkWater : R.Chance(50) ? pkShipPart : Part->second;
            if (R.Chance(10))
                Kind = Kind == pkWater ? pkShipPart : pkWater;
            Known.push_back({c, r, Kind});
            WithKnown.Givens.push_back({c, r, Kind});
        }
        const TPuzzleDef Given(WithKnown);
        const std::string Replay = "replay: SKERROW_SOLVER_SEED=" + std::to_string(Seed + static_cast<std::uint64_t>(i) * 7) +
                                   " SKERROW_SOLVER_PUZZLES=1\n" + WritePuzzle(Given);
        const TSolutionSet Expected = test::BruteForce(Given);
        const TSolveResult Found = Solve(Def, Known, 1'000'000);
        ASSERT_FALSE(Found.Undecided) << Replay;
        ASSERT_EQ(TSolutionSet(Found.Solutions.begin(), Found.Solutions.end()), Expected) << Replay;
        Narrowed += Expected.size() < All.size();
    }
    EXPECT_GT(Narrowed, Puzzles / 10) << "the known squares must often matter";
}

// ---------------------------------------------------------------------------------------------
// Agreeing: the first sample's totals without its givens have more than one solution.

class Agreement : public testing::Test {
protected:
    const TPuzzleDef Open{{.ColTotals = {2, 4, 2, 3, 2, 0, 1, 1, 4, 1}, .RowTotals = {5, 1, 1, 2, 0, 3, 0, 5, 1, 2}}};
    const TSolveResult Two = Solve(Open, 2);
};

TEST_F(Agreement, EveryShipOfTheSecondSolutionAgrees)
{
    ASSERT_EQ(Two.Count, 2);
    const auto Ships = ShipsAsParts(Open, Two.Solutions[1]);
    EXPECT_EQ(Agreeing(Open, {}, Ships), std::vector<bool>(Ships.size(), true));
}

TEST_F(Agreement, ShipsOfTwoSolutionsEachAgreeAlone)
{
    ASSERT_EQ(Two.Count, 2);
    // The ships the two solutions do not share, from both: no solution has them all.
    auto First = ShipsAsParts(Open, Two.Solutions[0]), Second = ShipsAsParts(Open, Two.Solutions[1]);
    std::vector<std::vector<TPlacement>> Mixed;
    for (const auto& Ship : First)
        if (std::find(Second.begin(), Second.end(), Ship) == Second.end())
            Mixed.push_back(Ship);
    const std::size_t FromFirst = Mixed.size();
    for (const auto& Ship : Second)
        if (std::find(First.begin(), First.end(), Ship) == First.end())
            Mixed.push_back(Ship);
    ASSERT_GT(FromFirst, 0u);
    std::vector<TPlacement> All;
    for (const auto& Ship : Mixed)
        All.insert(All.end(), Ship.begin(), Ship.end());
    ASSERT_EQ(Solve(Open, All, 1).Count, 0);
    EXPECT_EQ(Agreeing(Open, {}, Mixed), std::vector<bool>(Mixed.size(), true));
    // With the first solution's ships as the base, only they agree.
    std::vector<TPlacement> Base;
    for (std::size_t i = 0; i < FromFirst; ++i)
        Base.insert(Base.end(), Mixed[i].begin(), Mixed[i].end());
    std::vector<bool> Expected(Mixed.size(), false);
    std::fill(Expected.begin(), Expected.begin() + static_cast<std::ptrdiff_t>(FromFirst), true);
    EXPECT_EQ(Agreeing(Open, Base, Mixed), Expected);
}

TEST_F(Agreement, AShipInNoSolutionAndNotesAgainstEverySolutionDoNot)
{
    ASSERT_EQ(Two.Count, 2);
    // Column 6 holds no part in any solution.
    const auto First = ShipsAsParts(Open, Two.Solutions[0]);
    std::vector<std::vector<TPlacement>> Items = {
        First[0],                              // agrees
        {{6, 1, pkHFront}, {7, 1, pkHLast}},   // a ship across column 6: no solution
        {{6, 8, pkShipPart}},                  // a ship note on column 6: no solution
        {{6, 8, pkWater}},                     // a water note there: every solution
    };
    EXPECT_EQ(Agreeing(Open, {}, Items), (std::vector<bool>{true, false, false, true}));
}

TEST_F(Agreement, WhatTheSolverCannotSettleCountsAsAgreeing)
{
    // No solution has a one-square ship at (3,2), but it takes a search to show.
    const std::vector<std::vector<TPlacement>> Items = {{{3, 2, pkSingle}}};
    ASSERT_GT(Solve(Open, Items[0], 1).Nodes, 2);
    EXPECT_EQ(Agreeing(Open, {}, Items), std::vector<bool>{false});
    EXPECT_EQ(Agreeing(Open, {}, Items, {.Nodes = 1}), std::vector<bool>{true});
}

} // namespace
} // namespace skerrow
