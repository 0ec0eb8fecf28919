// The built-in cases: the tables are consistent, and LoadCase builds their starting
// position.
#include "Support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace skerrow {
namespace {

// The checker of a definition's solution (SolutionProblems), on the samples and on altered copies.
TEST(Cases, EachStoredSolutionMeetsItsTotalsAndTheRules)
{
    for (int Case = 0; Case < CaseCount; ++Case)
        EXPECT_EQ(SolutionProblems(*SampleCases()[static_cast<std::size_t>(Case)]), std::vector<std::string>{})
            << "case " << Case;
}

// Each altered copy breaks a single rule, and the whole list is compared, so the checker must
// report that one problem and nothing else. The changes go into a local copy of the data, which
// leaves the shared samples as they were for the other tests.
TEST(Cases, TheCheckerRefusesBrokenTables)
{
    TPuzzleData Touching = SampleCases()[0]->Data();
    // The last Destroyer moved from (9,8) to (10,7), just below the Battleship at (8..10,6), with
    // the totals moved along so that only the touching is wrong.
    Touching.Solution[9] = {10, 7, pkNone};
    Touching.RowTotals = {5, 1, 1, 2, 0, 3, 1, 4, 1, 2};
    Touching.ColTotals = {2, 4, 2, 3, 2, 0, 1, 1, 3, 2};
    // Ships are numbered from 1 in solution order: the Carrier is 1, the Battleships 2 and 3, and
    // Solution[9] is ship 10.
    EXPECT_EQ(SolutionProblems(TPuzzleDef(Touching)), std::vector<std::string>{"ships 3 and 10 touch"});

    TPuzzleData WrongGiven = SampleCases()[1]->Data();
    // The solution has the front of a horizontal ship at (2,6), so a given that asks for the last
    // part there contradicts it.
    WrongGiven.Givens[1].Kind = pkHLast;
    EXPECT_EQ(SolutionProblems(TPuzzleDef(WrongGiven)),
              std::vector<std::string>{"the given at (2,6) is not covered by a part of its kind"});
}

TEST(Cases, LoadCaseZeroBuildsItsStartingPosition)
{
    TPuzzle Puzzle;
    // A count other than 0 beforehand shows that the load itself resets it.
    Puzzle.SetShowMeCount(5);
    Puzzle.LoadCase(0);
    const TPuzzleState& S = Puzzle.State();
    EXPECT_EQ(S.CaseName, "Puzzle 202");
    EXPECT_EQ(Puzzle.Cell(1, 3), "?VF");
    EXPECT_EQ(Puzzle.Cell(9, 6), "??S");
    // A header reads total/placed, and givens count as placed from the start: column 1 needs 2 and
    // has the given at (1,3), hence "2/1".
    EXPECT_EQ(Puzzle.Cell(1, 0), "2/1");
    EXPECT_EQ(Puzzle.Cell(6, 0), "0/0");
    EXPECT_EQ(Puzzle.Cell(0, 3), "1/1");
    EXPECT_EQ(Puzzle.Cell(0, 6), "3/1");
    EXPECT_EQ(Puzzle.Cell(0, 0), "");
    EXPECT_EQ(S.ShowMeCount, 0);
    EXPECT_EQ(S.Givens, (std::vector<TPlacement>{{1, 3, pkVFront}, {9, 6, pkMiddle}}));
    for (int k = 1; k <= BoardSize; ++k) {
        EXPECT_EQ(S.ColPlaced[k], k == 1 || k == 9 ? 1 : 0) << "column " << k;
        EXPECT_EQ(S.RowPlaced[k], k == 3 || k == 6 ? 1 : 0) << "row " << k;
    }

    ASSERT_EQ(S.Ships.size(), 4u);
    const char* Names[] = {"Carrier", "Battleship", "Cruiser", "Destroyer"};
    // Size falls as number rises: 1 of 4 squares, 2 of 3, 3 of 2 and 4 of 1, which makes 20
    // squares.
    for (std::size_t i = 0; i < 4; ++i) {
        const TShiprec& Ship = S.Ships[i];
        EXPECT_EQ(Ship.Id, static_cast<char>('0' + i));
        EXPECT_EQ(Ship.Name, Names[i]);
        EXPECT_EQ(Ship.Size, static_cast<int>(4 - i));
        EXPECT_EQ(Ship.Total, static_cast<int>(i + 1));
        EXPECT_EQ(Ship.Available, Ship.Total);
        EXPECT_EQ(Ship.Solution.size(), i + 1);
    }
    // This Battleship covers (8..10,6), so the given middle part at (9,6) is its second square.
    EXPECT_EQ(S.Ships[1].Solution[1], (TPlacement{8, 6, pkHFront}));
    EXPECT_EQ(S.Ships[3].Solution[3], (TPlacement{9, 8, pkNone}));
    EXPECT_FALSE(Puzzle.AllShipsPlaced());
    EXPECT_FALSE(Puzzle.IsSolved());
    EXPECT_EQ(test::CheckInvariants(Puzzle), "");
}

TEST(Cases, LoadCaseOneBuildsItsStartingPosition)
{
    TPuzzle Puzzle;
    Puzzle.LoadCase(1);
    EXPECT_EQ(Puzzle.State().CaseName, "Puzzle 229");
    EXPECT_EQ(Puzzle.Cell(8, 2), "?VF");
    EXPECT_EQ(Puzzle.Cell(2, 6), "?HF");
    EXPECT_EQ(Puzzle.Cell(3, 9), "?VF");
    // Row 3 holds none of the three givens, so its count starts at 0.
    EXPECT_EQ(Puzzle.Cell(0, 3), "6/0");
    EXPECT_EQ(test::CheckInvariants(Puzzle), "");
}

TEST(Cases, IsGivenAnswersForTheGivenSquaresOnlyAlsoWhileCovered)
{
    for (int Case = 0; Case < CaseCount; ++Case) {
        TPuzzle Puzzle;
        Puzzle.LoadCase(Case);
        // Placing the solution covers the givens with ship parts, so IsGiven can't rely on a "?"
        // still showing in the cell.
        ASSERT_EQ(test::ReplaySolution(Puzzle), std::vector<std::string>{});
        // Starting at 0 takes in the headers, where the answer must be false.
        for (int c = 0; c < GridSize; ++c)
            for (int r = 0; r < GridSize; ++r) {
                const auto& G = SampleCases()[static_cast<std::size_t>(Case)]->Givens();
                const bool Given = std::any_of(G.begin(), G.end(), [&](const TPlacement& P) {
                    return P.Col == c && P.Row == r;
                });
                EXPECT_EQ(Puzzle.IsGiven(c, r), Given) << "case " << Case << " at " << c << "," << r;
            }
    }
}

TEST(Cases, LoadingReplacesTheWholePosition)
{
    TPuzzle Fresh;
    Fresh.LoadCase(0);

    TPuzzle Played;
    Played.LoadCase(1);
    Played.LoadCase(0);
    EXPECT_EQ(Played.State(), Fresh.State()) << "loading case 1 first left something behind";
    ASSERT_EQ(test::ReplaySolution(Played), std::vector<std::string>{});
    Played.SetShowMeCount(3);
    Played.LoadCase(0);
    EXPECT_EQ(Played.State(), Fresh.State()) << "the placed ships were not all removed";
}

} // namespace
} // namespace skerrow
