// The .skerrow text format: what is written, what is read back, what is refused and how.
#include "engine/TextFormat.h"

#include "FifoWatch.h"
#include "FormatSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace skerrow {
namespace {

using test::SampleDef;
using test::SampleSolution;

// Goes through the text reader and hands back the one puzzle the text must hold. A count other
// than one is recorded as a failure without stopping the helper, so at(0) is used: on an empty
// result it throws and ends the test instead of reading past the vector.
TPuzzleDefPtr ReadOne(const std::string& Text)
{
    auto Puzzles = ReadPuzzleText(Text, "test.skerrow");
    EXPECT_EQ(Puzzles.size(), 1u);
    return Puzzles.at(0);
}

// Every symbol, unknown totals and a fleet of its own, on the smallest board.
const char EverySymbol[] = R"(name: Every symbol
fleet: 3 2 1
    1 - 2 0 1 1
 2  < > . ~ . .
 0  . . . . . .
 1  ^ . + . o .
 -  v . . . . *
 1  . . . . . .
 1  . . ~ . . .
)";

// Row totals of two digits, the standard fleet's squares plus nine.
const char Wide[] = R"(fleet: 5 5 5 4 4 3 2 1
    2 2 2 2 2 2 2 2 2 2 2 2 2 2 1
12  < + + + > . . . . . . . . . .
 0  . . . . . . . . . . . . . . .
11  . . . . . . . . . . . . . . o
 0  . . . . . . . . . . . . . . .
 6  . . . . . . . . . . . . . . .
 0  . . . . . . . . . . . . . . .
 0  ~ . . . . . . . . . . . . . .
 0  . . . . . . . . . . . . . . .
 -  . . . . . . . . . . . . . . *
)";

// Column totals of two digits widen every square to three characters.
const char Tall[] = R"(fleet: 5 5 4 1
    12  -  0  0  0  0  0  0  1
 1   ^  .  .  .  .  .  .  .  .
 1   +  .  .  .  .  .  .  .  .
 1   +  .  .  .  .  .  .  .  .
 1   +  .  .  .  .  .  .  .  .
 1   v  .  .  .  .  .  .  .  .
 0   ~  .  .  .  .  .  .  .  .
 1   .  .  .  .  .  .  .  .  .
 1   .  .  .  .  .  .  .  .  .
 1   .  .  .  .  .  .  .  .  .
 1   .  .  .  .  .  .  .  .  .
 1   .  .  .  .  .  .  .  .  .
 0   .  .  .  .  .  .  .  .  .
 1   .  .  .  .  .  .  .  .  .
 1   .  .  .  .  .  .  .  .  .
 -   .  .  .  .  .  .  .  .  o
)";

TEST(TextFormat, WritesASampleAsThePuzzleFileShowsIt)
{
    // No fleet line is expected here, because a puzzle with the standard fleet is written without
    // one. The totals stand right-aligned in two characters with two spaces after them, so the
    // line of column totals starts with four spaces.
    EXPECT_EQ(WritePuzzle(*SampleDef(0)), R"(name: Puzzle 202
    2 4 2 3 2 0 1 1 4 1
 5  . . . . . . . . . .
 1  . . . . . . . . . .
 1  ^ . . . . . . . . .
 2  . . . . . . . . . .
 0  . . . . . . . . . .
 3  . . . . . . . . + .
 0  . . . . . . . . . .
 5  . . . . . . . . . .
 1  . . . . . . . . . .
 2  . . . . . . . . . .
)");
}

TEST(TextFormat, WritesASolutionAsAPuzzleWithEverySquareDecided)
{
    // The totals stay those of the puzzle and only the squares are filled in. Rows and columns
    // both add up to 20, the squares of the standard fleet (4+3+3+2+2+2+1+1+1+1), and the other 80
    // squares are written as water.
    const std::string Solved = WriteSolution(*SampleDef(0), SampleSolution(0));
    EXPECT_EQ(Solved, R"(name: Puzzle 202
    2 4 2 3 2 0 1 1 4 1
 5  ~ < + + > ~ ~ ~ ^ ~
 1  ~ ~ ~ ~ ~ ~ ~ ~ v ~
 1  ^ ~ ~ ~ ~ ~ ~ ~ ~ ~
 2  v ~ o ~ ~ ~ ~ ~ ~ ~
 0  ~ ~ ~ ~ ~ ~ ~ ~ ~ ~
 3  ~ ~ ~ ~ ~ ~ ~ < + >
 0  ~ ~ ~ ~ ~ ~ ~ ~ ~ ~
 5  ~ ^ ~ < > ~ o ~ o ~
 1  ~ + ~ ~ ~ ~ ~ ~ ~ ~
 2  ~ v ~ o ~ ~ ~ ~ ~ ~
)");
    // A solution is itself a puzzle text, so the ordinary reader takes it. Water counts as a given
    // too, which is why all 10 x 10 squares come back as 100 givens.
    const auto Read = ReadOne(Solved);
    EXPECT_EQ(Read->Givens().size(), 100u);
    EXPECT_EQ(Read->ColTotals(), SampleDef(0)->ColTotals());
}

