// The rules on boards of other sizes, as whole-board maps ('.' open, 'X' unavailable, '~' water, a
// part's letter, lower case for a given no ship covers): the 6 x 6 "Six", the 15 x 15 "Fifteen"
// with its two 5-square ships and a column and a row whose totals are not told, and the 8 x 12
// "Tall" (Support.cpp draws all three).
#include "Support.h"

#include "game/Move.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skerrow {
namespace {

enum { Six, Fifteen, Tall };

TPuzzle Loaded(int Case)
{
    TPuzzle Puzzle(test::OtherSizeCases());
    Puzzle.LoadCase(Case);
    return Puzzle;
}

struct TMarksRow {
    const char* Name;
    int Case;
    std::vector<TMove> Moves;  // placements and removals, made as the player makes them
    std::string Map;
};

std::ostream& operator<<(std::ostream& Out, const TMarksRow& Row) { return Out << Row.Name; }

class MarksOnOtherBoards : public testing::TestWithParam<TMarksRow> {};

TEST_P(MarksOnOtherBoards, AfterTheMoves)
{
    const TMarksRow& Row = GetParam();
    TPuzzle Puzzle = Loaded(Row.Case);
    for (const TMove& Move : Row.Moves)
        ASSERT_TRUE(Perform(Puzzle, Move)) << "move at (" << Move.Col << "," << Move.Row << ")";
    EXPECT_EQ(test::MarksMap(Puzzle), Row.Map);
    EXPECT_EQ(test::CheckInvariants(Puzzle), "");
}

// Fifteen from row 7 down, which none of the moves below changes.
const std::string FifteenBelowRow6 =
    ".......s.......\n"
    "......X.X......\n"
    "...............\n"
    "...............\n"
    "XXXXXXXXXXXXXXX\n"
    "fXXXXXXcXXXXXXX\n"
    ".X....XXX......\n"
    "...............\n"
    "XXXXXXXXXXXXXX~\n";

// Six: column 5 and row 2 hold no part; the given west end at (3,3) leaves only (4,3) open. Row 1
// and column 3 complete with the Battleship and the Destroyer, and column 3 opens again when the
// Battleship goes. Fifteen: rows 11 and 15 hold no part, and row 12 holds just its two givens, the
// north end at (1,12) and the one-square ship at (8,12); the east end at (5,1) leaves (4,1) open,
// the middle at (8,7) and the part of unknown kind at (7,3) close only their diagonals. Row 2
// completes with the Dreadnought down column 7; column 7, whose total is not told, never does.
INSTANTIATE_TEST_SUITE_P(Rules, MarksOnOtherBoards, testing::Values(
    TMarksRow{"SixLoaded", Six, {},
              "....X.\n"
              "XXXX~X\n"
              ".Xf.X.\n"
              ".XXXX.\n"
              "....X.\n"
              "....X.\n"},
    TMarksRow{"SixRowOneComplete", Six, {TMove::Place(0, 1, 1, 'H'), TMove::Place(2, 6, 1, 'H')},
              "FSLXXC\n"
              "XXXX~X\n"
              ".Xf.X.\n"
              ".XXXX.\n"
              "..X.X.\n"
              "..X.X.\n"},
    TMarksRow{"SixOpensAgainWhenTheShipGoes", Six,
              {TMove::Place(0, 1, 1, 'H'), TMove::Place(2, 6, 1, 'H'), TMove::Remove(2, 1)},
              "....XC\n"
              "XXXX~X\n"
              ".Xf.X.\n"
              ".XXXX.\n"
              "....X.\n"
              "....X.\n"},
    TMarksRow{"FifteenLoaded", Fifteen, {},
              std::string("....lX.........\n"
                          "...XXX.X.......\n"
                          "......p........\n"
                          ".....X.X.......\n"
                          "...............\n"
                          "......X.X......\n")
              + FifteenBelowRow6},
    TMarksRow{"FifteenBothFiveSquareShips", Fifteen, {TMove::Place(0, 1, 1, 'H'), TMove::Place(0, 7, 1, 'V')},
              std::string("FSSSLXFX.......\n"
                          "XXXXXXSXXXXXXXX\n"
                          ".....XSX.......\n"
                          ".....XSX.......\n"
                          ".....XLX.......\n"
                          ".....XXXX......\n")
              + FifteenBelowRow6},
    TMarksRow{"FifteenTheUnknownPartComesBack", Fifteen,
              {TMove::Place(0, 1, 1, 'H'), TMove::Place(0, 7, 1, 'V'), TMove::Remove(7, 3)},
              std::string("FSSSLX.........\n"
                          "XXXXXX.X.......\n"
                          "......p........\n"
                          ".....X.X.......\n"
                          "...............\n"
                          "......X.X......\n")
              + FifteenBelowRow6}),
    [](const testing::TestParamInfo<TMarksRow>& Info) { return std::string(Info.param.Name); });

// A line whose total is not told shows "?" and what it holds, is never complete, and never closes.
TEST(UnknownTotals, HeadersCountPartsAndTheLineNeverCloses)
{
    TPuzzle Puzzle = Loaded(Fifteen);
    EXPECT_EQ(Puzzle.Cell(7, 0), "?/1");  // the part of unknown kind at (7,3) is counted
    EXPECT_EQ(Puzzle.Cell(0, 3), "?/1");
    EXPECT_EQ(Puzzle.Cell(0, 12), "2/2");
    EXPECT_EQ(LineState(UnknownTotal, 0), TLineState::Open);
    EXPECT_EQ(LineState(UnknownTotal, 15), TLineState::Open);
    for (const TMove& Move : {TMove::Place(0, 7, 1, 'V'), TMove::Place(1, 1, 3, 'H'), TMove::Place(2, 9, 3, 'H')})
        ASSERT_TRUE(Perform(Puzzle, Move));
    EXPECT_EQ(Puzzle.Cell(7, 0), "?/5");
    EXPECT_EQ(Puzzle.Cell(0, 3), "?/8");
    EXPECT_EQ(Puzzle.Cell(7, 7), "") << "column 7 holds five parts and still takes more";
    EXPECT_EQ(Puzzle.Cell(13, 3), "") << "row 3 holds eight parts and still takes more";
    EXPECT_EQ(Puzzle.Cell(5, 3), "X") << "beside the Carrier's east end";
    EXPECT_EQ(Puzzle.Cell(12, 3), "X") << "beside the Battleship's east end";
    EXPECT_FALSE(Puzzle.IsSolved());
}

struct TCanPlaceRow {
    const char* Name;
    int Case;
    int Col, Row;
    int Class;
    char Dir;
    bool Expected;
};

std::ostream& operator<<(std::ostream& Out, const TCanPlaceRow& Row) { return Out << Row.Name; }

class CanPlaceOnOtherBoards : public testing::TestWithParam<TCanPlaceRow> {};

TEST_P(CanPlaceOnOtherBoards, Answers)
{
    const TCanPlaceRow& Row = GetParam();
    const TPuzzle Puzzle = Loaded(Row.Case);
    const TShiprec& Ship = Puzzle.Ships().at(static_cast<std::size_t>(Row.Class));
    EXPECT_EQ(Puzzle.CanPlace(Row.Col, Row.Row, Ship, Row.Dir), Row.Expected);
    EXPECT_EQ(test::ExpectedCanPlace(Puzzle, Row.Col, Row.Row, Row.Class, Row.Dir), Row.Expected)
        << "the table the walks check against disagrees";
}

// Fifteen's classes: 0 the two Dreadnoughts (5 squares), 1 Carriers (4), 2 Battleships (3),
// 3 Cruisers (2), 4 Destroyers (1). Six's: 0 a Battleship, 1 Cruisers, 2 Destroyers.
INSTANTIATE_TEST_SUITE_P(Rules, CanPlaceOnOtherBoards, testing::Values(
    TCanPlaceRow{"DreadnoughtH_1_1_EndsOnTheGivenEastEnd", Fifteen, 1, 1, 0, 'H', true},
    TCanPlaceRow{"DreadnoughtH_2_1_PutsAMiddleOnTheGivenEnd", Fifteen, 2, 1, 0, 'H', false},
    TCanPlaceRow{"DreadnoughtH_11_1_EndsInColumn15", Fifteen, 11, 1, 0, 'H', true},
    TCanPlaceRow{"DreadnoughtH_12_1_RunsOffTheBoard", Fifteen, 12, 1, 0, 'H', false},
    TCanPlaceRow{"DreadnoughtV_15_1_DownTheLastColumn", Fifteen, 15, 1, 0, 'V', true},
    TCanPlaceRow{"DreadnoughtV_7_1_OverTheUnknownPart", Fifteen, 7, 1, 0, 'V', true},
    TCanPlaceRow{"DreadnoughtV_7_3_EndsOnACross", Fifteen, 7, 3, 0, 'V', false},
    TCanPlaceRow{"DreadnoughtV_9_9_CrossesAnEmptyRow", Fifteen, 9, 9, 0, 'V', false},
    TCanPlaceRow{"DreadnoughtV_14_8_CrossesRow11", Fifteen, 14, 8, 0, 'V', false},
    TCanPlaceRow{"CarrierH_1_3_AlongTheRowNotTold", Fifteen, 1, 3, 1, 'H', true},
    TCanPlaceRow{"BattleshipH_13_1_EndsInColumn15", Fifteen, 13, 1, 2, 'H', true},
    TCanPlaceRow{"BattleshipH_14_1_RunsOffTheBoard", Fifteen, 14, 1, 2, 'H', false},
    TCanPlaceRow{"Destroyer_OnTheUnknownPart", Fifteen, 7, 3, 4, 'H', true},
    TCanPlaceRow{"Destroyer_BelowTheGivenNorthEnd", Fifteen, 1, 13, 4, 'H', false},
    TCanPlaceRow{"BattleshipV_6_4_EndsInRow6", Six, 6, 4, 0, 'V', true},
    TCanPlaceRow{"BattleshipV_6_5_RunsOffTheBoard", Six, 6, 5, 0, 'V', false},
    TCanPlaceRow{"BattleshipH_4_1_CrossesAnEmptyColumn", Six, 4, 1, 0, 'H', false},
    TCanPlaceRow{"CruiserH_OnTheGivenWestEnd", Six, 3, 3, 1, 'H', true},
    TCanPlaceRow{"CruiserV_OnTheGivenWestEnd", Six, 3, 3, 1, 'V', false},
    TCanPlaceRow{"Destroyer_BesideTheGivenWestEnd", Six, 4, 3, 2, 'H', false},
    TCanPlaceRow{"Destroyer_7_1_OffTheBoard", Six, 7, 1, 2, 'H', false},
    TCanPlaceRow{"Destroyer_6_6_InTheCorner", Six, 6, 6, 2, 'H', true}),
    [](const testing::TestParamInfo<TCanPlaceRow>& Info) { return std::string(Info.param.Name); });

// The ship menu's offers at the edges of the 8 x 12 board, whose columns end at 8 and rows at 12:
// each class from the longest, right then down. Tall's classes: 0 a Carrier, 1 Battleships,
// 2 Cruisers, 3 Destroyers; rows 2, 6 and 8 hold no part, and row 10 just the given at (1,10).
TEST(Offers, AtTheEdgesOfANonSquareBoard)
{
    const TPuzzle Puzzle = Loaded(Tall);
    const std::pair<std::pair<int, int>, const char*> Rows[] = {
        {{8, 1}, "3H"},              // down would cross row 2
        {{8, 9}, "3H"},              // row 10 is complete with its given part: nothing runs down
        {{8, 11}, "2V 3H"},          // down to row 12 only the Cruiser fits, and nothing runs right
        {{1, 12}, "0H 1H 2H 3H"},    // right along the last row, never down
        {{5, 12}, "0H 1H 2H 3H"},    // the Carrier ends in column 8
        {{6, 12}, "1H 2H 3H"},       // the Carrier would leave the board
        {{8, 12}, "3H"},             // the corner
        {{9, 12}, ""},               // off the board
    };
    for (const auto& [Square, Expected] : Rows) {
        std::string Offered;
        for (const TMove& Offer : Offers(Puzzle, Square.first, Square.second))
            Offered += (Offered.empty() ? "" : " ") + std::to_string(Offer.ShipIndex) + Offer.Dir;
        EXPECT_EQ(Offered, Expected) << SquareName(Square.first, Square.second);
    }
}

// Every class of every fleet is named from one table, longest first.
TEST(Fleets, OneClassPerLengthLongestFirst)
{
    const std::pair<int, const char*> Fleets[] = {
        {Six, "Battleship 1, Cruiser 3, Destroyer 3"},
        {Fifteen, "Dreadnought 2, Carrier 3, Battleship 3, Cruiser 3, Destroyer 5"},
        {Tall, "Carrier 1, Battleship 3, Cruiser 4, Destroyer 4"},
    };
    for (const auto& [Case, Expected] : Fleets) {
        std::string Classes;
        int Index = 0;
        const TPuzzle Puzzle = Loaded(Case);
        for (const TShiprec& Ship : Puzzle.Ships()) {
            Classes += (Classes.empty() ? "" : ", ") + Ship.Name + ' ' + std::to_string(Ship.Total);
            EXPECT_EQ(Ship.Id, '0' + Index++);
        }
        EXPECT_EQ(Classes, Expected);
    }
}

} // namespace
} // namespace skerrow
