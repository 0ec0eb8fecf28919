// Boats game IDs: examples read and written, and refused IDs.
#include "engine/formats/BoatsId.h"

#include "ExchangeSupport.h"

namespace skerrow::test {
namespace {

// Pairs Boats game IDs with the puzzle they must read as, or with the exact message of their
// refusal. The tables hold no test code: the INSTANTIATE lines hand their rows to the shared
// fixtures, whose tests read the text, compare, and write it back where a Writer is set. Rows
// build their texts from the constants and the helper at program start, so these must stay defined
// above the tables.
const std::string Fleet6 = "6x6f3,3,2,1:";
// Six column totals and then six row totals, each followed by a comma, the last too. After the 12
// characters of Fleet6 they fill characters 13 to 36, so the squares start at 37.
const std::string Totals6 = "-,1,2,-,-,2,-,3,0,-,3,-,";

std::string Repeated(const std::string& Piece, int Times)
{
    std::string Text;
    for (int i = 0; i < Times; ++i)
        Text += Piece;
    return Text;
}

// Counts run from length 1 up: f3,3,2,1 is three ships of 1, two of 2 and one of 3. A small letter
// skips its place in the alphabet: in eWlL, e skips 5 and W is square 6, at (6,1); l skips 12 and
// L is square 19, at (1,4). In DifficultyAndTrailingSkips, q skips the 17 squares left, which the
// writer leaves out.
const TExample Examples[] = {
    {"SixBySixWithSkips", TPuzzleFormat::Boats, "6x6f3,3,2,1:-,1,2,-,-,2,-,3,0,-,3,-,eWlL\n",
     {.Width = 6, .Height = 6, .Fleet = {3, 2, 2, 1, 1, 1},
      .ColTotals = {-1, 1, 2, -1, -1, 2}, .RowTotals = {-1, 3, 0, -1, 3, -1},
      .Givens = {{6, 1, pkWater}, {1, 4, pkHFront}}}},
    {"EverySquareOnARectangle", TPuzzleFormat::Boats, "9x7f5,2,0,0,0,1:1,1,1,1,1,1,1,0,0,5,2,-,-,-,-,-,WTBLRCSVzzbS\n",
     {.Width = 9, .Height = 7, .Fleet = {5, 1, 1},
      .ColTotals = {1, 1, 1, 1, 1, 1, 1, 0, 0}, .RowTotals = {5, 2, -1, -1, -1, -1, -1},
      .Givens = {{1, 1, pkWater}, {2, 1, pkVFront}, {3, 1, pkVLast}, {4, 1, pkHFront}, {5, 1, pkHLast},
                 {6, 1, pkMiddle}, {7, 1, pkSingle}, {8, 1, pkShipPart}, {9, 7, pkSingle}}}},
    {"FifteenSquaresAndLongSkips", TPuzzleFormat::Boats,
     "15x15f1,1:" + Repeated("-,", 29) + "1,zzzzzzzzpW\n",
     {.Width = 15, .Height = 15, .Fleet = {1}, .ColTotals = std::vector<int>(15, UnknownTotal),
      .RowTotals = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1}, .Givens = {{15, 15, pkWater}}}},
    // A difficulty after the longest ship, and the squares after the last given spelled out.
    {"DifficultyAndTrailingSkips", std::nullopt, "6x6f3dt,3,2,1:-,1,2,-,-,2,-,3,0,-,3,-,eWlLq\n",
     {.Width = 6, .Height = 6, .Fleet = {3, 2, 2, 1, 1, 1},
      .ColTotals = {-1, 1, 2, -1, -1, 2}, .RowTotals = {-1, 3, 0, -1, 3, -1},
      .Givens = {{6, 1, pkWater}, {1, 4, pkHFront}}}},
};

INSTANTIATE_TEST_SUITE_P(Boats, ExchangeExample, testing::ValuesIn(Examples), ExampleName);

// Characters count from 1 over the whole ID. In zzL the second z would reach square 52 of 36, so
// the fault is at 38; zj fills the board exactly, so only the L at 39 is past it. TooHigh has 12
// totals where 22 belong, yet the message must name the height: the size is judged before the
// totals.
const TRefusal Refusals[] = {
    {"CutInTheTotals", Fleet6 + "-,1,2\n", "bad.txt:1: the ID stops after 3 of the 12 totals: it is cut short"},
    {"CutAfterTheFleet", "6x6f3,3,2,1\n", "bad.txt:1: the ID stops after the fleet, where ':' and the puzzle belong"},
    {"NoFleet", "6x6g3,3,2,1:" + Totals6 + "\n",
     "bad.txt:1: 'g' at character 4 after the board's size, where 'f' and the fleet belong, like 6x6f3,3,2,1"},
    {"TotalWithoutItsComma", Fleet6 + "-,1,2-,-,2,-,3,0,-,3,-,\n",
     "bad.txt:1: '-' at character 18 follows a total, where a comma belongs"},
    {"LetterOfNoTotal", Fleet6 + "x,1,2,-,-,2,-,3,0,-,3,-,\n",
     "bad.txt:1: 'x' at character 13 is not a total: totals are numbers, or '-' when not told"},
    {"LetterOfNoSquare", Fleet6 + Totals6 + "eWlX\n",
     "bad.txt:1: 'X' at character 40 is not a square: squares are W S T B L R C V, and a-z to skip 1-26"},
    {"RandomSeedInsteadOfAPuzzle", "6x6f3,3,2,1#12345\n",
     "bad.txt:1: '#' at character 12 starts a random seed, from which a puzzle is made: this ID is no puzzle; a "
     "puzzle's ID has ':' and the puzzle after the fleet"},
    {"LongestShipOfSix", "6x6f6,1,0,0,0,0,1:" + Totals6 + "\n",
     "bad.txt:1: the longest ship has 6 squares; ships are 1 to 5 squares long"},
    {"CountMissing", "6x6f3,3,2:" + Totals6 + "\n",
     "bad.txt:1: the fleet gives 2 counts of ships for the lengths 1 to 3; it needs one for each length"},
    {"UnknownDifficulty", "6x6f3dx,3,2,1:" + Totals6 + "\n",
     "bad.txt:1: 'dx' at character 6 is not a difficulty: de, dn, dt or dh"},
    {"TooNarrow", "5x6f1,1:-,-,-,-,-,-,-,-,-,-,-,\n", "bad.txt:1: a board 5 squares wide; boards are 6 to 15 squares wide"},
    {"TooHigh", "6x16f1,1:" + Totals6 + "\n", "bad.txt:1: a board 16 squares high; boards are 6 to 15 squares high"},
    {"SkipsPastTheBoard", Fleet6 + Totals6 + "zzL\n", "bad.txt:1: the squares run past the board's 36 squares at character 38"},
    {"GivenPastTheBoard", Fleet6 + Totals6 + "zjL\n", "bad.txt:1: the squares run past the board's 36 squares at character 39"},
    {"FleetThatCannotFit", "6x6f5,0,0,0,0,10:" + Totals6 + "\n",
     "bad.txt:1: a fleet of 10 ships and 50 squares cannot fit on a 6 x 6 board without ships touching"},
};

INSTANTIATE_TEST_SUITE_P(Boats, RefusedExchange, testing::ValuesIn(Refusals), RefusalName);

} // namespace
} // namespace skerrow::test
