// The stored solutions replayed through the player's rules (the core of "Show me"), and the listener.
#include "Support.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace skerrow {
namespace {

TEST(Replay, EachStoredSolutionSolvesItsCase)
{
    for (int Case = 0; Case < CaseCount; ++Case) {
        TPuzzle Puzzle;
        Puzzle.LoadCase(Case);
        EXPECT_EQ(test::ReplaySolution(Puzzle), std::vector<std::string>{}) << "case " << Case;
        const TPuzzleState& S = Puzzle.State();
        for (int k = 1; k <= BoardSize; ++k) {
            EXPECT_EQ(S.ColPlaced[k], S.ColTotal[k]) << "case " << Case << " column " << k;
            EXPECT_EQ(S.RowPlaced[k], S.RowTotal[k]) << "case " << Case << " row " << k;
        }
        const std::string Map = test::MarksMap(Puzzle);
        EXPECT_EQ(Map.find_first_of(".fslc!"), std::string::npos)
            << "case " << Case << " has an open square or an uncovered given:\n" << Map;
        EXPECT_TRUE(Puzzle.AllShipsPlaced());
        EXPECT_TRUE(Puzzle.IsSolved()) << "case " << Case;
        EXPECT_EQ(test::CheckInvariants(Puzzle), "") << "case " << Case;
    }
}

TEST(Replay, OneSquareShipsOfTheSolutionAreWrittenVertical)
{
    TPuzzle Puzzle;
    Puzzle.LoadCase(0);
    ASSERT_EQ(test::ReplaySolution(Puzzle), std::vector<std::string>{});
    EXPECT_EQ(Puzzle.Cell(3, 4), "3VC");
    EXPECT_EQ(Puzzle.Cell(9, 6), "1HS");
    EXPECT_EQ(Puzzle.Cell(1, 3), "2VF");
}

TEST(Solved, NeedsEveryShipEveryLineAtItsTotalAndEveryGivenCovered)
{
    TPuzzle Puzzle;
    Puzzle.LoadCase(1);
    ASSERT_EQ(test::ReplaySolution(Puzzle), std::vector<std::string>{});
    ASSERT_TRUE(Puzzle.IsSolved());

    TPuzzle MissingShip = Puzzle;
    ASSERT_TRUE(MissingShip.RemoveShipAt(1, 1));
    EXPECT_FALSE(MissingShip.IsSolved());

    // All ships placed, but the lines off their totals: a Destroyer moved from (1,1) to (10,10).
    // A full fleet is not yet a solution, and earns no congratulation.
    TPuzzle Moved = MissingShip;
    Moved.PlaceShip(10, 10, Moved.Ships()[3], 'H');
    Moved.MarkUnavailable();
    Moved.AdjustAvailable(3, -1);
    EXPECT_TRUE(Moved.AllShipsPlaced());
    EXPECT_FALSE(Moved.IsSolved());

    // Lines right and fleet placed, but the given "?HF" at (2,6) left uncovered: the Cruiser that
    // covers it taken off and its count put back by hand.
    TPuzzle Uncovered = Puzzle;
    ASSERT_TRUE(Uncovered.RemoveShipAt(2, 6));
    Uncovered.AdjustCounts(3, 6, +1);
    Uncovered.AdjustAvailable(2, -1);
    EXPECT_FALSE(Uncovered.IsSolved());
}

// A listener that keeps its own copy of the cells from the notifications alone, as a view would.
struct TRecorder {
    explicit TRecorder(TPuzzle& Puzzle) : Puzzle(Puzzle), Seen(Puzzle.State().Cells)
    {
        Puzzle.SetListener({[this](int c, int r) {
                                EXPECT_NE(Seen[c][r], this->Puzzle.Cell(c, r))
                                    << "told of (" << c << "," << r << ") without a change";
                                Seen[c][r] = this->Puzzle.Cell(c, r);
                                ++Writes[{c, r}];
                            },
                            [this] { ++FleetChanges; }});
    }
    void Reset()
    {
        Writes.clear();
        FleetChanges = 0;
    }