TEST(TextFormat, RefusesToWriteWhatIsNoSolution)
{
    // A plain auto makes a copy, so dropping the last placement leaves the sample itself alone.
    // With a piece missing, the writer must throw rather than write a board that is not solved.
    auto Short = SampleSolution(1);
    Short.pop_back();
    EXPECT_THROW(WriteSolution(*SampleDef(1), Short), TBadPuzzle);
    auto Moved = SampleSolution(1);
    // Columns count from 1. The move puts one more part into column 8, which already had its 2, so
    // the check reports 3 parts against a total of 2.
    Moved[9].Col -= 1;  // the last Destroyer off its square: totals broken
    try {
        WriteSolution(*SampleDef(1), Moved);
        // Reached only when WriteSolution did not throw. FAIL ends the test there, so a solution
        // accepted by mistake cannot pass unnoticed.
        FAIL() << "written";
    } catch (const TBadPuzzle& Error) {
        EXPECT_STREQ(Error.what(), "not a solution: column 8 holds 3 parts, not 2");
    }
}

// The fixtures above are written exactly as the writer writes them, and read back the same.
struct TFixture {
    // Becomes the last part of the test's name, so it must be unique in its list and made of
    // letters and digits without spaces.
    const char* Name;
    const char* Text;
};

// GoogleTest prints a parameter with this when it reports a test. Without it the struct would be
// shown as raw bytes.
std::ostream& operator<<(std::ostream& Out, const TFixture& Fixture) { return Out << Fixture.Name; }

class WrittenFixture : public testing::TestWithParam<TFixture> {};

TEST_P(WrittenFixture, ReadsAndWritesBackUnchanged)
{
    const auto Def = ReadOne(GetParam().Text);
    // Comparing text pins the exact layout, spaces included. The next check compares definitions
    // instead, so if only this one fails, the layout has changed but nothing of the puzzle was
    // lost.
    EXPECT_EQ(WritePuzzle(*Def), GetParam().Text);
    EXPECT_EQ(*ReadOne(WritePuzzle(*Def)), *Def);
}

// The sizes are width by height and sit at the edges of the allowed 6 to 15: the smallest board,
// the widest and the tallest. The last two also bring totals of two digits, in the rows of one and
// the columns of the other.
const TFixture Fixtures[] = {{"EverySymbol6x6", EverySymbol}, {"Wide15x9", Wide}, {"Tall9x15", Tall}};

