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

// An independent checker of a case's tables, written from the rules of the game alone (not CanPlace):
// the solution fills every line total exactly, no two ships touch (diagonals included), and every
// given is covered by a part of its own kind.
std::vector<std::string> CaseProblems(const TCaseTables& T, int Case)
{
    const std::size_t Index = static_cast<std::size_t>(Case);
    constexpr int Sizes[ShipsPerCase] = {4, 3, 3, 2, 2, 2, 1, 1, 1, 1};
    std::vector<std::string> Problems;
    // Owner[c][r]: the solution entry covering the square, or -1. Kind[c][r]: its part kind there.
    int Owner[BoardSize + 2][BoardSize + 2];
    TPartKind Kind[BoardSize + 2][BoardSize + 2];
    for (auto& Line : Owner)
        std::fill(std::begin(Line), std::end(Line), -1);

    for (int e = 0; e < ShipsPerCase; ++e) {
        const TPlacement& P = T.CaseSolutions[Index][static_cast<std::size_t>(e)];
        const int Size = Sizes[e];
        const bool Single = Size == 1;
        if (Single != (P.Kind == pkNone) || (!Single && P.Kind != pkHFront && P.Kind != pkVFront)) {
            Problems.push_back("entry " + std::to_string(e) + " has the wrong kind");
            continue;
        }
        const int dc = P.Kind == pkHFront ? 1 : 0, dr = P.Kind == pkVFront ? 1 : 0;
        for (int k = 0; k < Size; ++k) {
            const int c = P.Col + k * dc, r = P.Row + k * dr;
            if (!IsSquare(c, r)) {
                Problems.push_back("entry " + std::to_string(e) + " leaves the board");
                break;
            }
            if (Owner[c][r] != -1)
                Problems.push_back("entries overlap at " + std::to_string(c) + "," + std::to_string(r));
            Owner[c][r] = e;
            Kind[c][r] = Single                          ? pkSingle
                         : k == 0                        ? (dc ? pkHFront : pkVFront)
                         : k == Size - 1                 ? (dc ? pkHLast : pkVLast)
                                                         : pkMiddle;
        }
    }
    for (int k = 1; k <= BoardSize; ++k) {
        int InCol = 0, InRow = 0;
        for (int j = 1; j <= BoardSize; ++j) {
            InCol += Owner[k][j] != -1;
            InRow += Owner[j][k] != -1;
        }
        if (InCol != T.CaseColTotals[Index][k])
            Problems.push_back("column " + std::to_string(k) + " holds " + std::to_string(InCol));
        if (InRow != T.CaseRowTotals[Index][k])
            Problems.push_back("row " + std::to_string(k) + " holds " + std::to_string(InRow));
    }
    bool Touch[ShipsPerCase][ShipsPerCase] = {};
    for (int c = 1; c <= BoardSize; ++c)
        for (int r = 1; r <= BoardSize; ++r)
            for (int dc = -1; dc <= 1; ++dc)
                for (int dr = -1; dr <= 1; ++dr) {
                    const int Here = Owner[c][r], There = Owner[c + dc][r + dr];
                    if (Here != -1 && There != -1 && Here < There)
                        Touch[Here][There] = true;
                }
    for (int a = 0; a < ShipsPerCase; ++a)
        for (int b = a + 1; b < ShipsPerCase; ++b)
            if (Touch[a][b])
                Problems.push_back("entries " + std::to_string(a) + " and " + std::to_string(b) +
                                   " touch");
    for (const TPlacement& G : T.CaseGivens[Index]) {
        if (G.Col == 0)
            continue;
        if (!IsSquare(G.Col, G.Row) || Owner[G.Col][G.Row] == -1 || Kind[G.Col][G.Row] != G.Kind)
            Problems.push_back("given at " + std::to_string(G.Col) + "," + std::to_string(G.Row) +
                               " is not covered by a part of its kind");
    }
    return Problems;
}

TEST(Cases, EachStoredSolutionMeetsItsTotalsAndTheRules)
{
    for (int Case = 0; Case < CaseCount; ++Case)
        EXPECT_EQ(CaseProblems(SampleCases(), Case), std::vector<std::string>{}) << "case " << Case;
}

