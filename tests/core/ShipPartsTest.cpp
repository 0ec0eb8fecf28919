// Cell codes read and written, and a ship's squares from its front.
#include "model/Puzzle.h"

#include <gtest/gtest.h>

#include <string>

namespace skerrow {
namespace {

// The parts of a ship as one letter each, by TPartKind: '<' '>' '^' 'v' ends, '+' middle, 'o' one
// square.
char Symbol(TPartKind Kind) { return Kind <= pkSingle ? "<>^v+o"[Kind] : '!'; }

// One case for ShipSquares. Parts holds the expected symbols in walking order, so its length also
// states how many squares must come back.
struct TShipRow {
    int Length;
    bool Across;
    const char* Parts;  // front first
};

TEST(ShipSquares, RunFromTheFrontWithTheirParts)
{
    const TShipRow Rows[] = {{1, true, "o"},      {1, false, "o"},     {2, true, "<>"},   {2, false, "^v"},
                             {3, true, "<+>"},    {4, false, "^++v"},  {5, true, "<+++>"}, {5, false, "^+++v"},
                             {0, true, ""}};
    // The length 0 row expects an empty list: the inner loop then never runs and Parts stays "".
    // One-square ships are tried both ways and must give the same single 'o'.
    for (const TShipRow& Row : Rows) {
        std::string Parts;
        int k = 0;
        // Only the coordinate along the ship moves with k; the other must stay at 4 or 7. A ship
        // of 3 across from (4,7) gives (4,7), (5,7), (6,7).
        for (const TPlacement Square : ShipSquares(4, 7, Row.Length, Row.Across)) {
            Parts += Symbol(Square.Kind);
            EXPECT_EQ(Square.Col, Row.Across ? 4 + k : 4) << Row.Parts;
            EXPECT_EQ(Square.Row, Row.Across ? 7 : 7 + k) << Row.Parts;
            ++k;
        }
        // Comparing the whole string catches a missing or surplus square as well as a wrong kind.
        EXPECT_EQ(Parts, Row.Parts);
    }
    // A solution entry: the front's kind gives the way; a one-square ship has none.
    EXPECT_EQ(ShipSquares(TPlacement{2, 3, pkVFront}, 3).back(), (TPlacement{2, 5, pkVLast}));
    // The last square lies Length - 1 from the front: 2 + 3 - 1 = 4.
    EXPECT_EQ(ShipSquares(TPlacement{2, 3, pkHFront}, 3).back(), (TPlacement{4, 3, pkHLast}));
    EXPECT_EQ(ShipSquares(TPlacement{2, 3, pkNone}, 1).back(), (TPlacement{2, 3, pkSingle}));
}

// A cell text with the answers expected from the code read out of it; Front is true for one-square
// ships too.
struct TCodeRow {
    const char* Text;
    bool Given, Placed, Front;
    TPartKind Kind;
};

TEST(CellCode, ReadsEveryTextTheBoardHolds)
{
    const TCodeRow Rows[] = {
        {"", false, false, false, pkNone},         {"X", false, false, false, pkNone},
        {"~", false, false, false, pkNone},        {"?HF", true, false, true, pkHFront},
        {"?VL", true, false, false, pkVLast},      {"??S", true, false, false, pkMiddle},
        {"??C", true, false, true, pkSingle},      {"??P", true, false, false, pkShipPart},
        {"0HF", false, true, true, pkHFront},      {"1VS", false, true, false, pkMiddle},
        {"2HL", false, true, false, pkHLast},      {"3VC", false, true, true, pkSingle},
        {"4VF", false, true, true, pkVFront},
    };
    for (const TCodeRow& Row : Rows) {
        const TCellCode Code = TCellCode::Read(Row.Text);
        EXPECT_EQ(Code.IsGiven(), Row.Given) << Row.Text;
        EXPECT_EQ(Code.IsPlaced(), Row.Placed) << Row.Text;
        EXPECT_EQ(Code.IsFront(), Row.Front) << Row.Text;
        EXPECT_EQ(Code.Kind(), Row.Kind) << Row.Text;
        // Text() gives back only the codes of parts. For "X" and "~" it must be empty, so the
        // expected value depends on IsPart().
        EXPECT_EQ(Code.Text(), Code.IsPart() ? Row.Text : "") << Row.Text;
    }
    EXPECT_EQ(TCellCode::Read("3VF").ClassIndex(), 3);
}

TEST(CellCode, WritesTheGivensAndThePlacedParts)
{
    const std::pair<TPartKind, const char*> Givens[] = {{pkHFront, "?HF"}, {pkHLast, "?HL"}, {pkVFront, "?VF"},
                                                        {pkVLast, "?VL"},  {pkMiddle, "??S"}, {pkSingle, "??C"},
                                                        {pkShipPart, "??P"}, {pkWater, ""},  {pkNone, ""}};
    for (const auto& [Kind, Text] : Givens) {
        EXPECT_EQ(TCellCode::Given(Kind).Text(), Text);
        // Water and pkNone have no code here, and an empty text reads back as pkNone, so the round
        // trip is tried only for real codes.
        if (*Text) {
            EXPECT_EQ(TCellCode::Read(Text).Kind(), Kind) << Text;
        }
    }
    // Unlike TCellCode::Given(pkWater).Text(), which is empty, GivenCode also covers water.
    EXPECT_EQ(GivenCode(pkWater), "~");
    EXPECT_EQ(TCellCode::Placed('1', true, pkMiddle).Text(), "1HS");
    EXPECT_EQ(TCellCode::Placed('3', false, pkSingle).Text(), "3VC");  // a one-square ship keeps its way
    EXPECT_EQ(TCellCode::Placed('0', false, pkVLast).Text(), "0VL");
}

TEST(GivenTakes, ExactlyItsOwnKindOrAnyForAPartOfUnknownKind)
{
    const TPartKind Parts[] = {pkHFront, pkHLast, pkVFront, pkVLast, pkMiddle, pkSingle};
    for (TPartKind Given : Parts)
        for (TPartKind Square : Parts) {
            // All 36 pairs are tried, so a kind that takes a neighbour in the enumeration by
            // mistake shows up.
            EXPECT_EQ(GivenTakes(Given, Square), Given == Square) << int(Given) << " " << int(Square);
            EXPECT_TRUE(GivenTakes(pkShipPart, Square));
            EXPECT_FALSE(GivenTakes(pkWater, Square));
        }
}

} // namespace
} // namespace skerrow
