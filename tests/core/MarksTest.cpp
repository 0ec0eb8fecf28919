// The unavailable marks, as whole-board maps: '.' open, 'X' unavailable, a part's letter
// (lower case for a given that no ship covers).
#include "Support.h"

#include <gtest/gtest.h>

namespace skerrow {
namespace {

using test::MarksMap;
using test::PlaceAsPlayer;

// Rows 3, 5 and 7 and column 6 are full; the given "?VF" at (1,3) closes (1,2) above it and its
// diagonals (2,2), (2,4), and leaves (1,4) open below it; the given "??S" at (9,6) leaves all four
// of its sides open.
constexpr const char* Case0Map =
    ".....X....\n"
    "XX...X....\n"
    "fXXXXXXXXX\n"
    ".X...X....\n"
    "XXXXXXXXXX\n"
    ".....X..s.\n"
    "XXXXXXXXXX\n"
    ".....X....\n"
    ".....X....\n"
    ".....X....\n";

// Column 2 and rows 2, 4 and 9 are full; each given end leaves open just the square its ship must
// run into: (8,3), (3,6) and (3,10).
constexpr const char* Case1Map =
    ".X....XXX.\n"
    "XXXXXXXfXX\n"
    ".X....X.X.\n"
    "XXXXXXXXXX\n"
    "XXX.......\n"
    "Xf........\n"
    "XXX.......\n"
    ".XXX......\n"
    "XXfXXXXXXX\n"
    ".X.X......\n";

TEST(Marks, AfterLoadingCaseZero)
{
    TPuzzle Puzzle;
    Puzzle.LoadCase(0);
    EXPECT_EQ(MarksMap(Puzzle), Case0Map);
}

TEST(Marks, AfterLoadingCaseOne)
{
    TPuzzle Puzzle;
    Puzzle.LoadCase(1);
    EXPECT_EQ(MarksMap(Puzzle), Case1Map);
}

// "What one part marks around itself", for each given kind: an end leaves open only the
// square its ship must run into, "??S" leaves all four sides open, "??C" none.
TEST(Marks, EachKindOfGivenPartMarksItsOwnRing)
{
    TPuzzle Puzzle(test::AllKindsCases());
    Puzzle.LoadCase(0);
    EXPECT_EQ(MarksMap(Puzzle),
              "..........\n"
              ".XXX......\n"
              ".Xf.......\n"  // "?HF": open to the right
              ".XXX......\n"
              "..........\n"
              "......XXX.\n"
              ".......lX.\n"  // "?HL": open to the left
              "...XXXXXX.\n"
              "...XfX....\n"  // "?VF": open below
              "...X.X....\n");
    Puzzle.LoadCase(1);
    EXPECT_EQ(MarksMap(Puzzle),
              "..........\n"
              ".X.X.X.X..\n"
              ".XlX..s...\n"  // "?VL": open above; "??S": open on all four sides
              ".XXX.X.X..\n"
              "..........\n"
              "..........\n"
              "...XXX....\n"
              "...XcX....\n"  // "??C": closed all round
              "...XXX....\n"
              "..........\n");
}

// Given water is never rewritten and blocks nothing; a given part of unknown kind counts as placed,
// closes its diagonals and leaves its four sides open (it may be any part), and comes back as
// itself when the ship that covers it goes.
TEST(Marks, GivenWaterAndAPartOfUnknownKind)
{
    TPuzzle Puzzle(TCaseList{test::WithGivens(SampleCases()[0], {{4, 4, pkWater}, {4, 8, pkShipPart}})});
    Puzzle.LoadCase(0);
    const char* Loaded =
        ".....X....\n"
        "XX...X....\n"
        "fXXXXXXXXX\n"
        ".X.~.X....\n"
        "XXXXXXXXXX\n"
        ".....X..s.\n"
        "XXXXXXXXXX\n"
        "...p.X....\n"
        "..X.XX....\n"
        ".....X....\n";
    EXPECT_EQ(MarksMap(Puzzle), Loaded);
    EXPECT_EQ(Puzzle.Cell(0, 8), "5/1");
    EXPECT_EQ(Puzzle.Cell(4, 0), "3/1");
    EXPECT_EQ(Puzzle.Cell(0, 4), "2/0") << "water is no part";

    PlaceAsPlayer(Puzzle, 3, 4, 8, 'H');  // a Destroyer on the part
    EXPECT_EQ(Puzzle.Cell(0, 8), "5/1") << "the given was counted at load";
    EXPECT_EQ(MarksMap(Puzzle),
              ".....X....\n"
              "XX...X....\n"
              "fXXXXXXXXX\n"
              ".X.~.X....\n"
              "XXXXXXXXXX\n"
              ".....X..s.\n"
              "XXXXXXXXXX\n"
              "..XCXX....\n"
              "..XXXX....\n"
              ".....X....\n");
    ASSERT_TRUE(Puzzle.RemoveShipAt(4, 8));
    EXPECT_EQ(Puzzle.Cell(4, 8), "??P");
    EXPECT_EQ(MarksMap(Puzzle), Loaded);
    EXPECT_EQ(test::CheckInvariants(Puzzle), "");
}

TEST(Marks, AOneSquareShipClosesEverySquareAroundIt)
{
    const char* Expected =
        ".....X....\n"
        "XX...X....\n"
        "fXXXXXXXXX\n"
        ".X...X....\n"
        "XXXXXXXXXX\n"
        ".....X..s.\n"
        "XXXXXXXXXX\n"
        "..XCXX....\n"
        "..XXXX....\n"
        ".....X....\n";
    for (char Dir : {'H', 'V'}) {
        TPuzzle Puzzle;
        Puzzle.LoadCase(0);
        PlaceAsPlayer(Puzzle, 3, 4, 8, Dir);
        EXPECT_EQ(Puzzle.Cell(4, 8), std::string("3") + Dir + "C");
        EXPECT_EQ(MarksMap(Puzzle), Expected) << "orientation " << Dir;
    }
}

TEST(Marks, AFullRowClosesAndOpensAgainWhenTheShipGoes)
{
    TPuzzle Puzzle;
    Puzzle.LoadCase(1);
    PlaceAsPlayer(Puzzle, 1, 2, 6, 'H');  // a Battleship from the given "?HF"
    EXPECT_EQ(Puzzle.Cell(0, 6), "3/3");
    EXPECT_EQ(MarksMap(Puzzle),
              ".X....XXX.\n"
              "XXXXXXXfXX\n"
              ".X....X.X.\n"
              "XXXXXXXXXX\n"
              "XXXXX.....\n"
              "XFSLXXXXXX\n"
              "XXXXX.....\n"
              ".XXX......\n"
              "XXfXXXXXXX\n"
              ".X.X......\n");

    ASSERT_TRUE(Puzzle.RemoveShipAt(3, 6));
    EXPECT_EQ(Puzzle.Cell(2, 6), "?HF");
    EXPECT_EQ(Puzzle.Cell(0, 6), "3/1");
    EXPECT_EQ(MarksMap(Puzzle), Case1Map);  // (3,6)-(10,6) open again, (1,6) still closed
}

TEST(Marks, AnOverFullLineIsClosedLikeAFullOne)
{
    TPuzzle Puzzle;
    Puzzle.LoadCase(1);
    PlaceAsPlayer(Puzzle, 0, 2, 6, 'H');  // a Carrier: row 6 then counts 4 of 3
    EXPECT_EQ(Puzzle.Cell(0, 6), "3/4");
    EXPECT_EQ(MarksMap(Puzzle).substr(5 * 11, 11), "XFSSLXXXXX\n");
}

TEST(Marks, MarkingTwiceChangesNothing)
{
    TPuzzle Puzzle;
    Puzzle.LoadCase(0);
    PlaceAsPlayer(Puzzle, 1, 8, 6, 'H');
    const TPuzzleState Before = Puzzle.State();
    Puzzle.MarkUnavailable();
    EXPECT_EQ(Puzzle.State(), Before);
}

} // namespace
} // namespace skerrow
