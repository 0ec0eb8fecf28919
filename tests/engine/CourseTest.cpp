// The course's test format: puzzles read (it is not written), and refused texts.
#include "engine/formats/Course.h"

#include "ExchangeSupport.h"
#include "FormatSupport.h"

namespace skerrow::test {
namespace {

// Checks the reader of the course's format with rows that the shared exchange fixtures run. The
// refusals all start from this one good puzzle, with a line changed or dropped or text added, so
// the rest of the text is known to read. No example names a Writer, so nothing is written back.
const char Puzzle202[] = "ROW\t5\t1\t1\t2\t0\t3\t0\t5\t1\t2\nCOLUMN\t2\t4\t2\t3\t2\t0\t1\t1\t4\t1\n2\n"
                         "HINT\t2\t0\tT\nHINT\t5\t8\tM\n";

std::string Changed(int Line, const char* With) { return ChangedLine(Puzzle202, Line, With); }

// The test:: is needed, since this overload hides the one of the enclosing namespace. The name
// goes because the text has no place for it.
TPuzzleData Unnamed(int Case) { return test::Unnamed(*SampleDef(Case)).Data(); }

// A hint gives row, then column, from 0; a given has column, then row, from 1: HINT 1 2 L is {3,
// 2, pkHFront}. The second example swaps the totals and the hints and must still be the same
// puzzle.
const TExample Examples[] = {
    {"FirstSample", std::nullopt, Puzzle202, Unnamed(0)},
    {"ColumnsFirstSpacesAndComments", std::nullopt,
     "# week 3\r\nCOLUMN 2 4 2 3 2 0 1 1 4 1\r\nROW  5 1 1 2 0 3 0 5 1 2\r\n2\r\nHINT 5 8 M\r\nHINT 2 0 T\r\n",
     Unnamed(0)},
    {"EveryHint", std::nullopt,
     "ROW 1 4 0 4 1 1 4 1 1 3\nCOLUMN 3 0 2 2 2 3 2 1 1 4\n7\nHINT 0 0 C\nHINT 1 2 L\nHINT 1 5 R\nHINT 3 4 W\n"
     "HINT 4 9 T\nHINT 6 9 B\nHINT 6 6 M\n",
     {.ColTotals = {3, 0, 2, 2, 2, 3, 2, 1, 1, 4}, .RowTotals = {1, 4, 0, 4, 1, 1, 4, 1, 1, 3},
      .Givens = {{1, 1, pkSingle}, {3, 2, pkHFront}, {6, 2, pkHLast}, {5, 4, pkWater}, {10, 5, pkVFront},
                 {7, 7, pkMiddle}, {10, 7, pkVLast}}}},
};

INSTANTIATE_TEST_SUITE_P(Course, ExchangeExample, testing::ValuesIn(Examples), ExampleName);

const TRefusal Refusals[] = {
    {"NineRowTotals", Changed(1, "ROW 5 1 1 2 0 3 0 5 1"),
     "bad.txt:1: ROW holds 9 totals; the puzzles of this format are 10 x 10"},
    {"ElevenColumnTotals", Changed(2, "COLUMN 2 4 2 3 2 0 1 1 4 1 0"),
     "bad.txt:2: COLUMN holds 11 totals; the puzzles of this format are 10 x 10"},
    {"TotalOfNoNumber", Changed(1, "ROW 5 1 1 2 0 3 0 5 1 ?"), "bad.txt:1: '?' is not a total"},
    {"NoColumns", Changed(2, nullptr), "bad.txt:2: COLUMN belongs here, after ROW"},
    {"RowsTwice", Changed(2, "ROW 5 1 1 2 0 3 0 5 1 2"), "bad.txt:2: COLUMN belongs here, after ROW"},
    {"CountOfNoNumber", Changed(3, "two"), "bad.txt:3: the number of hints belongs here, after ROW and COLUMN"},
    {"HintOfNoKind", Changed(5, "HINT 5 8 X"), "bad.txt:5: 'X' is not a hint: hints are T B L R M C W"},
    {"HintOffTheBoard", Changed(5, "HINT 10 8 M"),
     "bad.txt:5: the hint's square is off the board: rows and columns count from 0 to 9"},
    {"HintWithoutItsColumn", Changed(5, "HINT 5 M"), "bad.txt:5: a hint is HINT, its row and column from 0, and T B L R M C or W"},
    {"HintsCutShort", Changed(3, "3"), "bad.txt: the count says 3 hints, but the text ends after 2: it is cut short"},
    {"FewerHintsThanTheCount", Changed(3, "3") + Puzzle202, "bad.txt:6: the count says 3 hints, but 2 follow"},
    {"MoreHintsThanTheCount", Changed(3, "1"), "bad.txt:5: a hint more than the count of 1"},
    {"TwoGivensOnASquare", Changed(5, "HINT 2 0 W"), "bad.txt:1: two givens on the square (1,3)"},
    {"TotalsThatDoNotAddUp", Changed(1, "ROW 5 1 1 2 0 3 0 5 1 3"),
     "bad.txt:1: the row totals add up to 21, but the fleet has 20 squares"},
    {"LineOfNoPuzzle", std::string(Puzzle202) + "done\n", "bad.txt:6: a line where a puzzle's ROW or COLUMN belongs"},
};

INSTANTIATE_TEST_SUITE_P(Course, RefusedExchange, testing::ValuesIn(Refusals), RefusalName);

} // namespace
} // namespace skerrow::test