INSTANTIATE_TEST_SUITE_P(Fixtures, WrittenFixture, testing::ValuesIn(Fixtures),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(TextFormat, ReadsEverySymbolAsItsGiven)
{
    // This pins the meaning of each symbol, which a round trip alone cannot do: a reader and a
    // writer that swapped two symbols in the same way would still agree with each other.
    const auto Def = ReadOne(EverySymbol);
    EXPECT_EQ(Def->Name(), "Every symbol");
    EXPECT_EQ(Def->Width(), 6);
    EXPECT_EQ(Def->Height(), 6);
    EXPECT_EQ(Def->Fleet(), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(Def->ColTotals(), (std::vector<int>{1, UnknownTotal, 2, 0, 1, 1}));
    EXPECT_EQ(Def->RowTotals(), (std::vector<int>{2, 0, 1, UnknownTotal, 1, 1}));
    // Givens are listed row by row from the left, each as column, row and kind, both counted from
    // 1. The '*' at the end of the fourth row is therefore {6, 4, pkShipPart}. A '.' tells nothing
    // and yields no entry, while '~' is a given of water.
    EXPECT_EQ(Def->Givens(), (std::vector<TPlacement>{{1, 1, pkHFront}, {2, 1, pkHLast}, {4, 1, pkWater},
                                                      {1, 3, pkVFront}, {3, 3, pkMiddle}, {5, 3, pkSingle},
                                                      {1, 4, pkVLast}, {6, 4, pkShipPart}, {3, 6, pkWater}}));
}

TEST(TextFormat, RandomDefinitionsReadBackTheSame)
{
    // Both numbers can be set from the environment, so a longer run or another seed needs no
    // rebuild. The seed is printed before the loop and again in a failure message, so that a
    // failing run can be repeated.
    const std::uint64_t Seed = test::FromEnv("SKERROW_FORMAT_SEED", 7211);
    const std::uint64_t Count = test::FromEnv("SKERROW_FORMAT_STEPS", 500);
    std::cout << "random definitions: seed " << Seed << " (SKERROW_FORMAT_SEED / SKERROW_FORMAT_STEPS to change)\n";
    // One generator serves the whole loop, so definition number i depends on all the draws before
    // it. To meet it again, run the same seed with at least i steps.
    std::mt19937_64 Rng(Seed);
    for (std::uint64_t i = 1; i <= Count; ++i) {
        const auto Def = test::RandomPuzzle(Rng);
        const std::string Text = WritePuzzle(*Def);
        // ASSERT stops at the first mismatch, so the output holds one failing text instead of
        // hundreds.
        ASSERT_EQ(*ReadOne(Text), *Def) << "seed " << Seed << ", definition " << i << ":\n" << Text;
    }
}

// One puzzle written in ways the writer does not use, each read as the writer's own text.
struct TVariant {
    const char* Name;
    // The unusual spelling, given to the reader only. It is never compared with anything as text.
    const char* Written;
    // The reference spelling. It is read as well before the comparison, so it only has to mean the
    // right puzzle: the entry BlankLinesAround uses a compact text here that the writer would lay
    // out differently.
    const char* Text;
};

std::ostream& operator<<(std::ostream& Out, const TVariant& Variant) { return Out << Variant.Name; }

class ReadVariant : public testing::TestWithParam<TVariant> {};

TEST_P(ReadVariant, ReadsAsTheWritersText)
{
    // Definitions are compared by value, so spacing, comments and ignored headers cannot make a
    // difference, but a name, total, ship or given that was read differently does.
    EXPECT_EQ(*ReadOne(GetParam().Written), *ReadOne(GetParam().Text));
}

// Squares may touch each other and their row's total, because no symbol is a digit:
// "12<+++>.........." splits into the total 12 and 15 squares. Column totals do need spaces, as
// "12" could be one total or two. A fleet may be listed in any order and with commas, a '#' line
// may stand between rows, and header keys ignore case. An empty name equals no name line, and the
// standard fleet written out equals no fleet line.
const TVariant Variants[] = {
    {"SquaresWrittenTogether",
     "name: Every symbol\nfleet: 3 2 1\n1 - 2 0 1 1\n2 <>.~..\n0 ......\n1 ^.+.o.\n- v....*\n1 ......\n1 ..~...\n",
     EverySymbol},
    {"TotalsTouchingTheirSquares",
     "name: Every symbol\nfleet: 3 2 1\n1 - 2 0 1 1\n2<>.~..\n0......\n1^.+.o.\n-v....*\n1......\n1..~...\n",
     EverySymbol},
    {"TabsCarriageReturnsAndTrailingBlanks",
     "name:\tEvery symbol  \r\nfleet:\t3 2 1\r\n\t1 - 2 0 1 1 \r\n2\t< > . ~ . .\t\r\n0 . . . . . .\r\n"
     "1 ^ . + . o .\r\n- v . . . . *\r\n1 . . . . . .\r\n1 . . ~ . . .\r\n",
     EverySymbol},
    {"ByteOrderMarkAndNoFinalLineBreak",
     "\xEF\xBB\xBFname: Every symbol\nfleet: 3 2 1\n1 - 2 0 1 1\n2 <>.~..\n0 ......\n1 ^.+.o.\n- v....*\n"
     "1 ......\n1 ..~...",
     EverySymbol},
    {"CommentsUnknownKeysAndCapitals",
     "# made by hand\nAuthor: someone\nNAME: Every symbol\nFleet: 1, 2, 3\nsolutions: unknown\n"
     "1 - 2 0 1 1\n2 <>.~..\n# between rows\n0 ......\n1 ^.+.o.\n  # indented\n- v....*\n1 ......\n1 ..~...\n",
     EverySymbol},
    {"BlankLinesAround", "\n \n\t\n" "fleet: 3 2 1\n1 - 2 0 1 1\n2 <>.~..\n0 ......\n1 ^.+.o.\n- v....*\n1 ......\n"
     "1 ..~...\n\n\n   \n",
     "fleet: 3 2 1\n1 - 2 0 1 1\n2 <>.~..\n0 ......\n1 ^.+.o.\n- v....*\n1 ......\n1 ..~...\n"},
    {"StandardFleetLineAndEmptyName",
     "name:\nfleet: 1 1 1 1 2 2 2 3 3 4\n" "2 4 2 3 2 0 1 1 4 1\n5 ..........\n1 ..........\n1 ^.........\n"
     "2 ..........\n0 ..........\n3 ........+.\n0 ..........\n5 ..........\n1 ..........\n2 ..........\n",
     "    2 4 2 3 2 0 1 1 4 1\n 5  . . . . . . . . . .\n 1  . . . . . . . . . .\n 1  ^ . . . . . . . . .\n"
     " 2  . . . . . . . . . .\n 0  . . . . . . . . . .\n 3  . . . . . . . . + .\n 0  . . . . . . . . . .\n"
     " 5  . . . . . . . . . .\n 1  . . . . . . . . . .\n 2  . . . . . . . . . .\n"},
    {"TwoDigitRowTotalsTouchingTheirSquares",
     "fleet: 5 5 5 4 4 3 2 1\n2 2 2 2 2 2 2 2 2 2 2 2 2 2 1\n12<+++>..........\n0...............\n"
     "11..............o\n0...............\n6...............\n0...............\n0~..............\n"
     "0...............\n-..............*\n",
     Wide},
    {"TwoDigitColumnTotalsWithSingleSpaces",
     "fleet: 5 5 4 1\n12 - 0 0 0 0 0 0 1\n1 ^........\n1 +........\n1 +........\n1 +........\n1 v........\n"
     "0 ~........\n1 .........\n1 .........\n1 .........\n1 .........\n1 .........\n0 .........\n"
     "1 .........\n1 .........\n- ........o\n",
     Tall},
};

INSTANTIATE_TEST_SUITE_P(Variants, ReadVariant, testing::ValuesIn(Variants),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(TextFormat, ReadsEveryPuzzleOfAStreamInOrder)
{
    // Each fixture ends with a line break, so one more makes the blank line that separates two
    // puzzles. The opening comment, with a blank line after it, must not count as a puzzle of its
    // own.
    std::istringstream In(std::string("# three puzzles\n\n") + EverySymbol + "\n\n# the next\n" + Wide + "\n" + Tall);
    const auto Puzzles = ReadPuzzles(In, "three.skerrow");
    // ASSERT rather than EXPECT, since the lines below index the vector and must not run when it
    // is shorter.
    ASSERT_EQ(Puzzles.size(), 3u);
    EXPECT_EQ(*Puzzles[0], *ReadOne(EverySymbol));
    EXPECT_EQ(*Puzzles[1], *ReadOne(Wide));
    EXPECT_EQ(*Puzzles[2], *ReadOne(Tall));
}

// Bad input: each is refused with one message naming the line and the fault.
struct TBadText {
    const char* Name;
    // A std::string and not a plain pointer, because some entries contain zero bytes, at which a C
    // string would end.
    std::string Text;
    const char* Message;
};

std::ostream& operator<<(std::ostream& Out, const TBadText& Bad) { return Out << Bad.Name; }

class RefusedText : public testing::TestWithParam<TBadText> {};

TEST_P(RefusedText, NamesTheLineAndTheFault)
{
    try {
        const auto Puzzles = ReadPuzzleText(GetParam().Text, "bad.skerrow");
        // Reading without an exception is itself the failure, and the count tells what the reader
        // made of the text. Exceptions of other types are not caught here, so GoogleTest reports
        // them as failures too.
        FAIL() << "read " << Puzzles.size() << " puzzles";
    } catch (const TReadError& Error) {
        EXPECT_STREQ(Error.what(), GetParam().Message);
    }
}

// EverySymbol with its line Line (1 = the name line) replaced by With.
std::string Changed(int Line, const std::string& With)
{
    std::istringstream In(EverySymbol);
    std::string Out, Text;
    // Row r of the board is line r + 3, after the name, the fleet and the column totals, so
    // Changed(5, ...) replaces row 2. A line number past the ninth would leave the text unchanged.
    for (int k = 1; std::getline(In, Text); ++k)
        Out += (k == Line ? With : Text) + '\n';
    return Out;
}

// Must stay above BadTexts, which builds strings from it: objects in one file are initialised in
// the order they are defined. Its totals add up to 2 squares, so it fits a fleet of one ship of 2.
const std::string SixRows = "    1 1 0 0 0 0\n 1  . . . . . .\n 1  . . . . . .\n 0  . . . . . .\n"
                            " 0  . . . . . .\n 0  . . . . . .\n 0  . . . . . .\n";

const TBadText BadTexts[] = {
    {"Empty", "", "bad.skerrow:1: no puzzle: the text is empty"},
    {"OnlyBlanks", "\n  \n\t\n", "bad.skerrow:1: no puzzle: the text is empty"},
    {"OnlyComments", "# one\n\n# two\n", "bad.skerrow:1: no puzzle, only comments"},
    {"RowShortOfASquare", Changed(5, " 0  . . . . ."), "bad.skerrow:5: row 2 has 5 squares for the 6 columns"},
    {"RowWithASquareTooMany", Changed(9, " 1  ..~...."), "bad.skerrow:9: row 6 has 7 squares for the 6 columns"},
    {"UnknownSymbol", Changed(5, " 0  . . x . . ."),
     "bad.skerrow:5: row 2: 'x' is not a square; squares are . ~ o < > ^ v + *"},
    {"CapitalSymbol", Changed(6, " 1  ^ . + . O ."),
     "bad.skerrow:6: row 3: 'O' is not a square; squares are . ~ o < > ^ v + *"},
    {"SymbolOutsideAscii", Changed(5, " 0  . . \xC2\xB7 . . ."),
     "bad.skerrow:5: row 2: byte 0xC2 is not a square; squares are . ~ o < > ^ v + *"},
    {"DigitAmongSquares", Changed(4, " 2  < > 3 ~ . ."),
     "bad.skerrow:4: row 1: '3' is not a square; squares are . ~ o < > ^ v + *"},
    {"ColumnTotalNotANumber", Changed(3, "    1 - 2 ? 1 1"),
     "bad.skerrow:3: the column total '?' is not a total: a total is a number of squares, or '-' when not told, "
     "and totals are separated by spaces"},
    {"ColumnTotalsWrittenTogether", Changed(3, "1-2011"),
     "bad.skerrow:3: the column total '1-2011' is not a total: a total is a number of squares, or '-' when not "
     "told, and totals are separated by spaces"},
    {"ALineOfAPasswordFile", "root:x:0:0:root:/root:/bin/bash\n_apt:x:42:65534::/nonexistent:/usr/sbin/nologin\n",
     "bad.skerrow:2: the column total of 47 characters is not a total: a total is a number of squares, or '-' when "
     "not told, and totals are separated by spaces"},
    {"AFleetWordLongerThanAnyFleet", Changed(2, "fleet: 3 hunter22"),
     "bad.skerrow:2: the fleet's word of 8 characters is not a ship length of 1 to 5 squares"},
    {"RowWithoutItsTotal", Changed(5, "  . . . . . ."), "bad.skerrow:5: row 2 starts with '.', not with its total"},
    {"RowTotalOfThreeDigits", Changed(5, "100 . . . . . ."),
     "bad.skerrow:5: row 2's total '100' is not a total: a total is a number of squares, or '-' when not told, "
     "and totals are separated by spaces"},
    {"FiveColumnTotals", Changed(3, "    1 - 2 0 1"),
     "bad.skerrow:3: 5 column totals; a board is 6 to 15 squares wide"},
    {"SixteenColumnTotals", Changed(3, "    1 - 2 0 1 1 0 0 0 0 0 0 0 0 0 0"),
     "bad.skerrow:3: 16 column totals; a board is 6 to 15 squares wide"},
    {"SixteenRows", SixRows + " 0  . . . . . .\n 0  . . . . . .\n 0  . . . . . .\n 0  . . . . . .\n"
                              " 0  . . . . . .\n 0  . . . . . .\n 0  . . . . . .\n 0  . . . . . .\n"
                              " 0  . . . . . .\n 0  . . . . . .\n",
     "bad.skerrow:17: a 16th row; a board is 6 to 15 squares high"},
    {"FiveRows", "fleet: 2\n" + SixRows.substr(0, SixRows.rfind(" 0")),
     "bad.skerrow:1: the board is 5 squares high; boards are 6 to 15 squares high"},
    {"TotalLargerThanItsLine", Changed(3, "    7 - 2 0 1 1"),
     "bad.skerrow:1: column 1 has a total of 7, but 6 squares"},
    {"TotalsShortOfTheFleetInTheSecondPuzzle", std::string(EverySymbol) + "\n# next\nfleet: 2 2\n" + SixRows,
     "bad.skerrow:12: the column totals add up to 2, but the fleet has 4 squares"},
    {"FleetThatCannotFit", Changed(2, "fleet: 5 5 5 5 5 5 5 5 5 5"),
     "bad.skerrow:1: a fleet of 10 ships and 50 squares cannot fit on a 6 x 6 board without ships touching"},
    {"ShipLongerThanFive", Changed(2, "fleet: 3 6 1"),
     "bad.skerrow:2: the fleet's '6' is not a ship length of 1 to 5 squares"},
    {"ShipLengthNotANumber", Changed(2, "fleet: 3 2 one"),
     "bad.skerrow:2: the fleet's 'one' is not a ship length of 1 to 5 squares"},
    {"FleetOfNoShips", Changed(2, "fleet:"), "bad.skerrow:2: the fleet line names no ships"},
    {"SecondName", Changed(2, "name: Again"), "bad.skerrow:2: a second name line"},
    {"NameWithATab", Changed(1, "name: Every\tsymbol"), "bad.skerrow:1: the name holds a control character"},
    {"HeaderWithoutAColon", Changed(1, "name Every symbol"),
     "bad.skerrow:1: a line that starts with a letter must be a header, 'key: value'"},
    {"HeaderAmongTheRows", std::string(EverySymbol) + "name: Glued on\n" + SixRows,
     "bad.skerrow:10: a header line among the rows; a blank line must separate two puzzles"},
    {"HeadersWithoutAPuzzle", "name: Nothing\nfleet: 1\n\n",
     "bad.skerrow:1: header lines without a puzzle: the column totals and the rows are missing"},
    {"TotalsWithoutRows", "# almost\n    1 - 2 0 1 1\n", "bad.skerrow:2: no rows under the column totals"},
    {"NulByte", Changed(6, std::string(" 1  ^ .\0+ . o .", 15)),
     "bad.skerrow:6: byte 0x00 in column 8: this is binary data, not puzzle text"},
    {"CarriageReturnInsideALine", Changed(4, " 2  < >\r. ~ . ."),
     "bad.skerrow:4: byte 0x0D in column 8: this is binary data, not puzzle text"},
    {"BinaryJunk", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10),
     "bad.skerrow:1: byte 0x7F in column 1: this is binary data, not puzzle text"},
    {"OverlongLine", "# " + std::string(5000, '=') + "\n" + EverySymbol,
     "bad.skerrow:1: a line longer than 4096 characters: this is not puzzle text"},
};

INSTANTIATE_TEST_SUITE_P(BadTexts, RefusedText, testing::ValuesIn(BadTexts),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// An endless stream: only a reader that stops after a bounded amount gets to refuse it.
class TEndless : public std::streambuf {
    // The single block that is served over and over. It holds no line break, so the stream is one
    // line without an end.
    char Dots[4096];

public:
    TEndless()
    {
        std::fill(std::begin(Dots), std::end(Dots), '.');
        setg(Dots, Dots, std::end(Dots));
    }
    int_type underflow() override
    {
        // Called when the block is used up. The read pointers go back to its start, so the
        // returned '.' is also the current character, as a stream buffer requires, and end of file
        // is never reported.
        setg(Dots, Dots, std::end(Dots));
        return '.';
    }
};

TEST(TextFormat, RefusesAStreamFarLargerThanAnyPuzzleFile)
{
    // Declared before the stream, which only keeps a pointer to it and must not outlive it.
    TEndless Endless;
    std::istream In(&Endless);
    try {
        ReadPuzzles(In, "standard input");
        FAIL() << "read";
    } catch (const TReadError& Error) {
        // The line is also far over 4096 characters, yet the expected refusal is the one for total
        // size, and it names no line.
        EXPECT_STREQ(Error.what(), "standard input: more than 16 MB, far larger than any file of puzzles");
    }
}

class PuzzleFile : public testing::Test {
protected:
    // The process number keeps test runs going on at the same time out of each other's files.
    std::filesystem::path Folder = std::filesystem::path(testing::TempDir()) /
                                   ("skerrow-format-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(Folder); }
    // remove_all deletes a symbolic link itself and not what it points to, so links made by a test
    // are cleaned up along with the folder.
    void TearDown() override { std::filesystem::remove_all(Folder); }

    std::string Refusal(const std::filesystem::path& Path)
    {
        try {
            ReadPuzzleFile(Path.string());
        } catch (const TReadError& Error) {
            return Error.what();
        }
        // No refusal message equals this word, so a file read by mistake shows up in the
        // comparison as "read".
        return "read";
    }
};

TEST_F(PuzzleFile, ReadsAFile)
{
    const auto Path = Folder / "two.skerrow";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read. A named stream could still hold the text in its buffer.
    std::ofstream(Path) << EverySymbol << '\n' << Tall;
    const auto Puzzles = ReadPuzzleFile(Path.string());
    ASSERT_EQ(Puzzles.size(), 2u);
    EXPECT_EQ(*Puzzles[1], *ReadOne(Tall));
}

TEST_F(PuzzleFile, NamesTheFileInEveryRefusal)
{
    const auto Bad = Folder / "bad.skerrow";
    std::ofstream(Bad) << Changed(5, " 0  . . x . . .");
    // A fault in the text gives path, line and fault. The two below concern the file itself, so
    // their messages carry no line number.
    EXPECT_EQ(Refusal(Bad), Bad.string() + ":5: row 2: 'x' is not a square; squares are . ~ o < > ^ v + *");
    EXPECT_EQ(Refusal(Folder / "missing.skerrow"),
              (Folder / "missing.skerrow").string() + ": cannot be read: No such file or directory");
    EXPECT_EQ(Refusal(Folder), Folder.string() + ": is a folder, not a file of puzzles");
}

TEST_F(PuzzleFile, RefusesAHugeFileByItsSize)
{
    // Sparse, so it costs no disk; the message tells the size, which only the size check knows.
    const auto Huge = Folder / "huge.skerrow";
    std::ofstream(Huge) << EverySymbol;
    // 1 << 34 is 17179869184 and would overflow an int, hence the wider type. The file starts with
    // a good puzzle and goes on with zero bytes, so a reader that went by the content would refuse
    // it with another message.
    std::filesystem::resize_file(Huge, std::uintmax_t{1} << 34);
    EXPECT_EQ(Refusal(Huge), Huge.string() + ": 17179869184 bytes, far larger than any file of puzzles (16 MB at most)");
}

// A folder, a named pipe, a device or a socket is refused by what it is, at once: a reader that
// opened the pipe would wait for a writer for ever.
TEST_F(PuzzleFile, RefusesWhatIsNoRegularFileWithoutOpeningIt)
{
    const test::TFifoWatch Pipe((Folder / "pipe.skerrow").string());
    // The link must be judged by what it leads to: the case below expects it to be called a named
    // pipe, under the link's own path.
    std::filesystem::create_symlink(Pipe.File(), Folder / "link.skerrow");
    const auto Socket = Folder / "socket.skerrow";
    const int Listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    // copy adds no terminating zero. The address was zeroed when declared and the last byte is
    // left out of the copy, so the path stays terminated.
    Socket.string().copy(Address.sun_path, sizeof Address.sun_path - 1);
    // Binding is what creates the socket's file in the folder. Nothing needs to listen or connect
    // for the path to be a socket.
    ASSERT_EQ(::bind(Listener, reinterpret_cast<const sockaddr*>(&Address), sizeof Address), 0);
    const std::pair<std::filesystem::path, std::string> Cases[] = {
        {Pipe.File(), "a named pipe (FIFO)"},
        {Folder / "link.skerrow", "a named pipe (FIFO)"},
        {"/dev/null", "a device"},
        {Socket, "a socket"},
        {Folder, "a folder"},
    };
    for (const auto& [Path, What] : Cases)
        EXPECT_EQ(Refusal(Path), Path.string() + ": is " + What + ", not a file of puzzles");
    ::close(Listener);
    // Asked after all the cases, so it covers both the pipe's own path and the link to it. The
    // right message alone would not show that the pipe was left unopened.
    EXPECT_FALSE(Pipe.OpenedForReading());
}

} // namespace
} // namespace skerrow
