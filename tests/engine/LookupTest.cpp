// PuzzleFromText: a code or a generated puzzle's name, as a player types or pastes it.
#include "engine/Lookup.h"

#include "engine/Generator.h"
#include "engine/PuzzleCode.h"
#include "engine/TextFormat.h"

#include <gtest/gtest.h>

namespace skerrow {
namespace {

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

struct TBadLookup {
    const char* Name;
    const char* Text;
    const char* Message;
};

std::ostream& operator<<(std::ostream& Out, const TBadLookup& Bad) { return Out << Bad.Name; }

class RefusedLookup : public testing::TestWithParam<TBadLookup> {};

TEST_P(RefusedLookup, SaysWhatTheTextFailsToBe)
{
    try {
        PuzzleFromText(GetParam().Text);
        FAIL() << "found a puzzle";
    } catch (const TReadError& Error) {
        EXPECT_EQ(Error.Fault(), GetParam().Message);
    }
}

const char Neither[] = "neither a puzzle code (like 10x10:2423201141/5112030512/tTzkM) nor a generated puzzle's name "
                       "(like Hard #48213), nor a puzz.link URL or a Boats game ID";

const TBadLookup BadLookups[] = {
    {"Empty", "  ", "the code is empty"},
    {"BrokenCode", "10x10:2423201141/5112030512/tTzkX",
     "'X' at character 33 is not a given: givens are W O L R T B M S, and a-z for 1-26 undecided squares"},
    {"NameWithoutASeed", "Hard #", Neither},
    {"NameOfNoGrade", "Tricky #12", Neither},
    {"SearchIsNoGeneratedGrade", "Search #12", Neither},
    {"Words", "the second sample", Neither},
};

INSTANTIATE_TEST_SUITE_P(Texts, RefusedLookup, testing::ValuesIn(BadLookups),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace skerrow
