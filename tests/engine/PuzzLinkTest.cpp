// puzz.link URLs: examples read and written, the fleets the URL has no letter for, and refused URLs.
#include "engine/formats/PuzzLink.h"

#include "ExchangeSupport.h"

namespace skerrow::test {
namespace {

// Ends after 35 characters, so what a case appends starts at character 36. The messages below
// count from there: in "g1Xh2..." the X is character 38. It is a std::string so that + can join it
// to a literal.
const std::string Url6 = "https://puzz.link/p?battleship/6/6/";

// Each body is totals first, columns then rows, then squares row by row. Letters g to z skip 1 to
// 20 places. In the first case "g12h2g30g3g" fills the 12 totals; then k skips 5 squares, 0 puts
// water on the sixth, (6,1), r skips 12, 3 lands on square 19, (1,4), and w skips the last 17. In
// the 7 x 9 case the first z covers all 16 totals and 4 squares, so the 5 lands on square 5. Every
// body must account for exactly all its totals and squares.
const TExample Examples[] = {
    {"SixBySixWithSkipsAndFleetC", TPuzzleFormat::PuzzLink,
     "https://puzz.link/p?battleship/6/6/g12h2g30g3gk0r3w//c\n",
     {.Width = 6, .Height = 6, .Fleet = {3, 2, 2, 1, 1, 1},
      .ColTotals = {-1, 1, 2, -1, -1, 2}, .RowTotals = {-1, 3, 0, -1, 3, -1},
      .Givens = {{6, 1, pkWater}, {1, 4, pkHFront}}}},
    {"EverySquareAndTheStandardFleet", TPuzzleFormat::PuzzLink,
     "https://puzz.link/p?battleship/10/10/242320114151120305120123456.zzzzr//d\n",
     {.Width = 10, .Height = 10,
      .ColTotals = {2, 4, 2, 3, 2, 0, 1, 1, 4, 1}, .RowTotals = {5, 1, 1, 2, 0, 3, 0, 5, 1, 2},
      .Givens = {{1, 1, pkWater}, {2, 1, pkVFront}, {3, 1, pkVLast}, {4, 1, pkHFront}, {5, 1, pkHLast},
                 {6, 1, pkMiddle}, {7, 1, pkSingle}, {8, 1, pkShipPart}}}},
    {"FifteenSquaresAndFleetE", TPuzzleFormat::PuzzLink,
     "https://puzz.link/p?battleship/15/15/ft555555500000000zzzzzzzzzzzj0//e\n",
     {.Width = 15, .Height = 15, .Fleet = {5, 4, 4, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1},
      .ColTotals = {15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
      .RowTotals = {5, 5, 5, 5, 5, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0},
      .Givens = {{15, 15, pkWater}}}},
    // Another host and page, a skip from the totals into the squares, no fleet: the standard one.
    {"OtherHostSkipAcrossAndNoFleet", std::nullopt, "http://pzv.jp/p.html?battleship/7/9/z5zzx\n",
     {.Width = 7, .Height = 9, .ColTotals = std::vector<int>(7, UnknownTotal),
      .RowTotals = std::vector<int>(9, UnknownTotal), .Givens = {{5, 1, pkMiddle}}}},
    {"TotalsDotsAndDashes", std::nullopt, "https://puzz.link/p?battleship/6/6/..-01.1.......zv//c\n",
     {.Width = 6, .Height = 6, .Fleet = {3, 2, 2, 1, 1, 1},
      .ColTotals = {-1, -1, 1, -1, 1, -1}, .RowTotals = std::vector<int>(6, UnknownTotal)}},
};

// The examples run through the ExchangeExample fixture that this suite is given; here only the
// table is supplied, so a new example needs a row and nothing else.
INSTANTIATE_TEST_SUITE_P(PuzzLink, ExchangeExample, testing::ValuesIn(Examples), ExampleName);

// Shared by the refusals and by the writer's test, since both messages list the same three fleets.
// It must stand before Refusals, which is built from it: within a file such objects are
// initialised from top to bottom.
const std::string Fleets = "c (3 2 2 1 1 1), d (4 3 3 2 2 2 1 1 1 1) or e (5 4 4 3 3 3 2 2 2 2 1 1 1 1 1)";

// Messages are compared with their line and character, so editing a body moves the numbers. The
// cut cases give what was counted: "g12h2" is 1+1+1+2+1 = 6 totals. In SkipPastTheBoard the z at
// character 51 starts after 19 squares and would reach 39 of 36. In TotalLargerThanItsLine "-10"
// is hexadecimal, so column 1 gets 16.
const TRefusal Refusals[] = {
    {"CutInTheTotals", Url6 + "g12h2\n", "bad.txt:1: the URL stops after 6 of the 12 totals: it is cut short"},
    {"CutInTheSquares", Url6 + "g12h2g30g3gk0r3//c\n",
     "bad.txt:1: the URL stops after 19 of the 36 squares: it is cut short"},
    {"CutBeforeTheFleet", Url6 + "g12h2g30g3gk0r3w//\n",
     "bad.txt:1: the fleet is missing after '//': the URL is cut short"},
    {"CutAfterTheWidth", "https://puzz.link/p?battleship/6\n",
     "bad.txt:1: the URL stops after the board's width: it is cut short"},
    {"CutBeforeTheHeight", "https://puzz.link/p?battleship/6/\n",
     "bad.txt:1: the URL stops before the board's height: it is cut short"},
    {"UnknownFleetLetter", Url6 + "g12h2g30g3gk0r3w//f\n", "bad.txt:1: the fleet 'f' is none that Skerrow knows: " + Fleets},
    {"FleetOfTwoLetters", Url6 + "g12h2g30g3gk0r3w//cd\n",
     "bad.txt:1: the fleet 'cd' is none that Skerrow knows: " + Fleets},
    {"SingleSlashBeforeTheFleet", Url6 + "g12h2g30g3gk0r3w/c\n",
     "bad.txt:1: a single '/' at character 52 after the squares; the fleet comes after '//'"},
    {"BentPiece", Url6 + "g12h2g30g3gk7r3w//c\n",
     "bad.txt:1: '7' at character 48 is a corner of a bent ship; in these rules every ship is straight"},
    {"LetterOfNoSquare", Url6 + "g12h2g30g3gkbr3w//c\n",
     "bad.txt:1: 'b' at character 48 is not a square: squares are 0-6, '.' for a ship part of unknown kind, "
     "and g-z to skip 1-20"},
    {"LetterOfNoTotal", Url6 + "g1Xh2g30g3gk0r3w//c\n",
     "bad.txt:1: 'X' at character 38 is not a total: totals are 0-f, '-' and two hex digits, '.' when not told, "
     "and g-z to skip 1-20"},
    {"DashWithoutItsDigits", Url6 + "g1-2\n",
     "bad.txt:1: the '-' at character 38 needs two hex digits after it, for a total of 16 to 255"},
    {"TooWide", "https://puzz.link/p?battleship/16/6/g12h2g30g3gk0r3w//c\n",
     "bad.txt:1: a board 16 squares wide; boards are 6 to 15 squares wide"},
    {"TooLow", "https://puzz.link/p?battleship/6/5/g12h2g30g3gk0r3w//c\n",
     "bad.txt:1: a board 5 squares high; boards are 6 to 15 squares high"},
    {"WidthOfNoNumber", "https://puzz.link/p?battleship/six/6/\n", "bad.txt:1: 's' at character 32 is not the board's width"},
    {"GivenPastTheBoard", Url6 + "g12h2g30g3gk0r3w0//c\n", "bad.txt:1: the URL runs past the board's 36 squares at character 52"},
    {"SkipPastTheBoard", Url6 + "g12h2g30g3gk0r3z//c\n", "bad.txt:1: the skip at character 51 runs past the board's 36 squares"},
    {"TotalLargerThanItsLine", Url6 + "-10qzv//c\n", "bad.txt:1: column 1 has a total of 16, but 6 squares"},
    {"OtherPuzzle", "https://puzz.link/p?nurikabe/6/6/abc\n", "bad.txt:1: a URL of the puzzle 'nurikabe', not of battleship"},
    {"NoQuery", "https://puzz.link/list.html\n",
     "bad.txt:1: a URL without a '?': a puzz.link URL reads like https://puzz.link/p?battleship/6/6/..."},
    {"FaultOnTheThirdLine", Url6 + "g12h2g30g3gk0r3w//c\n# the next one is cut\n" + Url6 + "g12\n",
     "bad.txt:3: the URL stops after 3 of the 12 totals: it is cut short"},
    {"LineOfNoPuzzle", Url6 + "g12h2g30g3gk0r3w//c\nfrom a friend\n",
     "bad.txt:2: neither a puzzle code, a puzz.link URL nor a Boats game ID: in a list of one-line puzzles each "
     "line holds one"},
};

INSTANTIATE_TEST_SUITE_P(PuzzLink, RefusedExchange, testing::ValuesIn(Refusals), RefusalName);

TEST(PuzzLink, WritesOnlyTheFleetsItHasLettersFor)
{
    // All totals are unknown and there are no givens, so the fleet alone decides whether the URL
    // can be written.
    TPuzzleData Data{.Width = 7, .Height = 7, .Fleet = {4, 3, 3, 2, 2, 1, 1},
                     .ColTotals = std::vector<int>(7, UnknownTotal), .RowTotals = std::vector<int>(7, UnknownTotal)};
    // Caught by hand because the message is compared too; an exception of another type leaves the
    // test and fails it.
    try {
        PuzzLinkUrl(TPuzzleDef(Data));
        // FAIL returns from the test, so the part below runs only after the refusal.
        FAIL() << "written";
    } catch (const TCannotWrite& Refusal) {
        // The message lists the refused fleet ship by ship.
        EXPECT_EQ(std::string(Refusal.what()), "a puzz.link URL holds only the fleets " + Fleets + ", not 4 3 3 2 2 1 1");
    }
    // The fleet of letter c, on the same board and totals.
    Data.Fleet = {3, 2, 2, 1, 1, 1};
    // The skips start anew at the squares: t covers the 7+7 totals, then z, z and o cover 20+20+9
    // = 49 squares. One run of skips over all 63 places would read the same but is not what the
    // writer gives.
    EXPECT_EQ(PuzzLinkUrl(TPuzzleDef(Data)), "https://puzz.link/p?battleship/7/7/tzzo//c");
}

} // namespace
} // namespace skerrow::test
