// janko.at blocks: examples read and written, what a block cannot hold, and refused blocks.
#include "engine/formats/Janko.h"

#include "ExchangeSupport.h"
#include "FormatSupport.h"

namespace skerrow::test {
namespace {

const char Square[] = R"(begin
puzzle battleships
size 6
ships 3 2 1
clabels
4 1 2 0 1 2
rlabels
4 0 4 1 0 1
problem
w - - - - -
- - - x - -
- - o - - -
s - - - - -
- - - - - -
- - - - - -
end
)";

// The fleet is spelled out ship by ship, longest first, where the block only counts them. Givens
// are column, row and kind, counted from 1 in reading order: the x in the second row's fourth
// place becomes {4, 2, pkWater}.
const TPuzzleData SquareData{.Width = 6, .Height = 6, .Fleet = {3, 2, 2, 1, 1, 1},
                             .ColTotals = {4, 1, 2, 0, 1, 2}, .RowTotals = {4, 0, 4, 1, 0, 1},
                             .Givens = {{1, 1, pkHFront}, {4, 2, pkWater}, {3, 3, pkSingle}, {1, 4, pkVLast}}};

// Each call starts from the untouched Square, so a case differs from a good block in one line. A
// null With takes the line out, and the lines after it move up by one.
std::string Changed(int Line, const char* With) { return ChangedLine(Square, Line, With); }

// SquareBoard and WrittenOtherwise share SquareData, so layout, unrelated lines and the printed
// solution must leave no trace in what is read. The 8 x 6 board would expose swapped columns and
// rows, and its 'ships 1 1 0 1' skips a length: one ship each of 1, 2 and 4 squares. A total
// written '-' is read as -1.
const TExample Examples[] = {
    {"SquareBoard", TPuzzleFormat::Janko, Square, SquareData},
    {"RowsAndColumnsAndEveryToken", TPuzzleFormat::Janko, R"(begin
puzzle battleships
rows 6
cols 8
ships 1 1 0 1
clabels
1 1 1 1 1 1 0 1
rlabels
2 1 1 1 1 1
problem
n - - - - - - -
- x - - - - - -
- - - m - - - -
- - - - - - w -
- - - - o - - -
- - - - - - - e
end
)",
     {.Width = 8, .Height = 6, .Fleet = {4, 2, 1},
      .ColTotals = {1, 1, 1, 1, 1, 1, 0, 1}, .RowTotals = {2, 1, 1, 1, 1, 1},
      .Givens = {{1, 1, pkVFront}, {2, 2, pkWater}, {4, 3, pkMiddle}, {7, 4, pkHFront}, {5, 5, pkSingle},
                 {8, 6, pkHLast}}}},
    // Totals on several lines and after their keyword, squares written together, other lines of
    // the block, a solution, Windows line ends and blank lines around.
    {"WrittenOtherwise", std::nullopt,
     "\r\n\r\nbegin\r\npuzzle battleships\r\nauthor someone\r\nsize 6\r\nships 3 2 1\r\nclabels\r\n4 1 2\r\n"
     "0 1 2\r\nrlabels 4 0 4 1 0 1\r\nproblem\r\nw-----\r\n---x--\r\n--o---\r\ns-----\r\n------\r\n------\r\n"
     "solution\r\nw m e - - o\r\n- - - x - -\r\nn - o - w e\r\ns - - - - -\r\n- - - - - -\r\no - - - - -\r\n"
     "info\r\nfrom the archive\r\nend\r\n\r\n",
     SquareData},
    {"TotalsNotTold", std::nullopt, Changed(8, "4 - 4 - 0 1"),
     {.Width = 6, .Height = 6, .Fleet = {3, 2, 2, 1, 1, 1},
      .ColTotals = {4, 1, 2, 0, 1, 2}, .RowTotals = {4, -1, 4, -1, 0, 1},
      .Givens = {{1, 1, pkHFront}, {4, 2, pkWater}, {3, 3, pkSingle}, {1, 4, pkVLast}}}},
};

INSTANTIATE_TEST_SUITE_P(Janko, ExchangeExample, testing::ValuesIn(Examples), ExampleName);