TEST(Cases, TheCheckerRefusesBrokenTables)
{
    TCaseTables Touching = SampleCases();
    // The last Destroyer moved from (9,8) to (10,7), just below the Battleship at (8..10,6), with
    // the totals moved along so that only the touching is wrong.
    Touching.CaseSolutions[0][9] = {10, 7, pkNone};
    Touching.CaseRowTotals[0] = TLineCounts({5, 1, 1, 2, 0, 3, 1, 4, 1, 2});
    Touching.CaseColTotals[0] = TLineCounts({2, 4, 2, 3, 2, 0, 1, 1, 3, 2});
    EXPECT_EQ(CaseProblems(Touching, 0), std::vector<std::string>{"entries 2 and 9 touch"});

    TCaseTables WrongGiven = SampleCases();
    WrongGiven.CaseGivens[1][1].Kind = pkHLast;
    EXPECT_EQ(CaseProblems(WrongGiven, 1),
              std::vector<std::string>{"given at 2,6 is not covered by a part of its kind"});
}

TEST(Cases, LoadCaseZeroBuildsItsStartingPosition)
{
    TPuzzle Puzzle;
    Puzzle.SetShowMeCount(5);
    Puzzle.LoadCase(0);
    const TPuzzleState& S = Puzzle.State();
    EXPECT_EQ(S.CaseName, "Puzzle 202");
    EXPECT_EQ(Puzzle.Cell(1, 3), "?VF");
    EXPECT_EQ(Puzzle.Cell(9, 6), "??S");
    EXPECT_EQ(Puzzle.Cell(1, 0), "2/1");
    EXPECT_EQ(Puzzle.Cell(6, 0), "0/0");
    EXPECT_EQ(Puzzle.Cell(0, 3), "1/1");
    EXPECT_EQ(Puzzle.Cell(0, 6), "3/1");
    EXPECT_EQ(Puzzle.Cell(0, 0), "");
    EXPECT_EQ(S.ShowMeCount, 0);
    EXPECT_EQ(S.Givens.size(), 3u);
    EXPECT_EQ(S.Givens[2], (TPlacement{0, 0, pkNone}));  // the blank slot writes and counts nothing
    for (int k = 1; k <= BoardSize; ++k) {
        EXPECT_EQ(S.ColPlaced[k], k == 1 || k == 9 ? 1 : 0) << "column " << k;
        EXPECT_EQ(S.RowPlaced[k], k == 3 || k == 6 ? 1 : 0) << "row " << k;
    }

    ASSERT_EQ(S.Ships.size(), 4u);
    const char* Names[] = {"Carrier", "Battleship", "Cruiser", "Destroyer"};
    for (std::size_t i = 0; i < 4; ++i) {
        const TShiprec& Ship = S.Ships[i];
        EXPECT_EQ(Ship.Id, static_cast<char>('0' + i));
        EXPECT_EQ(Ship.Name, Names[i]);
        EXPECT_EQ(Ship.Size, static_cast<int>(4 - i));
        EXPECT_EQ(Ship.Total, static_cast<int>(i + 1));
        EXPECT_EQ(Ship.Available, Ship.Total);
        EXPECT_EQ(Ship.Solution.size(), i + 1);
    }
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
    EXPECT_EQ(Puzzle.Cell(0, 3), "6/0");
    EXPECT_EQ(test::CheckInvariants(Puzzle), "");
}

TEST(Cases, IsGivenAnswersForTheGivenSquaresOnlyAlsoWhileCovered)
{
    for (int Case = 0; Case < CaseCount; ++Case) {
        TPuzzle Puzzle;
        Puzzle.LoadCase(Case);
        ASSERT_EQ(test::ReplaySolution(Puzzle), std::vector<std::string>{});
        for (int c = 0; c < GridSize; ++c)
            for (int r = 0; r < GridSize; ++r) {
                const auto& G = SampleCases().CaseGivens[static_cast<std::size_t>(Case)];
                const bool Given = std::any_of(G.begin(), G.end(), [&](const TPlacement& P) {
                    return P.Col > 0 && P.Col == c && P.Row == r;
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
