// Puzzle definitions: what is refused when one is made, and with which message.
#include "model/PuzzleDef.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace skerrow {
namespace {

// A sound 10 x 10 definition with the standard fleet: the first sample's totals and solution.
TPuzzleData Sound()
{
    // Width, height and fleet are left at their defaults. Both lists of totals add up to 20, the
    // squares of the fleet. Each solution entry is the first square of the ship at the same index
    // in the fleet, longest first: entry 0 is the ship of four, entries 6 to 9 are the single
    // squares, which have no direction and so use pkNone.
    return {.Name = "Sound",
            .ColTotals = {2, 4, 2, 3, 2, 0, 1, 1, 4, 1},
            .RowTotals = {5, 1, 1, 2, 0, 3, 0, 5, 1, 2},
            .Givens = {{1, 3, pkVFront}, {6, 5, pkWater}, {9, 6, pkMiddle}, {9, 8, pkShipPart}},
            .Solution = {{2, 1, pkHFront}, {2, 8, pkVFront}, {8, 6, pkHFront}, {1, 3, pkVFront},
                         {4, 8, pkHFront}, {9, 1, pkVFront}, {3, 4, pkNone}, {4, 10, pkNone},
                         {7, 8, pkNone}, {9, 8, pkNone}}};
}

// Break changes a fresh copy of Sound() in place, so faults cannot pile up from one row to the
// next. Message is the complete text expected.
struct TFault {
    const char* Name;
    std::function<void(TPuzzleData&)> Break;
    const char* Message;
};

std::ostream& operator<<(std::ostream& Out, const TFault& Fault) { return Out << Fault.Name; }

class RefusedDefinition : public testing::TestWithParam<TFault> {};

// The constructor does the checking and throws. Reaching FAIL means that the faulty definition was
// accepted.
TEST_P(RefusedDefinition, NamesItsFault)
{
    TPuzzleData Data = Sound();
    GetParam().Break(Data);
    try {
        TPuzzleDef Def(Data);
        FAIL() << "accepted";
    } catch (const TBadPuzzle& Error) {
        EXPECT_STREQ(Error.what(), GetParam().Message);
    }
}

// Some rows break more than one rule, so their messages also pin the order of the checks. A width
// of 5 no longer matches the ten column totals, yet the width is named; a total of -2 also spoils
// the sum, yet the row is named; the given at (0,0) shows nothing, yet its place is named. Other
// rows keep the rest sound to single out one rule: 11 + 9 is still 20, and so is the fleet that
// holds a ship of six. Where the fleet changes, the solution is cleared because it would no longer
// match.
const TFault Faults[] = {
    {"GivenOffTheBoard", [](TPuzzleData& D) { D.Givens.push_back({11, 3, pkSingle}); },
     "the given at (11,3) is off the 10 x 10 board"},
    {"GivenAtColumnZero", [](TPuzzleData& D) { D.Givens.push_back({0, 0, pkNone}); },
     "the given at (0,0) is off the 10 x 10 board"},
    {"TwoGivensOnOneSquare", [](TPuzzleData& D) { D.Givens.push_back({9, 6, pkWater}); },
     "two givens on the square (9,6)"},
    {"GivenOfNoKind", [](TPuzzleData& D) { D.Givens.push_back({5, 5, pkNone}); },
     "the given at (5,5) shows nothing"},
    {"GivenOfAnUnknownKind", [](TPuzzleData& D) { D.Givens.push_back({5, 5, static_cast<TPartKind>(9)}); },
     "the given at (5,5) shows nothing"},
    {"ColumnTotalsAboveTheFleet", [](TPuzzleData& D) { D.ColTotals[5] = 1; },
     "the column totals add up to 21, but the fleet has 20 squares"},
    {"RowTotalsBelowTheFleet", [](TPuzzleData& D) { D.RowTotals[0] = 4; },
     "the row totals add up to 19, but the fleet has 20 squares"},
    {"KnownTotalsAlreadyAboveTheFleet",
     [](TPuzzleData& D) { D.RowTotals = {9, 9, 9, UnknownTotal, 0, 0, 0, 0, 0, 0}; },
     "the row totals add up to 27, but the fleet has 20 squares"},
    {"TotalLargerThanItsLine", [](TPuzzleData& D) { D.ColTotals = {11, 9, 0, 0, 0, 0, 0, 0, 0, 0}; },
     "column 1 has a total of 11, but 10 squares"},
    {"NegativeTotal", [](TPuzzleData& D) { D.RowTotals[2] = -2; },
     "row 3 has a total of -2, but 10 squares"},
    {"TooFewColumnTotals", [](TPuzzleData& D) { D.ColTotals.pop_back(); },
     "9 totals for the 10 columns"},
    {"TooManyRowTotals", [](TPuzzleData& D) { D.RowTotals.push_back(0); },
     "11 totals for the 10 rows"},
    {"ShipTooLong", [](TPuzzleData& D) { D.Fleet = {6, 3, 3, 2, 2, 2, 1, 1}; D.Solution.clear(); },
     "a ship of 6 squares; ships are 1 to 5 squares long"},
    {"ShipOfNoSquares", [](TPuzzleData& D) { D.Fleet.push_back(0); D.Solution.clear(); },
     "a ship of 0 squares; ships are 1 to 5 squares long"},
    {"NoFleet", [](TPuzzleData& D) { D.Fleet.clear(); D.Solution.clear(); }, "the fleet has no ships"},
    {"FleetThatCannotFit",
     [](TPuzzleData& D) {
         // Cut into 25 blocks of 2 x 2, the board can hold at most one ship in each block, since
         // two in one block would touch. So 26 single squares are one too many. The totals still
         // add up to 20, not 26, but the fit is reported first.
         D.Fleet.assign(26, 1);
         D.Solution.clear();
     },
     "a fleet of 26 ships and 26 squares cannot fit on a 10 x 10 board without ships touching"},
    {"BoardTooNarrow", [](TPuzzleData& D) { D.Width = 5; }, "the board is 5 squares wide; boards are 6 to 15 squares wide"},
    {"BoardTooHigh", [](TPuzzleData& D) { D.Height = 16; }, "the board is 16 squares high; boards are 6 to 15 squares high"},
    {"NameWithALineBreak", [](TPuzzleData& D) { D.Name = "two\nlines"; }, "the name holds a control character"},
    {"SolutionShortOfAShip", [](TPuzzleData& D) { D.Solution.pop_back(); },
     "the solution has 9 ships for a fleet of 10"},
    {"SolutionShipOffTheBoard", [](TPuzzleData& D) { D.Solution[0] = {8, 1, pkHFront}; },
     "the solution's ship 1 (4 squares) from (8,1) leaves the board"},
    {"SolutionShipWithoutDirection", [](TPuzzleData& D) { D.Solution[1].Kind = pkMiddle; },
     "the solution's ship 2 (3 squares) has no direction that fits its length"},
    {"SolutionSingleWithDirection", [](TPuzzleData& D) { D.Solution[6].Kind = pkHFront; },
     "the solution's ship 7 (1 square) has no direction that fits its length"},
};

// The names become test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Faults, RefusedDefinition, testing::ValuesIn(Faults),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Sound() already has its fleet longest first and its givens in reading order, so the definition
// must give back exactly the data it was made from.
TEST(PuzzleDef, KeepsASoundDefinitionWithItsFleetLongestFirst)
{
    TPuzzleData Data = Sound();
    const TPuzzleDef Kept(Data);
    EXPECT_EQ(Kept.Data(), Data);
    EXPECT_EQ(Kept.FleetSquares(), 20);
    EXPECT_TRUE(Kept.HasStandardFleet());
    EXPECT_EQ(SolutionProblems(Kept), std::vector<std::string>{});

    // The same fleet in another order: sorted, and the solution's ships move along; the givens in
    // another order: in reading order again.
    std::swap(Data.Fleet[0], Data.Fleet[1]);
    // Swapped together with the fleet, so each ship keeps its place: the ship of four still starts
    // at (2,1). If only the fleet were sorted back, that ship would start at (2,8) and run down to
    // row 11, off the board. The two ships of three squares must also come out in their earlier
    // order for the definitions to be equal.
    std::swap(Data.Solution[0], Data.Solution[1]);
    std::swap(Data.Givens[0], Data.Givens[3]);
    EXPECT_EQ(TPuzzleDef(Data), Kept);
}

// Neither definition has a solution, which is allowed.
TEST(PuzzleDef, TakesUnknownTotalsAndOtherSizes)
{
    // The fleet has 6 squares, while the known columns add up to 1 + 2 = 3 and the known rows to
    // 3. A sum below the fleet is accepted here because a line with an unknown total can take the
    // rest; with every total known it is refused.
    TPuzzleData Data{.Width = 6, .Height = 7, .Fleet = {3, 2, 1}, .ColTotals = {UnknownTotal, 1, 0, 2, 0, 0},
                     .RowTotals = {1, 0, 1, 0, 1, 0, UnknownTotal}};
    EXPECT_NO_THROW(TPuzzleDef{Data});
    Data.ColTotals.assign(6, UnknownTotal);
    Data.RowTotals.assign(7, UnknownTotal);
    EXPECT_NO_THROW(TPuzzleDef{Data});
}

// These definitions are all accepted by the constructor, which does not hold the solution against
// the givens and totals; SolutionProblems does that afterwards and returns a list. Whole lists are
// compared, so the order of the problems counts as well.
TEST(PuzzleDef, SolutionProblemsNameWhatIsWrong)
{
    TPuzzleData Covered = Sound();
    Covered.Givens.push_back({3, 4, pkWater});  // the Destroyer at (3,4) lies on it
    EXPECT_EQ(SolutionProblems(TPuzzleDef(Covered)),
              std::vector<std::string>{"the water given at (3,4) is under a ship"});

    TPuzzleData Unknown = Sound();
    Unknown.Givens.push_back({5, 5, pkShipPart});  // no ship there
    EXPECT_EQ(SolutionProblems(TPuzzleDef(Unknown)),
              std::vector<std::string>{"the given at (5,5) is not covered by a part of its kind"});

    // One moved ship causes five problems. Ships are numbered from 1, so entries 4 and 9 are ships
    // 5 and 10. The shared square (4,8) counts once, so column 4 keeps its 3 parts and is not
    // listed, while column 9 and row 8 each lose one. Overlapping ships are reported as touching
    // too.
    TPuzzleData Overlap = Sound();
    Overlap.Solution[9] = {4, 8, pkNone};  // onto the Cruiser at (4,8)-(5,8); (9,8) left empty
    EXPECT_EQ(SolutionProblems(TPuzzleDef(Overlap)),
              (std::vector<std::string>{"ships 5 and 10 overlap at (4,8)", "column 9 holds 3 parts, not 4",
                                        "row 8 holds 4 parts, not 5", "ships 5 and 10 touch",
                                        "the given at (9,8) is not covered by a part of its kind"}));
}

} // namespace
} // namespace skerrow
