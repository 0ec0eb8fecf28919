// Puzzle codes: the samples' codes, round trips, and refused codes with their messages.
#include "engine/PuzzleCode.h"

#include "FormatSupport.h"

#include <gtest/gtest.h>

namespace skerrow {
namespace {

using test::Unnamed;

// Compares in both directions, so a change made alike in reader and writer still shows against the
// fixed strings.
TEST(PuzzleCode, TheSamplesHaveTheirCodes)
{
    // No fleet stands before the colon, which means the standard one. Letters a to z skip 1 to 26
    // squares: in the first code t skips 20, T is square 21, (1,3), z and k skip 26+11, and M is
    // square 59, (9,6). The undecided squares after the last given are not written.
    const char* Codes[] = {"10x10:2423201141/5112030512/tTzkM", "10x10:2132224211/4160131211/qTzgLzdT"};
    for (int Case = 0; Case < 2; ++Case) {
        const auto Def = test::SampleDef(Case);
        EXPECT_EQ(PuzzleCode(*Def), Codes[Case]);
        // A code has no place for a name, so the sample is compared without its own.
        EXPECT_EQ(*ReadPuzzleCode(Codes[Case]), Unnamed(*Def));
    }
}

// Codes of their own shape: the text form they stand for, and back.
struct TCodeCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits and underscores.
    const char* Name;
    // Must be exactly what the writer gives, not merely something the reader accepts.
    const char* Code;
    // Left without a name, so the definition read from the code can equal it directly.
    TPuzzleData Data;
};

// GoogleTest prints a failing parameter with this; without it the struct would show as raw bytes.
std::ostream& operator<<(std::ostream& Out, const TCodeCase& Case) { return Out << Case.Name; }

class CodeCase : public testing::TestWithParam<TCodeCase> {};

// Writing and reading are checked apart, each against the table, so one failing does not hide the
// other.
TEST_P(CodeCase, ReadsAndWritesBackUnchanged)
{
    const TPuzzleDef Def(GetParam().Data);
    EXPECT_EQ(PuzzleCode(Def), GetParam().Code);
    EXPECT_EQ(*ReadPuzzleCode(GetParam().Code), Def);
}

// The first case uses all eight given letters: "LRaW" fills squares 1 to 4 of row 1, h skips 8,
// and T is square 13, (1,3). The second reaches the very last square: eight z and a p skip 8*26+16
// = 224, so O is square 225. In the third, c is a column total of 12, as each total takes one
// character. The last keeps its closing slash with nothing after it.
const TCodeCase CodeCases[] = {
    {"EverySymbolAndAFleet", "6x6f321:1-2011/201-11/LRaWhTaMaOaBdShW",
     {.Width = 6, .Height = 6, .Fleet = {3, 2, 1},
      .ColTotals = {1, UnknownTotal, 2, 0, 1, 1}, .RowTotals = {2, 0, 1, UnknownTotal, 1, 1},
      .Givens = {{1, 1, pkHFront}, {2, 1, pkHLast}, {4, 1, pkWater}, {1, 3, pkVFront}, {3, 3, pkMiddle},
                 {5, 3, pkSingle}, {1, 4, pkVLast}, {6, 4, pkShipPart}, {3, 6, pkWater}}}},
    {"LongSkipsToTheLastSquare", "15x15f55555:---------------/----------00000/zzzzzzzzpO",
     {.Width = 15, .Height = 15, .Fleet = {5, 5, 5, 5, 5},
      .ColTotals = std::vector<int>(15, UnknownTotal), .RowTotals = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0, 0, 0},
      .Givens = {{15, 15, pkSingle}}}},
    {"TotalsOfTwoDigits", "9x15f5541:c-0000001/11111011111011-/tT",
     {.Width = 9, .Height = 15, .Fleet = {5, 5, 4, 1},
      .ColTotals = {12, UnknownTotal, 0, 0, 0, 0, 0, 0, 1},
      .RowTotals = {1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1, UnknownTotal},
      .Givens = {{3, 3, pkVFront}}}},
    {"NoGivens", "7x6f1:---1---/------/", {.Width = 7, .Height = 6, .Fleet = {1},
      .ColTotals = {-1, -1, -1, 1, -1, -1, -1}, .RowTotals = std::vector<int>(6, UnknownTotal)}},
};

// GoogleTest would number the cases otherwise; the name lets a single one be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Codes, CodeCase, testing::ValuesIn(CodeCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(PuzzleCode, ReadsACodeWithBlanksAroundAndWithoutItsLastSlash)
{
    // Only the reader is this lenient: the writer's form has no blanks and keeps the last slash,
    // as the case NoGivens shows.
    EXPECT_EQ(*ReadPuzzleCode("  6x6f1:-00000/000-00 \n"), *ReadPuzzleCode("6x6f1:-00000/000-00/"));
    EXPECT_EQ(*ReadPuzzleCode("10x10f1111222334:2423201141/5112030512/tTzkM"),
              Unnamed(*test::SampleDef(0)));  // the standard fleet in another order
}

