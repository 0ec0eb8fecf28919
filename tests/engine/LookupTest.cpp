// PuzzleFromText: a code or a generated puzzle's name (of any size, or a day's), as a player types or
// pastes it.
#include "engine/Lookup.h"

#include "engine/Generator.h"
#include "engine/PuzzleCode.h"
#include "engine/TextFormat.h"

#include <gtest/gtest.h>

namespace skerrow {
namespace {

// The expected puzzle is read from the bare code, so the tab, space and newline must make no
// difference. The stars compare the puzzles themselves, not the pointers.
TEST(Lookup, TakesACodeWithBlanksAround)
{
    EXPECT_EQ(*PuzzleFromText("\t10x10:2423201141/5112030512/tTzkM \n"),
              *ReadPuzzleCode("10x10:2423201141/5112030512/tTzkM"));
}

TEST(Lookup, MakesANamedPuzzleAgain)
{
    const auto Made = PuzzleFromText(" Hard #48213 ");
    EXPECT_EQ(Made->Name(), "Hard #48213");
    EXPECT_EQ(*Made, *Generate(TGrade::Hard, 48213));
}

// Every form of name, and the puzzle it makes: that of its grade, seed and size, under the name.
TEST(Lookup, MakesThePuzzleOfEveryFormOfName)
{
    // Text is what the player types and Name what the puzzle must then be called; they differ
    // where a name has a shorter usual form.
    struct TCase {
        const char* Text;
        const char* Name;
        TGrade Grade;
        std::uint64_t Seed;
        int Width, Height;
    };
    // The second case drops its 10x10 from the name. The daily one takes its seed from the digits
    // of the date: 2026-03-01 gives 20260301.
    const TCase Cases[] = {
        {"Medium 12x9 #31\n", "Medium 12x9 #31", TGrade::Medium, 31, 12, 9},
        {"Hard 10x10 #48213", "Hard #48213", TGrade::Hard, 48213, 10, 10},  // the usual name
        {" Daily Hard 2026-03-01", "Daily Hard 2026-03-01", TGrade::Hard, 20260301, 10, 10},
    };
    for (const TCase& Case : Cases) {
        const TPuzzleDefPtr Made = PuzzleFromText(Case.Text);
        EXPECT_EQ(Made->Name(), Case.Name);
        // Builds the same puzzle straight from grade, seed and size. Only the name is then
        // replaced, so one comparison covers the rest of the data too.
        TPuzzleData Expected = Generate(Case.Grade, Case.Seed, DefaultPlan(Case.Width, Case.Height))->Data();
        Expected.Name = Case.Name;
        EXPECT_EQ(Made->Data(), Expected) << Case.Text;
    }
}

// Only the form counts here: "Daily Easy 2026-02-30" and "Hard #" pass as puzzle text, though
// PuzzleFromText refuses both in BadLookups below. "Daily" alone or at the start of a path is not
// enough.
TEST(Lookup, TellsCodesAndNamesFromFilePaths)
{
    for (const char* Text : {"10x10:2423201141/5112030512/tTzkM", "Hard #48213", "Hard 12x9 #5", "Daily Easy 2026-12-24",
                             " Daily Easy 2026-02-30", "Hard #"})
        EXPECT_TRUE(IsPuzzleText(Text)) << Text;
    for (const char* Text : {"puzzles/week-12.skerrow", "Daily", "Daily-Easy.skerrow", "/home/a/Daily puzzles", ""})
        EXPECT_FALSE(IsPuzzleText(Text)) << Text;
}

// Name becomes part of the test's name, so it must be unique in the table and free of blanks and
// punctuation. Message is the whole expected fault, not an excerpt.
struct TBadLookup {
    const char* Name;
    const char* Text;
    const char* Message;
};

std::ostream& operator<<(std::ostream& Out, const TBadLookup& Bad) { return Out << Bad.Name; }

class RefusedLookup : public testing::TestWithParam<TBadLookup> {};

// Finding a puzzle fails the test at FAIL, and an exception of another type is not caught here, so
// googletest reports it as a failure.
TEST_P(RefusedLookup, SaysWhatTheTextFailsToBe)
{
    try {
        PuzzleFromText(GetParam().Text);
        FAIL() << "found a puzzle";
    } catch (const TReadError& Error) {
        EXPECT_EQ(Error.Fault(), GetParam().Message);
    }
}

// Shared by the entries whose text fits no known form; the adjoining literals join into one
// string.
const char Neither[] = "neither a puzzle code (like 10x10:2423201141/5112030512/tTzkM) nor a generated puzzle's name "
                       "(like Hard #48213), nor a puzz.link URL or a Boats game ID";

// Text whose form is recognised gets a message about the part that is wrong. Characters count from
// 1: in BrokenCode, 28 characters lead up to and include the second slash, then t, T, z and k,
// which puts 'X' at 33.
const TBadLookup BadLookups[] = {
    {"Empty", "  ", "the code is empty"},
    {"BrokenCode", "10x10:2423201141/5112030512/tTzkX",
     "'X' at character 33 is not a given: givens are W O L R T B M S, and a-z for 1-26 undecided squares"},
    {"NameWithoutASeed", "Hard #", Neither},
    {"NameOfNoGrade", "Tricky #12", Neither},
    {"SearchIsNoGeneratedGrade", "Search #12", Neither},
    {"Words", "the second sample", Neither},
    {"SizeOffTheScale", "Hard 16x16 #3", "a generated puzzle's board is 6 to 15 squares wide and high, not 16x16"},
    {"FleetOfItsOwn", "Hard 12x12 #3 (fleet 5 4 4 3 2)",
     "a generated puzzle with a fleet of its own is passed on by its code, not by its name"},
    {"DayNotInTheCalendar", "Daily Easy 2026-02-30", "2026-02-30 is not a day: February 2026 has 28 days"},
    {"DateNotADate", "Daily Easy yesterday", "'yesterday' is not a date written YYYY-MM-DD, like 2026-12-24"},
    {"DailyOfNoGrade", "Daily Search 2026-02-03", "daily puzzles are Easy, Medium, Hard or Expert, not 'Search'"},
};

// Names each test after its entry, so a failure shows as SizeOffTheScale instead of an index.
INSTANTIATE_TEST_SUITE_P(Texts, RefusedLookup, testing::ValuesIn(BadLookups),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace skerrow