    TPuzzle& Puzzle;
    TGridTexts Seen;
    std::map<std::pair<int, int>, int> Writes;
    int FleetChanges = 0;
};

TEST(Listener, IsToldOfEveryChangedCellAndOfTheFleet)
{
    TPuzzle Puzzle;
    TRecorder Recorder(Puzzle);

    Puzzle.LoadCase(0);
    EXPECT_EQ(Recorder.FleetChanges, 1);
    EXPECT_EQ(Recorder.Seen, Puzzle.State().Cells);

    // One placement: PlaceShip alone tells no fleet change.
    Recorder.Reset();
    Puzzle.PlaceShip(2, 8, Puzzle.Ships()[1], 'V');
    EXPECT_EQ(Recorder.FleetChanges, 0);
    EXPECT_EQ(Recorder.Writes.count({2, 8}) + Recorder.Writes.count({2, 9}) +
                  Recorder.Writes.count({2, 10}),
              3u);
    EXPECT_EQ(Recorder.Writes[std::make_pair(2, 0)], 3) << "column 2's header, once per counted square";

    // The marks: one notice per square whose mark changed, none for the rest.
    const TGridTexts Before = Puzzle.State().Cells;
    Recorder.Reset();
    Puzzle.MarkUnavailable();
    int Changed = 0;
    for (int c = 0; c < GridSize; ++c)
        for (int r = 0; r < GridSize; ++r) {
            const bool Differs = Before[c][r] != Puzzle.Cell(c, r);
            Changed += Differs;
            const auto Found = Recorder.Writes.find({c, r});
            const int Told = Found == Recorder.Writes.end() ? 0 : Found->second;
            EXPECT_EQ(Told, Differs ? 1 : 0) << "(" << c << "," << r << ")";
        }
    EXPECT_GT(Changed, 0);
    EXPECT_EQ(Recorder.FleetChanges, 0);

    Recorder.Reset();
    Puzzle.AdjustAvailable(1, -1);
    EXPECT_EQ(Recorder.FleetChanges, 1);
    EXPECT_TRUE(Recorder.Writes.empty());

    Recorder.Reset();
    ASSERT_TRUE(Puzzle.RemoveShipAt(2, 9));
    EXPECT_EQ(Recorder.FleetChanges, 1);
    EXPECT_EQ(Recorder.Seen, Puzzle.State().Cells);

    Recorder.Reset();
    EXPECT_EQ(test::ReplaySolution(Puzzle), std::vector<std::string>{});
    EXPECT_EQ(Recorder.FleetChanges, 10);
    EXPECT_EQ(Recorder.Seen, Puzzle.State().Cells);

    Recorder.Reset();
    Puzzle.LoadCase(1);
    EXPECT_EQ(Recorder.FleetChanges, 1);
    EXPECT_EQ(Recorder.Seen, Puzzle.State().Cells);

    // Nothing changed, nothing told.
    Recorder.Reset();
    Puzzle.MarkUnavailable();
    Puzzle.AdjustCounts(4, 4, 0);
    EXPECT_TRUE(Recorder.Writes.empty());
    EXPECT_EQ(Recorder.FleetChanges, 0);
}

// A scratch copy of the puzzle is the copy's own: changing it tells the original's listener
// nothing, and assigning a position keeps the listener of the object assigned to.
TEST(Listener, StaysWithTheObjectItWasSetOn)
{
    TPuzzle Puzzle;
    Puzzle.LoadCase(0);
    int Told = 0;
    Puzzle.SetListener({[&Told](int, int) { ++Told; }, [&Told] { ++Told; }});

    TPuzzle Scratch = Puzzle;
    test::PlaceAsPlayer(Scratch, 3, 10, 10, 'H');
    TPuzzle Assigned;
    Assigned = Scratch;
    Assigned.LoadCase(1);
    EXPECT_EQ(Told, 0);

    Puzzle = Scratch;  // the position comes over, the listener stays
    test::PlaceAsPlayer(Puzzle, 3, 1, 1, 'H');
    EXPECT_GT(Told, 0);
}

// The cases are the puzzle's own: a puzzle made from a temporary list still reads them.
TEST(Listener, APuzzleKeepsItsCasesAlive)
{
    TPuzzle Puzzle(TCaseList{test::WithGivens(SampleCases()[0], {{10, 10, pkWater}})});
    Puzzle.LoadCase(0);
    EXPECT_EQ(Puzzle.Cell(10, 10), "~");
    EXPECT_EQ(Puzzle.State().CaseName, "Puzzle 202");
}

TEST(Listener, EmptyCallbacksAreNotCalled)
{
    TPuzzle Puzzle;
    Puzzle.SetListener({});
    Puzzle.LoadCase(0);
    EXPECT_EQ(test::ReplaySolution(Puzzle), std::vector<std::string>{});
    int Fleet = 0;
    Puzzle.SetListener({nullptr, [&Fleet] { ++Fleet; }});
    Puzzle.LoadCase(1);
    EXPECT_EQ(Fleet, 1);
}

} // namespace
} // namespace skerrow