// Covers mixtures of boards, fleets and givens that the tables do not spell out.
TEST(PuzzleCode, RandomDefinitionsReadBackTheSame)
{
    const std::uint64_t Seed = test::FromEnv("SKERROW_FORMAT_SEED", 7211);
    const std::uint64_t Count = test::FromEnv("SKERROW_FORMAT_STEPS", 500);
    // Printed before the first definition, so the seed is known even if a run ends abruptly.
    std::cout << "random definitions: seed " << Seed << " (SKERROW_FORMAT_SEED / SKERROW_FORMAT_STEPS to change)\n";
    // One generator runs through all definitions, so definition i depends on those before it: to
    // see it again, use the same seed and at least i steps.
    std::mt19937_64 Rng(Seed);
    for (std::uint64_t i = 1; i <= Count; ++i) {
        const auto Def = test::RandomPuzzle(Rng);
        const std::string Code = PuzzleCode(*Def);
        // Stops at the first difference and prints the code, which can then be read on its own.
        ASSERT_EQ(*ReadPuzzleCode(Code), Unnamed(*Def)) << "seed " << Seed << ", definition " << i << ": " << Code;
    }
}

struct TBadCode {
    const char* Name;
    std::string Code;
    // Compared whole, with the "code:1:" in front.
    const char* Message;
};

std::ostream& operator<<(std::ostream& Out, const TBadCode& Bad) { return Out << Bad.Name; }

class RefusedCode : public testing::TestWithParam<TBadCode> {};

TEST_P(RefusedCode, NamesTheFault)
{
    try {
        // Only the exception matters here; the definition it would return is dropped.
        ReadPuzzleCode(GetParam().Code);
        FAIL() << "read";
    } catch (const TReadError& Error) {
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(Error.what(), GetParam().Message);
    }
}

// Characters count from 1. With "10x10:" in front the column totals are characters 7 to 16, the
// row totals 18 to 27, and the givens start at 29, so in "tTzkX" the X is character 33. The size
// is judged first: TooWide has only 10 column totals, yet its width is named. Three z and a v fill
// exactly 78+22 = 100 squares, so the fault in GivenPastTheBoard is the O after them, while the
// fourth z in SkipsPastTheBoard already reaches 104.
const TBadCode BadCodes[] = {
    {"Empty", " ", "code:1: the code is empty"},
    {"NoSize", "x10:2423201141/5112030512/",
     "code:1: the board's width is missing at character 1; a code starts with the size, like 10x10"},
    {"NoHeight", "10x:2423201141/5112030512/",
     "code:1: the board's height is missing at character 4; a code starts with the size, like 10x10"},
    {"NoCross", "10*10:2423201141/5112030512/",
     "code:1: 'x' expected at character 3, between the board's width and height, like 10x10"},
    {"TooWide", "16x10:2423201141/5112030512/", "code:1: a board 16 squares wide; boards are 6 to 15 squares wide"},
    {"FarTooWide", "99999999x10:2423201141/5112030512/",
     "code:1: a board 999 squares wide; boards are 6 to 15 squares wide"},
    {"TooLow", "10x5:2423201141/51120/", "code:1: a board 5 squares high; boards are 6 to 15 squares high"},
    {"NoColon", "10x10", "code:1: ':' expected at character 6, after the board's size"},
    {"EmptyFleet", "10x10f:2423201141/5112030512/", "code:1: the fleet names no ships at character 7"},
    {"ShipOfSix", "10x10f4362:2423201141/5112030512/", "code:1: '6' at character 9 is not a ship length of 1 to 5"},
    {"ShipOfNoSquares", "10x10f40:2423201141/5112030512/",
     "code:1: '0' at character 8 is not a ship length of 1 to 5"},
    {"ColumnTotalShort", "10x10:242320114/5112030512/", "code:1: 9 column totals for a board 10 squares wide"},
    {"RowTotalOver", "10x10:2423201141/51120305120/", "code:1: 11 row totals for a board 10 squares high"},
    {"TotalNotACharacterOfTotals", "10x10:242320114g/5112030512/",
     "code:1: 'g' at character 16 is not a total: totals are 0-9, a-f for 10-15, or '-'"},
    {"BlankInTheTotals", "10x10:24232 01141/5112030512/",
     "code:1: ' ' at character 12 is not a total: totals are 0-9, a-f for 10-15, or '-'"},
    {"NoRowTotals", "10x10:2423201141", "code:1: the row totals are missing at character 17"},
    {"UnknownGiven", "10x10:2423201141/5112030512/tTzkX",
     "code:1: 'X' at character 33 is not a given: givens are W O L R T B M S, and a-z for 1-26 undecided squares"},
    {"FourthPart", "10x10:2423201141/5112030512/tT/",
     "code:1: '/' at character 31 is not a given: givens are W O L R T B M S, and a-z for 1-26 undecided squares"},
    {"ControlByte", "10x10:2423201141/5112030512/t\x01",
     "code:1: byte 0x01 at character 30 is not a given: givens are W O L R T B M S, and a-z for 1-26 undecided "
     "squares"},
    {"SkipsPastTheBoard", "10x10:2423201141/5112030512/zzzzO",
     "code:1: the givens run past the board's 100 squares at character 32"},
    {"GivenPastTheBoard", "10x10:2423201141/5112030512/zzzvO",
     "code:1: the givens run past the board's 100 squares at character 33"},
    {"TotalLargerThanItsLine", "6x6f1:700000/100000/", "code:1: column 1 has a total of 7, but 6 squares"},
    {"TotalsShortOfTheFleet", "10x10:2423201140/5112030512/",
     "code:1: the column totals add up to 19, but the fleet has 20 squares"},
    {"FleetThatCannotFit", "6x6f5555555555:------/------/",
     "code:1: a fleet of 10 ships and 50 squares cannot fit on a 6 x 6 board without ships touching"},
};

// ValuesIn takes the whole table, so a new row is run without further changes.
INSTANTIATE_TEST_SUITE_P(BadCodes, RefusedCode, testing::ValuesIn(BadCodes),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace skerrow
