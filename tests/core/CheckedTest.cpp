// Checked indexing and checked 32-bit addition: a bad index or an overflow throws and the whole
// position, listener included, is left exactly as it was.
#include "Support.h"

#include "game/Game.h"
#include "game/Playable.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace skerrow {
namespace {

// A position with a little of everything: case 0 with two ships placed.
TPuzzle PlayedPuzzle(int& Notifications)
{
    TPuzzle Puzzle;
    Puzzle.LoadCase(0);
    test::PlaceAsPlayer(Puzzle, 0, 2, 1, 'H');
    test::PlaceAsPlayer(Puzzle, 1, 8, 6, 'H');
    Puzzle.SetShowMeCount(2);
    Puzzle.SetListener({[&Notifications](int, int) { ++Notifications; },
                        [&Notifications] { ++Notifications; }});
    return Puzzle;
}

// Operation must throw Error and leave the position (after Setup) exactly as it was.
template <typename Error>
void ExpectRefused(const char* What, const std::function<void(TPuzzle&)>& Operation,
                   const std::function<void(TPuzzle&)>& Setup = {})
{
    int Notifications = 0;
    TPuzzle Puzzle = PlayedPuzzle(Notifications);
    if (Setup)
        Setup(Puzzle);
    Notifications = 0;
    const TPuzzleState Before = Puzzle.State();
    EXPECT_THROW(Operation(Puzzle), Error) << What;
    EXPECT_EQ(Puzzle.State(), Before) << What << " changed the position";
    EXPECT_EQ(Notifications, 0) << What << " told the listener";
}

TEST(Checked, AdjustCountsRefusesBadIndicesAndOverflows)
{
    using E = std::out_of_range;
    ExpectRefused<E>("column 0", [](TPuzzle& P) { P.AdjustCounts(0, 1, 1); });
    ExpectRefused<E>("column 11", [](TPuzzle& P) { P.AdjustCounts(11, 1, 1); });
    ExpectRefused<E>("row 0", [](TPuzzle& P) { P.AdjustCounts(1, 0, 1); });
    ExpectRefused<E>("row 11", [](TPuzzle& P) { P.AdjustCounts(1, 11, 0); });
    ExpectRefused<E>("column -1", [](TPuzzle& P) { P.AdjustCounts(-1, 5, -1); });
    using O = std::overflow_error;
    ExpectRefused<O>("column and row over", [](TPuzzle& P) { P.AdjustCounts(1, 3, INT_MAX); });
    // Column 6 (0 placed) could take the Delta; row 3 (one given) cannot, so column 6 must stay.
    ExpectRefused<O>("row over only", [](TPuzzle& P) { P.AdjustCounts(6, 3, INT_MAX); });
    // Row 6 brought to -7: column 3 (0 placed) could take INT_MIN, row 6 cannot.
    ExpectRefused<O>("row under only", [](TPuzzle& P) { P.AdjustCounts(3, 6, INT_MIN); },
                     [](TPuzzle& P) { P.AdjustCounts(4, 6, -10); });
    // Column 1 holds 1: over in the column, while row 2 (0 placed) could take it.
    ExpectRefused<O>("column over only", [](TPuzzle& P) { P.AdjustCounts(1, 2, INT_MAX); });
}

TEST(Checked, AdjustAvailableRefusesBadIndicesAndOverflows)
{
    ExpectRefused<std::out_of_range>("class -1", [](TPuzzle& P) { P.AdjustAvailable(-1, 1); });
    ExpectRefused<std::out_of_range>("class 4", [](TPuzzle& P) { P.AdjustAvailable(4, 0); });
    ExpectRefused<std::overflow_error>("over", [](TPuzzle& P) { P.AdjustAvailable(3, INT_MAX); });
    ExpectRefused<std::overflow_error>("under", [](TPuzzle& P) { P.AdjustAvailable(0, INT_MIN); },
                                       [](TPuzzle& P) { P.AdjustAvailable(0, -1); });

    TPuzzle Unloaded;  // an empty fleet table has no index at all
    EXPECT_THROW(Unloaded.AdjustAvailable(0, 0), std::out_of_range);
}

TEST(Checked, LoadCaseRefusesAnUnknownCaseBeforeAnythingChanges)
{
    ExpectRefused<std::out_of_range>("case 2", [](TPuzzle& P) { P.LoadCase(2); });
    ExpectRefused<std::out_of_range>("case -1", [](TPuzzle& P) { P.LoadCase(-1); });
    ExpectRefused<std::out_of_range>("case INT_MIN", [](TPuzzle& P) { P.LoadCase(INT_MIN); });
}

// The puzzle takes a board of any size; the game refuses what its view cannot show, and leaves
// everything as it was.
TEST(Checked, LoadRefusesAPuzzleTheBoardCannotPlayBeforeAnythingChanges)
{
    TPuzzleData Small = SampleCases()[1]->Data();
    Small.Width = 9;
    Small.ColTotals.pop_back();
    Small.ColTotals[0] += 1;
    Small.Solution.clear();
    TGame Game(TCaseList{SampleCases()[0], MakePuzzle(Small)});
    Game.CannotShow = test::OnlyTenByTen;
    Game.LoadCase(0);
    ASSERT_TRUE(Game.Apply(TMove::Place(3, 1, 1, 'H')));
    const TPuzzleState Before = Game.Puzzle().State();
    EXPECT_THROW(Game.LoadCase(1), TBadPuzzle);
    EXPECT_EQ(Game.Puzzle().State(), Before);
    EXPECT_EQ(Game.Puzzle().Definition(), SampleCases()[0]);

    TPuzzle Puzzle(Game.Puzzle());
    EXPECT_THROW(Puzzle.Load(nullptr), TBadPuzzle);
    EXPECT_EQ(Puzzle.State(), Before);
    Puzzle.LoadCase(1);
    EXPECT_EQ(Puzzle.Width(), 9);
    EXPECT_EQ(Puzzle.Height(), 10);
}

// On a board of 8 x 12 every index is checked against its own lines: columns 1-8, rows 1-12.
TEST(Checked, ABoardOfAnotherSizeChecksItsOwnBounds)
{
    TPuzzle Tall(test::OtherSizeCases());
    Tall.LoadCase(2);
    ASSERT_EQ(Tall.Width(), 8);
    const TPuzzleState Before = Tall.State();
    using E = std::out_of_range;
    const std::pair<const char*, std::function<void(TPuzzle&)>> Refused[] = {
        {"column 9", [](TPuzzle& P) { P.AdjustCounts(9, 1, 1); }},
        {"row 13", [](TPuzzle& P) { P.AdjustCounts(1, 13, 1); }},
        {"text of column 9", [](TPuzzle& P) { (void)P.Cell(9, 0); }},
        {"text of row 13", [](TPuzzle& P) { (void)P.Cell(0, 13); }},
        {"neighbours of (9,1)", [](TPuzzle& P) { (void)P.HasBlockingNeighbor(9, 1); }},
        {"Carrier H from (6,1)", [](TPuzzle& P) { P.PlaceShip(6, 1, P.Ships()[0], 'H'); }},
        {"Carrier V from (1,10)", [](TPuzzle& P) { P.PlaceShip(1, 10, P.Ships()[0], 'V'); }},
        {"Destroyer at (9,12)", [](TPuzzle& P) { P.PlaceShip(9, 12, P.Ships()[3], 'V'); }},
    };
    for (const auto& [What, Operation] : Refused) {
        TPuzzle Puzzle = Tall;
        EXPECT_THROW(Operation(Puzzle), E) << What;
        EXPECT_EQ(Puzzle.State(), Before) << What;
    }
    // The last lines themselves are on the board.
    TPuzzle Puzzle = Tall;
    Puzzle.PlaceShip(5, 1, Puzzle.Ships()[0], 'H');
    Puzzle.PlaceShip(1, 9, Puzzle.Ships()[0], 'V');
    EXPECT_EQ(Puzzle.Cell(8, 1), "0HL");
    EXPECT_EQ(Puzzle.Cell(1, 12), "0VL");
    EXPECT_EQ(Puzzle.Cell(0, 12), "2/1");  // the "<>" drawn in row 12 makes its total
}

TEST(Checked, PlaceShipRefusesAShipLeavingTheBoardBeforeWritingAny)
{
    using E = std::out_of_range;
    ExpectRefused<E>("Carrier H from (8,2)", [](TPuzzle& P) { P.PlaceShip(8, 2, P.Ships()[0], 'H'); });
    ExpectRefused<E>("Carrier V from (4,8)", [](TPuzzle& P) { P.PlaceShip(4, 8, P.Ships()[0], 'V'); });
    ExpectRefused<E>("Cruiser ? from (4,10)", [](TPuzzle& P) { P.PlaceShip(4, 10, P.Ships()[2], '?'); });
    ExpectRefused<E>("Destroyer at (0,4)", [](TPuzzle& P) { P.PlaceShip(0, 4, P.Ships()[3], 'H'); });
    ExpectRefused<E>("Destroyer at (-1,-1)", [](TPuzzle& P) { P.PlaceShip(-1, -1, P.Ships()[3], 'H'); });
    ExpectRefused<E>("Destroyer at (11,1)", [](TPuzzle& P) { P.PlaceShip(11, 1, P.Ships()[3], 'V'); });
}

TEST(Checked, PlaceShipRefusesACountOverflowBeforeWritingAny)
{
    // Row 4 brought to INT_MAX (through column 6): columns 8 and 9 can take one more each, row 4
    // cannot take two, and the Cruiser's first square must stay as it was.
    ExpectRefused<std::overflow_error>("row 4 at the limit",
                                       [](TPuzzle& P) { P.PlaceShip(8, 4, P.Ships()[2], 'H'); },
                                       [](TPuzzle& P) { P.AdjustCounts(6, 4, INT_MAX); });
    // Column 10 at the limit: the vertical Cruiser cannot be counted in it.
    ExpectRefused<std::overflow_error>("column 10 at the limit",
                                       [](TPuzzle& P) { P.PlaceShip(10, 8, P.Ships()[2], 'V'); },
                                       [](TPuzzle& P) { P.AdjustCounts(10, 2, INT_MAX - 1); });
}

TEST(Checked, TheOtherCellsAreCheckedToo)
{
    const TPuzzle Puzzle;
    EXPECT_THROW(Puzzle.Cell(11, 0), std::out_of_range);
    EXPECT_THROW(Puzzle.Cell(0, -1), std::out_of_range);
    EXPECT_THROW(Puzzle.HasBlockingNeighbor(0, 5), std::out_of_range);
    EXPECT_THROW(Puzzle.HasBlockingNeighbor(5, 11), std::out_of_range);
}

} // namespace
} // namespace skerrow
