// Taking a ship off again (the body of BoardGridDblClick), with the mends: a covered given
// gets its own code back, and nothing off the squares or without a front is touched.
#include "Support.h"

#include <gtest/gtest.h>

#include <climits>

namespace skerrow {
namespace {

using test::PlaceAsPlayer;

// Every ship of both stored solutions covers ships of every size in both orientations, and all
// five given parts of the two cases.
TEST(Removal, EveryStoredShipFromEachOfItsSquaresBringsTheLoadBack)
{
    for (int Case = 0; Case < CaseCount; ++Case) {
        TPuzzle Fresh;
        Fresh.LoadCase(Case);
        for (int i = 0; i < 4; ++i) {
            const TShiprec& Ship = Fresh.Ships()[static_cast<std::size_t>(i)];
            for (const TPlacement& P : Ship.Solution) {
                const char Dir = test::SolutionDir(P.Kind);
                TPuzzle Placed = Fresh;
                ASSERT_TRUE(Placed.CanPlace(P.Col, P.Row, Ship, Dir));
                PlaceAsPlayer(Placed, i, P.Col, P.Row, Dir);
                for (int k = 0; k < Ship.Size; ++k) {
                    const int c = Dir == 'H' ? P.Col + k : P.Col;
                    const int r = Dir == 'H' ? P.Row : P.Row + k;
                    TPuzzle Removed = Placed;
                    EXPECT_TRUE(Removed.RemoveShipAt(c, r));
                    EXPECT_EQ(Removed.State(), Fresh.State())
                        << "case " << Case << ": " << Ship.Name << " from (" << P.Col << "," << P.Row
                        << ") dir " << Dir << ", removed at (" << c << "," << r << ")";
                }
            }
        }
    }
}

TEST(Removal, AGivenMiddleComesBackAsItsOwnCode)
{
    TPuzzle Puzzle;
    Puzzle.LoadCase(0);
    const TPuzzleState Fresh = Puzzle.State();
    PlaceAsPlayer(Puzzle, 1, 8, 6, 'H');
    EXPECT_EQ(Puzzle.Cell(9, 6), "1HS");
    EXPECT_EQ(Puzzle.Cell(0, 6), "3/3");  // (8,6) and (10,6) counted; the given once, at load
    ASSERT_TRUE(Puzzle.RemoveShipAt(10, 6));
    EXPECT_EQ(Puzzle.Cell(9, 6), "??S");  // not "?HS", the removed ship's letters
    EXPECT_EQ(Puzzle.State(), Fresh);
}

TEST(Removal, AGivenFrontStaysCountedAndTheRestIsUncounted)
{
    TPuzzle Puzzle;
    Puzzle.LoadCase(0);
    PlaceAsPlayer(Puzzle, 2, 1, 3, 'V');
    EXPECT_EQ(Puzzle.Cell(1, 3), "2VF");
    EXPECT_EQ(Puzzle.Cell(1, 4), "2VL");
    EXPECT_EQ(Puzzle.Cell(1, 0), "2/2");
    EXPECT_EQ(Puzzle.Ships()[2].Available, 2);
    ASSERT_TRUE(Puzzle.RemoveShipAt(1, 3));
    EXPECT_EQ(Puzzle.Cell(1, 3), "?VF");
    EXPECT_EQ(Puzzle.Cell(1, 4), "");
    EXPECT_EQ(Puzzle.Cell(1, 0), "2/1");
    EXPECT_EQ(Puzzle.Cell(0, 3), "1/1");
    EXPECT_EQ(Puzzle.Cell(0, 4), "2/0");
    EXPECT_EQ(Puzzle.Ships()[2].Available, 3);
}

TEST(Removal, IgnoresEverythingButAPlacedShip)
{
    TPuzzle Puzzle;
    Puzzle.LoadCase(0);
    PlaceAsPlayer(Puzzle, 0, 2, 1, 'H');
    const TPuzzleState Before = Puzzle.State();
    const std::pair<int, int> Positions[] = {
        {1, 3},  {9, 6},  // given parts
        {1, 1},  {10, 10},  // open
        {1, 2},  {6, 6},  // unavailable
        {0, 0},  {0, 1},   {2, 0}, {0, 10},  // headers, some of them three characters long
        {-1, -1}, {11, 1}, {1, 11}, {11, 11}, {INT_MIN, 1}, {1, INT_MAX},  // off the grid
    };
    for (const auto& [c, r] : Positions) {
        EXPECT_FALSE(Puzzle.RemoveShipAt(c, r)) << "(" << c << "," << r << ")";
        EXPECT_EQ(Puzzle.State(), Before) << "(" << c << "," << r << ")";
    }
}

TEST(Removal, AFrontSearchThatMeetsNoFrontChangesNothing)
{
    // PlaceShip trusts its caller, so two overlapping ships can leave a row without a front:
    // (1,2) holds the vertical Battleship's middle, (2,2) the Cruiser's last square.
    TPuzzle Puzzle;
    Puzzle.LoadCase(0);
    Puzzle.PlaceShip(1, 2, Puzzle.Ships()[2], 'H');
    Puzzle.PlaceShip(1, 1, Puzzle.Ships()[1], 'V');
    ASSERT_EQ(Puzzle.Cell(1, 2), "1VS");
    ASSERT_EQ(Puzzle.Cell(2, 2), "2HL");
    const TPuzzleState Before = Puzzle.State();
    EXPECT_FALSE(Puzzle.RemoveShipAt(2, 2));
    EXPECT_EQ(Puzzle.State(), Before);
}

TEST(Removal, AShipOutsideTheFleetOrTheBoardThrowsAndChangesNothing)
{
    TPuzzle Puzzle;
    Puzzle.LoadCase(0);
    TShiprec Stranger = Puzzle.Ships()[3];
    Stranger.Id = '7';  // no class 7 in the fleet table
    Puzzle.PlaceShip(1, 1, Stranger, 'H');
    TShiprec ShortCarrier = Puzzle.Ships()[0];
    ShortCarrier.Size = 1;  // a "Carrier" front at (9,10): four squares from there leave the board
    Puzzle.PlaceShip(9, 10, ShortCarrier, 'H');
    const TPuzzleState Before = Puzzle.State();
    EXPECT_THROW(Puzzle.RemoveShipAt(1, 1), std::out_of_range);
    EXPECT_EQ(Puzzle.State(), Before);
    EXPECT_THROW(Puzzle.RemoveShipAt(9, 10), std::out_of_range);
    EXPECT_EQ(Puzzle.State(), Before);
}

TEST(Removal, TheAvailableCountCannotOverflowHalfWay)
{
    TPuzzle Puzzle;
    Puzzle.LoadCase(0);
    PlaceAsPlayer(Puzzle, 3, 1, 1, 'H');
    Puzzle.AdjustAvailable(3, INT_MAX - Puzzle.Ships()[3].Available);
    const TPuzzleState Before = Puzzle.State();
    EXPECT_THROW(Puzzle.RemoveShipAt(1, 1), std::overflow_error);
    EXPECT_EQ(Puzzle.State(), Before);
}

} // namespace
} // namespace skerrow
