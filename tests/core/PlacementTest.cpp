// The placement test as a table of named rows, plus two whole-board sweeps.
#include "Support.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace skerrow {
namespace {

// Starting positions for the table rows. A row holds just this name and MakePuzzle builds the
// position from it, so each row is asked on a board of its own and no row can disturb another. A
// new value needs a branch in MakePuzzle; without one it silently yields plain case 0.
enum class TSetup {
    Case0,
    Case1,
    Case0CarrierPlaced,     // the only Carrier lies at (2,1)-(5,1)
    Case1BattleshipPlaced,  // a Battleship from the given "?HF" at (2,6) to (4,6)
    Case0SingleGiven,       // case 0 with a given "??C" at (4,4) as well
    Case0WaterAndPart,      // case 0 with given water at (4,4) and a part of unknown kind at (4,8)
};

// Picks a case list, loads one case from it and then, for two of the setups, places a ship as a
// player would. The puzzle comes back by value, ready for CanPlace questions.
TPuzzle MakePuzzle(TSetup Setup)
{
    // Static, so the altered lists are built on the first call and shared by later ones. Just the
    // case at index 0 is altered; the second sample stays at index 1.
    static const TCaseList WithSingle{test::WithGivens(SampleCases()[0], {{4, 4, pkSingle}}),
                                      SampleCases()[1]};
    static const TCaseList WithWaterAndPart{
        test::WithGivens(SampleCases()[0], {{4, 4, pkWater}, {4, 8, pkShipPart}}), SampleCases()[1]};
    TPuzzle Puzzle(Setup == TSetup::Case0SingleGiven    ? WithSingle
                   : Setup == TSetup::Case0WaterAndPart ? WithWaterAndPart
                                                        : SampleCases());
    // The case must be loaded before a ship is placed, because a load starts the position afresh
    // and would wipe the ship out.
    const bool One = Setup == TSetup::Case1 || Setup == TSetup::Case1BattleshipPlaced;
    Puzzle.LoadCase(One ? 1 : 0);
    if (Setup == TSetup::Case0CarrierPlaced)
        test::PlaceAsPlayer(Puzzle, 0, 2, 1, 'H');
    if (Setup == TSetup::Case1BattleshipPlaced)
        test::PlaceAsPlayer(Puzzle, 1, 2, 6, 'H');
    return Puzzle;
}

// Lies outside the ship indexes 0 to 3, so it cannot be taken for a class. It also overrides the
// row's direction: a row with EveryClass and 'H' still asks all three directions.
constexpr int EveryClass = -1;  // every class, each with 'H', 'V' and '?'
// A wildcard for the table alone; the test expands it and CanPlace never receives it.
constexpr char EveryDir = '*';  // 'H', 'V' and '?' alike

// One row may stand for several questions that must all have the same answer: Expected applies to
// each class and direction that Class and Dir expand to. Col and Row count from 1 on the board, so
// 0 means a header and 11 is past the last line.
struct TCanPlaceRow {
    const char* Name;
    TSetup Setup;
    int Col, Row;
    int Class;  // 0 Carrier, 1 Battleship, 2 Cruiser, 3 Destroyer, or EveryClass
    char Dir;
    bool Expected;
};

// GoogleTest prints a parameter through this operator when a row fails; without it the report
// would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& Out, const TCanPlaceRow& Row) { return Out << Row.Name; }

class CanPlaceTable : public testing::TestWithParam<TCanPlaceRow> {};

// Expands the row into questions, asks them all on one const puzzle and then compares the whole
// state with the one taken before, since asking must not leave a trace.
TEST_P(CanPlaceTable, Answers)
{
    const TCanPlaceRow& Row = GetParam();
    const TPuzzle Puzzle = MakePuzzle(Row.Setup);
    const TPuzzleState Before = Puzzle.State();
    std::vector<std::pair<int, char>> Questions;
    // Examples: class 1 with 'H' gives one question, class 3 with EveryDir gives three, and
    // EveryClass gives 4 x 3 = 12.
    for (int i = 0; i < 4; ++i)
        for (char Dir : {'H', 'V', '?'})
            if ((Row.Class == EveryClass || Row.Class == i) &&
                (Row.Dir == EveryDir || Row.Class == EveryClass || Row.Dir == Dir))
                Questions.emplace_back(i, Dir);
    // A class or direction that matches nothing would leave the loop below empty and let the row
    // pass without asking anything.
    ASSERT_FALSE(Questions.empty());
    for (const auto& [Class, Dir] : Questions)
        EXPECT_EQ(Puzzle.CanPlace(Row.Col, Row.Row, Puzzle.Ships()[static_cast<std::size_t>(Class)], Dir),
                  Row.Expected)
            << Puzzle.Ships()[static_cast<std::size_t>(Class)].Name << " dir " << Dir << " at ("
            << Row.Col << "," << Row.Row << ")";
    EXPECT_EQ(Puzzle.State(), Before) << "CanPlace wrote something";
}

using S = TSetup;
// Lengths decide the edge rows: a Battleship has three squares, so from column 8 it ends in 10 and
// from column 9 it would need 11. On the given "?VF" at (1,3) a Cruiser ends on the open (1,4),
// while a Battleship would reach (1,5) in the full row 5. The names become test names, so they
// must be unique and hold only letters, digits and underscores, which is why -1 is spelled Minus1.
INSTANTIATE_TEST_SUITE_P(Rules, CanPlaceTable, testing::Values(
    // Board edge.
    TCanPlaceRow{"BattleshipH_8_1_EndsInColumn10", S::Case0, 8, 1, 1, 'H', true},
    TCanPlaceRow{"BattleshipH_9_1_RunsOffTheBoard", S::Case0, 9, 1, 1, 'H', false},
    TCanPlaceRow{"BattleshipV_1_8_EndsInRow10", S::Case0, 1, 8, 1, 'V', true},
    TCanPlaceRow{"BattleshipV_1_9_RunsOffTheBoard", S::Case0, 1, 9, 1, 'V', false},
    TCanPlaceRow{"Destroyer_10_10_FitsInTheCorner", S::Case0, 10, 10, 3, EveryDir, true},
    TCanPlaceRow{"Cruiser_10_10_RunsOffEitherWay", S::Case0, 10, 10, 2, EveryDir, false},
    // Given front.
    TCanPlaceRow{"CruiserV_OnGivenVF", S::Case0, 1, 3, 2, 'V', true},
    TCanPlaceRow{"CruiserQuestionDir_OnGivenVF_IsVertical", S::Case0, 1, 3, 2, '?', true},
    TCanPlaceRow{"CruiserH_OnGivenVF_NeedsHF", S::Case0, 1, 3, 2, 'H', false},
    TCanPlaceRow{"BattleshipV_OnGivenVF_EndsOnX", S::Case0, 1, 3, 1, 'V', false},
    TCanPlaceRow{"CruiserV_OnGivenHF", S::Case1, 2, 6, 2, 'V', false},
    TCanPlaceRow{"CruiserH_FromTheOpenSquareOfAGivenFront_RunsAway", S::Case1, 3, 6, 2, 'H', true},
    // Given middle.
    TCanPlaceRow{"BattleshipH_8_6_OverGivenMiddle", S::Case0, 8, 6, 1, 'H', true},
    TCanPlaceRow{"CarrierH_7_6_OverGivenMiddle", S::Case0, 7, 6, 0, 'H', true},
    TCanPlaceRow{"CruiserH_7_6_EndsBesideGivenMiddle", S::Case0, 7, 6, 2, 'H', true},
    TCanPlaceRow{"CruiserH_9_6_StartsOnGivenMiddle", S::Case0, 9, 6, 2, 'H', false},
    // One square.
    TCanPlaceRow{"Destroyer_8_6_BesideGivenMiddle", S::Case0, 8, 6, 3, EveryDir, false},
    TCanPlaceRow{"Destroyer_10_6_BesideGivenMiddle", S::Case0, 10, 6, 3, EveryDir, false},
    TCanPlaceRow{"Destroyer_1_4_BelowGivenVF", S::Case0, 1, 4, 3, EveryDir, false},
    TCanPlaceRow{"Destroyer_1_1_Open", S::Case0, 1, 1, 3, EveryDir, true},
    TCanPlaceRow{"Destroyer_1_2_OnX", S::Case0, 1, 2, 3, EveryDir, false},
    TCanPlaceRow{"Destroyer_3_6_IntoGivenHF", S::Case1, 3, 6, 3, EveryDir, false},
    TCanPlaceRow{"Destroyer_8_3_IntoGivenVF", S::Case1, 8, 3, 3, EveryDir, false},
    TCanPlaceRow{"Destroyer_3_10_IntoGivenVF", S::Case1, 3, 10, 3, EveryDir, false},
    TCanPlaceRow{"Destroyer_OnGivenSingle", S::Case0SingleGiven, 4, 4, 3, EveryDir, true},
    TCanPlaceRow{"CruiserH_OnGivenSingle", S::Case0SingleGiven, 4, 4, 2, 'H', false},
    TCanPlaceRow{"CruiserV_OnGivenSingle", S::Case0SingleGiven, 4, 4, 2, 'V', false},
    TCanPlaceRow{"CarrierV_OnGivenSingle", S::Case0SingleGiven, 4, 4, 0, 'V', false},
    // A given part of unknown kind takes any square of any ship; given water takes none.
    TCanPlaceRow{"Destroyer_OnUnknownPart", S::Case0WaterAndPart, 4, 8, 3, EveryDir, true},
    TCanPlaceRow{"CruiserH_EndingOnUnknownPart", S::Case0WaterAndPart, 3, 8, 2, 'H', true},
    TCanPlaceRow{"CruiserH_StartingOnUnknownPart", S::Case0WaterAndPart, 4, 8, 2, 'H', true},
    TCanPlaceRow{"BattleshipH_OverUnknownPart", S::Case0WaterAndPart, 3, 8, 1, 'H', true},
    TCanPlaceRow{"BattleshipV_StartingOnUnknownPart", S::Case0WaterAndPart, 4, 8, 1, 'V', true},
    TCanPlaceRow{"Destroyer_BesideUnknownPart", S::Case0WaterAndPart, 5, 8, 3, EveryDir, false},
    TCanPlaceRow{"EveryClass_OnWater", S::Case0WaterAndPart, 4, 4, EveryClass, EveryDir, false},
    TCanPlaceRow{"CruiserH_EndingOnWater", S::Case0WaterAndPart, 3, 4, 2, 'H', false},
    TCanPlaceRow{"Destroyer_BesideWater", S::Case0WaterAndPart, 5, 4, 3, EveryDir, true},
    // Placed ship, and a class with none left.
    TCanPlaceRow{"SecondBattleship_OnTheFirstsFront", S::Case1BattleshipPlaced, 2, 6, 1, 'H', false},
    TCanPlaceRow{"EveryClass_OnPlacedFront", S::Case1BattleshipPlaced, 2, 6, EveryClass, 'H', false},
    TCanPlaceRow{"EveryClass_OnPlacedMiddle", S::Case1BattleshipPlaced, 3, 6, EveryClass, 'H', false},
    TCanPlaceRow{"EveryClass_OnPlacedLast", S::Case1BattleshipPlaced, 4, 6, EveryClass, 'H', false},
    TCanPlaceRow{"CarrierH_7_8_WhileOneIsLeft", S::Case0, 7, 8, 0, 'H', true},
    TCanPlaceRow{"CarrierH_7_8_OnceTheOnlyOneIsPlaced", S::Case0CarrierPlaced, 7, 8, 0, 'H', false},
    // Over-full line: only a line that is already full is refused.
    TCanPlaceRow{"CarrierH_OnGivenHF_OverfillsRow6", S::Case1, 2, 6, 0, 'H', true},
    // Headers and positions off the grid (never read).
    TCanPlaceRow{"Corner_0_0", S::Case0, 0, 0, EveryClass, 'H', false},
    TCanPlaceRow{"RowHeader_0_4", S::Case0, 0, 4, EveryClass, 'H', false},
    TCanPlaceRow{"ColumnHeader_4_0", S::Case0, 4, 0, EveryClass, 'H', false},
    TCanPlaceRow{"OffTheGrid_Minus1_Minus1", S::Case0, -1, -1, EveryClass, 'H', false},
    TCanPlaceRow{"OffTheGrid_11_4", S::Case0, 11, 4, EveryClass, 'H', false},
    TCanPlaceRow{"OffTheGrid_4_11", S::Case0, 4, 11, EveryClass, 'H', false},
    TCanPlaceRow{"OffTheGrid_0_11", S::Case0, 0, 11, EveryClass, 'H', false}),
    [](const testing::TestParamInfo<TCanPlaceRow>& Info) { return std::string(Info.param.Name); });

// Carries out the placement that the row CarrierH_OnGivenHF_OverfillsRow6 only asks about. The
// given front already counts 1 in row 6 and the Carrier covers it, so just its other three squares
// are added: 1 + 3 = 4. The state's arrays are indexed by the row number itself, unlike the totals
// in TPuzzleData, which start at 0.
TEST(CanPlace, TheOverFullCarrierCountsFourOfThree)
{
    TPuzzle Puzzle = MakePuzzle(TSetup::Case1);
    test::PlaceAsPlayer(Puzzle, 0, 2, 6, 'H');
    EXPECT_EQ(Puzzle.State().RowPlaced[6], 4);
    EXPECT_EQ(Puzzle.State().RowTotal[6], 3);
}

// "accepted on every other open square": the one-square test sweeps the whole board of each case.
TEST(CanPlace, DestroyersEverywhereOnALoadedCase)
{
    // Open squares next to a given whose ship must still run on, where a one-square ship would
    // touch that given: beside the middle at (9,6) and below the front at (1,3) in case 0, and
    // next to the three fronts in case 1. The order of the sets must follow the case numbers, as
    // Case indexes them.
    const std::set<std::pair<int, int>> Refused[] = {{{8, 6}, {10, 6}, {1, 4}},
                                                     {{3, 6}, {8, 3}, {3, 10}}};
    for (int Case = 0; Case < 2; ++Case) {
        const TPuzzle Puzzle = MakePuzzle(Case == 0 ? TSetup::Case0 : TSetup::Case1);
        for (int c = 1; c <= BoardSize; ++c)
            for (int r = 1; r <= BoardSize; ++r) {
                const bool Expected = Puzzle.Cell(c, r).empty() && !Refused[Case].count({c, r});
                for (char Dir : {'H', 'V', '?'})
                    EXPECT_EQ(Puzzle.CanPlace(c, r, Puzzle.Ships()[3], Dir), Expected)
                        << "case " << Case << " at (" << c << "," << r << ") dir " << Dir;
            }
    }
}

// The class is a copy of the Destroyer with only its size changed, asked on open squares that
// accept a real Destroyer, so the size alone must cause the refusal, for zero and for a negative
// number.
TEST(CanPlace, AClassWithoutSquaresIsRefused)
{
    const TPuzzle Puzzle = MakePuzzle(TSetup::Case0);
    TShiprec Empty = Puzzle.Ships()[3];
    Empty.Size = 0;
    EXPECT_FALSE(Puzzle.CanPlace(1, 1, Empty, 'H'));
    Empty.Size = -1;
    EXPECT_FALSE(Puzzle.CanPlace(2, 1, Empty, 'V'));
}

} // namespace
} // namespace skerrow
