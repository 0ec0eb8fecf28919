// The names of generated puzzles: written per board and fleet, read back with and without a size,
// and the daily puzzle of a date, the same everywhere and different from day to day.
#include "engine/Generator.h"

#include "engine/PuzzleCode.h"

#include "FormatSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace skerrow {

// GoogleTest finds this through the namespace of TPuzzleName, so it must stand in skerrow itself:
// inside the unnamed namespace below it would not be found, and a failed comparison would not show
// the name's fields.
void PrintTo(const TPuzzleName& Name, std::ostream* Out)
{
    *Out << GradeName(Name.Grade) << " seed " << Name.Seed << " on " << Name.Width << " x " << Name.Height << ", named \""
         << Name.Name << '"';
}

namespace {

// Fixes the written form, which players may keep or pass on: a change here changes what known
// puzzles are called.
TEST(GeneratedName, TellsTheSizeAndTheFleetWhenTheyAreNotTheUsualOnes)
{
    struct TCase {
        TGrade Grade;
        std::uint64_t Seed;
        TBoardPlan Board;
        const char* Name;
    };
    // An empty plan is the usual 10 x 10 board, whose size is left out. A fleet counts as the
    // default whatever its order, and any other is told from the longest ship down: {1, 2, 3, 4}
    // becomes "4 3 2 1". With a fleet told, the size is told too, even 10x10.
    const TCase Cases[] = {
        {TGrade::Hard, 48213, {}, "Hard #48213"},
        {TGrade::Easy, 0, DefaultPlan(10, 10), "Easy #0"},
        {TGrade::Hard, 48213, DefaultPlan(12, 12), "Hard 12x12 #48213"},
        {TGrade::Hard, 5, DefaultPlan(12, 9), "Hard 12x9 #5"},
        {TGrade::Expert, 5, DefaultPlan(9, 12), "Expert 9x12 #5"},
        {TGrade::Medium, 1, {6, 6, {1, 1, 1, 2, 2, 3}}, "Medium 6x6 #1"},  // the default, in another order
        {TGrade::Medium, 1, {12, 12, {5, 4, 4, 3, 2}}, "Medium 12x12 #1 (fleet 5 4 4 3 2)"},
        {TGrade::Hard, 48213, {10, 10, {1, 2, 3, 4}}, "Hard 10x10 #48213 (fleet 4 3 2 1)"},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(GeneratedName(Case.Grade, Case.Seed, Case.Board), Case.Name);
}

// What a name is read as: grade, seed, board, and the name the puzzle then has.
struct TNameCase {
    const char* Text;
    // Empty when the text must be refused.
    std::optional<TPuzzleName> Means;
    // Stays empty for text that is refused without a reason, so the table tells apart what is no
    // name at all and what is a faulty one.
    const char* Fault = "";  // for a name refused
};

// The quotes make a blank at the end visible, which is the whole point of some cases.
std::ostream& operator<<(std::ostream& Out, const TNameCase& Case) { return Out << '"' << Case.Text << '"'; }

class ReadName : public testing::TestWithParam<TNameCase> {};

TEST_P(ReadName, ReadsAsTheGeneratorWritesAndSaysWhatIsWrong)
{
    // Starts empty, so a name that reads well, or is refused without a reason, must leave it so.
    std::string Fault;
    // Compares optionals: a refusal where a name was due fails just like a wrong field.
    EXPECT_EQ(ParsePuzzleName(GetParam().Text, &Fault), GetParam().Means);
    EXPECT_EQ(Fault, GetParam().Fault);
}

// The name given here is the one the puzzle ends up with, which can differ from the text read:
// "Hard 10x10 #48213" becomes "Hard #48213".
TPuzzleName Means(TGrade Grade, std::uint64_t Seed, int Width, int Height, const char* Name)
{
    return {Grade, Seed, Width, Height, Name};
}

// A number must be written in its only form: "012x12" and "#01" are refused, while
// 18446744073709551615, the largest 64-bit seed, is read. A daily seed is year*10000 + month*100 +
// day, so 0001-01-01 gives 10101. The dates follow the Gregorian leap years: 2024 has a 29
// February, 2026 has none, nor has 1900, divisible by 100 but not by 400. A name that tells its
// fleet is not read back, though GeneratedName writes such names.
const TNameCase NameCases[] = {
    {"Hard 12x12 #48213", Means(TGrade::Hard, 48213, 12, 12, "Hard 12x12 #48213")},
    {"Easy 12x9 #5", Means(TGrade::Easy, 5, 12, 9, "Easy 12x9 #5")},
    {"Expert 6x15 #0", Means(TGrade::Expert, 0, 6, 15, "Expert 6x15 #0")},
    {"Medium 15x15 #18446744073709551615", Means(TGrade::Medium, 18446744073709551615u, 15, 15, "Medium 15x15 #18446744073709551615")},
    // The size written out for the standard board reads as the puzzle's own name.
    {"Hard 10x10 #48213", Means(TGrade::Hard, 48213, 10, 10, "Hard #48213")},
    {"Hard #48213", Means(TGrade::Hard, 48213, 10, 10, "Hard #48213")},
    // The daily puzzle: the seed is the date as the number YYYYMMDD.
    {"Daily Medium 2026-12-24", Means(TGrade::Medium, 20261224, 10, 10, "Daily Medium 2026-12-24")},
    {"Daily Easy 2024-02-29", Means(TGrade::Easy, 20240229, 10, 10, "Daily Easy 2024-02-29")},
    {"Daily Expert 0001-01-01", Means(TGrade::Expert, 10101, 10, 10, "Daily Expert 0001-01-01")},
    // Not names.
    {"Hard 12x12", std::nullopt},
    {"Hard 12x12#1", std::nullopt},
    {"Hard 12x12 1", std::nullopt},
    {"Hard 12X12 #1", std::nullopt},
    {"Hard 12 x 12 #1", std::nullopt},
    {"Hard 12x #1", std::nullopt},
    {"Hard x12 #1", std::nullopt},
    {"Hard 012x12 #1", std::nullopt},
    {"Hard 12x12 #01", std::nullopt},
    {"Hard 12x12  #1", std::nullopt},
    {"hard 12x12 #1", std::nullopt},
    {"Search 12x12 #1", std::nullopt},
    {"Hard 12x12 #1 ", std::nullopt},
    {"Hard 12x12x12 #1", std::nullopt},
    {"Hard 12x12 #1 (fleet 5 4 4 3 2)", std::nullopt},
    {"daily Medium 2026-12-24", std::nullopt},
    {"Daily", std::nullopt},
    // Meant as names, refused with the reason.
    {"Hard 5x12 #1", std::nullopt, "a generated puzzle's board is 6 to 15 squares wide and high, not 5x12"},
    {"Hard 12x16 #1", std::nullopt, "a generated puzzle's board is 6 to 15 squares wide and high, not 12x16"},
    {"Daily Search 2026-12-24", std::nullopt, "daily puzzles are Easy, Medium, Hard or Expert, not 'Search'"},
    {"Daily medium 2026-12-24", std::nullopt, "daily puzzles are Easy, Medium, Hard or Expert, not 'medium'"},
    {"Daily Medium", std::nullopt, "a daily puzzle's name ends in its date, like Daily Medium 2026-12-24"},
    {"Daily Medium 24.12.2026", std::nullopt, "'24.12.2026' is not a date written YYYY-MM-DD, like 2026-12-24"},
    {"Daily Medium 2026-12-4", std::nullopt, "'2026-12-4' is not a date written YYYY-MM-DD, like 2026-12-24"},
    {"Daily Medium 2026-12-24 ", std::nullopt, "'2026-12-24 ' is not a date written YYYY-MM-DD, like 2026-12-24"},
    {"Daily Medium 2026-02-29", std::nullopt, "2026-02-29 is not a day: February 2026 has 28 days"},
    {"Daily Medium 1900-02-29", std::nullopt, "1900-02-29 is not a day: February 1900 has 28 days"},
    {"Daily Medium 2026-04-31", std::nullopt, "2026-04-31 is not a day: April 2026 has 30 days"},
    {"Daily Medium 2026-01-00", std::nullopt, "2026-01-00 is not a day: January 2026 has 31 days"},
    {"Daily Medium 2026-13-01", std::nullopt, "2026-13-01 is not a day: there is no month 13"},
    {"Daily Medium 0000-01-01", std::nullopt, "0000-01-01 is not a day: the years run from 0001 to 9999"},
};

// The texts hold blanks, '#' and '-', which a test's name may not, and some differ only in these,
// so the index is handed over as well.
INSTANTIATE_TEST_SUITE_P(Names, ReadName, testing::ValuesIn(NameCases), [](const auto& Info) {
    return test::CaseName(Info.index, Info.param.Text);
});

// Runs as plain ReadName, while the table above runs as Names/ReadName: a filter has to cover
// both.
TEST(ReadName, ReadsBackTheNameOfEveryBoardWithItsDefaultFleet)
{
    // Both ends are included, so the smallest and largest boards are read too. At 10 x 10 the name
    // has no size and must still give 10 by 10.
    for (int Width = MinBoardSize; Width <= MaxBoardSize; ++Width)
        for (int Height = MinBoardSize; Height <= MaxBoardSize; ++Height)
            for (TGrade Grade : {TGrade::Easy, TGrade::Expert}) {
                const std::string Name = GeneratedName(Grade, 77, DefaultPlan(Width, Height));
                // The extra parentheses keep the macro from splitting its argument at the commas
                // between the braces.
                EXPECT_EQ(ParsePuzzleName(Name), (TPuzzleName{Grade, 77, Width, Height, Name}));
            }
}

TEST(ReadName, StandsForThePuzzleTheGeneratorMakes)
{
    // Dereferencing the result relies on the name being readable, which the cases above check for
    // names of this form.
    const TPuzzleDefPtr Made = Generate(*ParsePuzzleName("Medium 9x12 #4"));
    // The name carries all the generator needs: grade, seed and size, from which the default fleet
    // follows.
    EXPECT_EQ(*Made, *Generate(TGrade::Medium, 4, DefaultPlan(9, 12)));
    EXPECT_EQ(*Generate(*ParsePuzzleName("Hard 10x10 #48213")), *Generate(TGrade::Hard, 48213));
}

TEST(DailyPuzzle, IsNamedByItsGradeAndDate)
{
    // Month, day and year are padded with zeros, as in 0987-06-05, because the reader takes only
    // that form.
    EXPECT_EQ(DailyName(TGrade::Medium, {2026, 12, 24}), "Daily Medium 2026-12-24");
    EXPECT_EQ(DailyName(TGrade::Easy, {2027, 1, 2}), "Daily Easy 2027-01-02");
    EXPECT_EQ(DailyName(TGrade::Expert, {987, 6, 5}), "Daily Expert 0987-06-05");
    // 2026*10000 + 12*100 + 24.
    EXPECT_EQ(DailySeed({2026, 12, 24}), 20261224u);
    // An impossible request throws instead of giving a name that could not be read back: Search is
    // no daily grade, 2026 has no 29 February, there is no month 0, and the year 10000 does not
    // fit four digits.
    EXPECT_THROW(DailyName(TGrade::Search, {2026, 12, 24}), std::invalid_argument);
    EXPECT_THROW(DailyName(TGrade::Hard, {2026, 2, 29}), std::invalid_argument);
    EXPECT_THROW(DailyName(TGrade::Hard, {2026, 0, 1}), std::invalid_argument);
    EXPECT_THROW(DailyName(TGrade::Hard, {10000, 1, 1}), std::invalid_argument);
}

// The daily puzzle of one date as its code: the same on every machine and build.
TEST(DailyPuzzle, IsTheSamePuzzleForEveryone)
{
    const TPuzzleDefPtr Daily = Generate(*ParsePuzzleName("Daily Medium 2026-12-24"));
    EXPECT_EQ(Daily->Name(), "Daily Medium 2026-12-24");
    // Pins the generator's whole result. If this fails after a change to the generator, the daily
    // puzzles and those of known seeds have changed as well.
    EXPECT_EQ(PuzzleCode(*Daily), "10x10:2312224130/1105061312/aTzxSoTaOlOkW");
    EXPECT_TRUE(Daily->HasStandardFleet());
    // Compared as codes, which hold no name: the two puzzles are the same but are called
    // differently.
    EXPECT_EQ(PuzzleCode(*Daily), PuzzleCode(*Generate(TGrade::Medium, 20261224)));
}

// The seed comes from the date alone, so the four grades of a day share it and the grade itself
// must make the puzzles differ.
TEST(DailyPuzzle, DiffersFromDayToDayAndFromGradeToGrade)
{
    std::set<std::string> Codes;
    // Neighbouring days, whose seeds differ by one, the turn of a year and a leap day.
    const TDate Days[] = {{2026, 12, 24}, {2026, 12, 25}, {2026, 12, 31}, {2027, 1, 1}, {2028, 2, 29}};
    for (const TDate& Day : Days)
        for (TGrade Grade : {TGrade::Easy, TGrade::Medium, TGrade::Hard, TGrade::Expert}) {
            const TPuzzleDefPtr Daily = Generate(*ParsePuzzleName(DailyName(Grade, Day)));
            EXPECT_EQ(Daily->Name(), DailyName(Grade, Day));
            // The grade is worked out again from the finished puzzle, so the name's promise is
            // checked and not just copied.
            EXPECT_EQ(QuickGrade(*Daily), Grade) << Daily->Name();
            // Codes and not names, since the names differ even if two puzzles are the same.
            Codes.insert(PuzzleCode(*Daily));
        }
    // A set keeps equal codes once, so any repeat among the 5 * 4 = 20 puzzles makes it smaller.
    EXPECT_EQ(Codes.size(), std::size(Days) * 4);
}

} // namespace
} // namespace skerrow