// The line in a message depends on the fault: something absent from the block is reported at its
// 'begin', a list of the wrong length at its keyword, and a bad word where it stands. SizeTwice
// overwrites the ships line, yet the repeated size is what gets reported. With 'cols 6' only the
// width is known, so 'clabels' passes and 'rlabels' is refused. Lines count through the whole
// text: row 3 of the second block is 16 + 12 = 28.
const TRefusal Refusals[] = {
    {"NoEnd", Changed(16, nullptr), "bad.txt:1: the block that begins here has no 'end': the text is cut short"},
    {"OtherPuzzle", Changed(2, "puzzle sudoku"), "bad.txt:2: a block of the puzzle 'sudoku'; Skerrow reads battleships"},
    {"TokenOfNoSquare", Changed(11, "- - - x q -"),
     "bad.txt:11: 'q' in row 2 is not a square: squares are - x o m n s w e"},
    {"RowShortOfASquare", Changed(12, "- - o - -"), "bad.txt:12: row 3 has 5 squares for the 6 columns"},
    {"ProblemShortOfARow", Changed(15, nullptr), "bad.txt:9: the problem stops after 5 of its 6 rows"},
    {"SizeOutOfRange", Changed(3, "size 16"), "bad.txt:3: a board 16 squares wide; boards are 6 to 15 squares wide"},
    {"SizeTwice", Changed(4, "rows 6"), "bad.txt:4: the board's size is given twice"},
    {"SizeOfNoNumber", Changed(3, "size six"), "bad.txt:3: 'size' needs one number after it"},
    {"ShipsOfSixSquares", Changed(4, "ships 3 2 1 0 0 1"), "bad.txt:4: ships of 6 squares; ships are 1 to 5 squares long"},
    {"NoShips", Changed(4, "author nobody"), "bad.txt:1: the block that begins here has no 'ships' line"},
    {"ColumnTotalMissing", Changed(6, "4 1 2 0 1"), "bad.txt:5: 'clabels' holds 5 totals for the 6 columns"},
    {"RowTotalOfNoNumber", Changed(8, "4 0 4 1 0 x"), "bad.txt:8: 'x' is not a total: totals are numbers, or '-'"},
    {"TotalsBeforeTheHeight", Changed(3, "cols 6"), "bad.txt:7: 'rlabels' comes before the board's size"},
    {"TotalsThatDoNotAddUp", Changed(6, "4 1 2 0 1 3"),
     "bad.txt:1: the column totals add up to 11, but the fleet has 10 squares"},
    {"BeginInsideABlock", Changed(16, nullptr) + Square,
     "bad.txt:16: a 'begin' inside the block that begins at line 1, which has no 'end'"},
    {"LineAfterTheBlocks", std::string(Square) + "\nsee you\n",
     "bad.txt:18: a line outside the blocks: each puzzle runs from 'begin' to 'end'"},
    {"FaultInTheSecondBlock", std::string(Square) + Changed(12, "- - o - -"),
     "bad.txt:28: row 3 has 5 squares for the 6 columns"},
};

INSTANTIATE_TEST_SUITE_P(Janko, RefusedExchange, testing::ValuesIn(Refusals), RefusalName);

TEST(Janko, WritesNoPartOfUnknownKindNorATotalNotTold)
{
    // Each puzzle has just one obstacle, so the message can have no other cause: the first tells
    // all its totals, and the second has no givens. Reading is more lenient than writing here,
    // since TotalsNotTold accepts a total that a written block must tell.
    const std::pair<TPuzzleData, std::string> Cases[] = {
        {{.Width = 6, .Height = 6, .Fleet = {1}, .ColTotals = {0, 1, 0, 0, 0, 0},
          .RowTotals = {0, 0, 0, 0, 1, 0}, .Givens = {{2, 5, pkShipPart}}},
         "a janko.at block has no square for a ship part of unknown kind, as at (2,5)"},
        {{.Width = 6, .Height = 6, .Fleet = {1}, .ColTotals = {0, 1, 0, 0, 0, 0}, .RowTotals = {0, 0, 0, 0, -1, 0}},
         "a janko.at block tells every total, and row 5's is not told"},
    };
    for (const auto& [Data, Message] : Cases) {
        try {
            // Reaching the line after this call means nothing was thrown, which is the failure. An
            // exception of another type is not caught here and fails the test too.
            JankoBlock(TPuzzleDef(Data));
            ADD_FAILURE() << "written: " << Message;
        } catch (const TCannotWrite& Refusal) {
            // Message is a std::string, so the comparison is of the text and not of pointers.
            EXPECT_EQ(Refusal.what(), Message);
        }
    }
}

} // namespace
} // namespace skerrow::test
