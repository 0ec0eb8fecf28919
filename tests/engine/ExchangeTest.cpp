// The exchange formats together: each format's tables of examples and refusals (filled in its own
// test file), one puzzle in two formats, pasted text and lists of one-line puzzles, random and
// published puzzles through every format that holds them, the size limits, and mutated texts.
#include "engine/formats/Exchange.h"

#include "engine/Lookup.h"
#include "engine/PuzzleCode.h"
#include "engine/TextFormat.h"
#include "engine/formats/BoatsId.h"
#include "engine/formats/PuzzLink.h"

#include "ExchangeSupport.h"
#include "FormatSupport.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>

namespace skerrow::test {
namespace {

// What() of the refusal of Text, or how many puzzles were read.
std::string Refusal(std::string_view Text, const std::string& Source)
{
    // Only a TReadError counts as a refusal; another exception passes through and fails the
    // calling test. Text that is read gives a count instead, so the failed comparison shows what
    // happened.
    try {
        return "read " + std::to_string(ReadPuzzleText(Text, Source).size()) + " puzzles";
    } catch (const TReadError& Error) {
        return Error.what();
    }
}

TEST_P(ExchangeExample, ReadsAsItsPuzzleFromAFileAndPastedAndWritesBack)
{
    const TPuzzleDef Def(GetParam().Data);
    const auto Read = ReadPuzzleText(GetParam().Text, "example.txt");
    // Stops here on a wrong count, since Read[0] is used below.
    ASSERT_EQ(Read.size(), 1u);
    EXPECT_EQ(*Read[0], Def);
    EXPECT_EQ(*PuzzleFromText(GetParam().Text), Def);
    if (GetParam().Writer) {
        // The comparison is exact, down to the closing newline, so an example with a Writer must
        // be spelled just as the writer spells it.
        EXPECT_EQ(WritePuzzlesAs(*GetParam().Writer, Read), GetParam().Text);
    }
}

TEST_P(RefusedExchange, NamesTheLineAndTheFaultAndReadsNothing)
{
    const std::string& Message = GetParam().Message;
    EXPECT_EQ(Refusal(GetParam().Text, "bad.txt"), Message);
    try {
        PuzzleFromText(GetParam().Text);
        // Reached only when the call above did not throw.
        ADD_FAILURE() << "read when pasted";
    } catch (const TReadError& Error) {
        // Pasted text has no file or line, so the fault must be the message without its prefix.
        // The colon before a line number has no blank after it, so the first ": " ends the prefix
        // in both forms: "bad.txt:1: the ID stops" and "bad.txt: the count says" lose everything
        // before "the".
        EXPECT_EQ(Error.Fault(), Message.substr(Message.find(": ") + 2)) << "pasted";
    }
}

TEST(Exchange, TheSharedUrlAndGameIdAreOnePuzzle)
{
    const std::string Url = "https://puzz.link/p?battleship/6/6/g12h2g30g3gk0r3w//c";
    const std::string Id = "6x6f3,3,2,1:-,1,2,-,-,2,-,3,0,-,3,-,eWlL";
    const auto FromUrl = PuzzleFromText(Url);
    const auto FromId = PuzzleFromText(Id);
    EXPECT_EQ(*FromUrl, *FromId);
    EXPECT_EQ(BoatsId(*FromUrl), Id);
    EXPECT_EQ(PuzzLinkUrl(*FromId), Url);
    // The checks above would pass if both readers made the same mistake, so the givens are also
    // compared with values written out here.
    EXPECT_EQ(FromId->Givens(), (std::vector<TPlacement>{{6, 1, pkWater}, {1, 4, pkHFront}}));
}

TEST(Exchange, PastedTextIsReadInEveryFormat)
{
    // The name is dropped first because not every format carries one, and the puzzle read back
    // would differ by it.
    const TPuzzleDef Sample = Unnamed(*SampleDef(0));
    for (const TPuzzleFormat Format : AllFormats()) {
        // The blanks and line breaks around the text stand for a careless paste and must not
        // change what is read.
        const std::string Text = "\n  " + WritePuzzleAs(Format, Sample) + " \n";
        EXPECT_EQ(*PuzzleFromText(Text), Sample) << FormatName(Format) << ":\n" << Text;
    }
}

TEST(Exchange, AListMixesUrlsGameIdsAndCodes)
{
    const std::string Text = "# found on the web\nhttps://puzz.link/p?battleship/6/6/g12h2g30g3gk0r3w//c\n\n"
                             "  6x6f3,3,2,1:-,1,2,-,-,2,-,3,0,-,3,-,eWlL\t\n10x10:2423201141/5112030512/tTzkM\n";
    const auto Puzzles = ReadPuzzleText(Text, "list.txt");
    ASSERT_EQ(Puzzles.size(), 3u);
    EXPECT_EQ(*Puzzles[0], *Puzzles[1]);
    EXPECT_EQ(*Puzzles[2], Unnamed(*SampleDef(0)));
    EXPECT_EQ(Refusal(Text + "10x10:2423201141/5112030512/tTzkX\n", "list.txt"),
              "list.txt:6: 'X' at character 33 is not a given: givens are W O L R T B M S, and a-z for 1-26 "
              "undecided squares");
}

// Whether Format has the means to write Def, from what the formats lack.
bool Holds(TPuzzleFormat Format, const TPuzzleDef& Def)
{
    const auto& Totals = Def.ColTotals(), &Rows = Def.RowTotals();
    const bool AllTold = std::count(Totals.begin(), Totals.end(), UnknownTotal) == 0 &&
                         std::count(Rows.begin(), Rows.end(), UnknownTotal) == 0;
    const bool KnownKinds = std::none_of(Def.Givens().begin(), Def.Givens().end(),
                                         [](const TPlacement& Given) { return Given.Kind == pkShipPart; });
    // Compared element by element with Fleet(), so the lengths must stand longest first.
    const std::vector<std::vector<int>> LetterFleets = {
        {3, 2, 2, 1, 1, 1}, {4, 3, 3, 2, 2, 2, 1, 1, 1, 1}, {5, 4, 4, 3, 3, 3, 2, 2, 2, 2, 1, 1, 1, 1, 1}};
    // The fleet alone decides here: unknown totals and ship parts of unknown kind do not keep a
    // puzzle out.
    if (Format == TPuzzleFormat::PuzzLink)
        return std::find(LetterFleets.begin(), LetterFleets.end(), Def.Fleet()) != LetterFleets.end();
    if (Format == TPuzzleFormat::Janko)
        return AllTold && KnownKinds;
    return true;
}

// Writes each puzzle the format holds and checks that it refuses the others; then reads the
// collection of those written back as the same puzzles. Returns how many it wrote.
std::size_t CheckCollection(TPuzzleFormat Format, const std::vector<TPuzzleDefPtr>& Puzzles, const std::string& Where)
{
    std::vector<TPuzzleDefPtr> Held;
    for (const auto& Def : Puzzles) {
        std::string Text;
        try {
            // Writing must fail exactly when Holds says no. Both directions are checked, so a
            // change to what a writer accepts needs the same change in Holds.
            Text = WritePuzzleAs(Format, *Def);
        } catch (const TCannotWrite& Refusal) {
            EXPECT_FALSE(Holds(Format, *Def)) << Where << ": refused " << Refusal.what() << '\n' << WritePuzzle(*Def);
            continue;
        }
        EXPECT_TRUE(Holds(Format, *Def)) << Where << ": wrote what it cannot hold: " << Text;
        Held.push_back(Def);
    }
    // Now all of them go into one text, which also tests that the reader finds where one puzzle
    // ends and the next begins.
    const std::string Text = WritePuzzlesAs(Format, Held);
    const auto Back = Held.empty() ? std::vector<TPuzzleDefPtr>{} : ReadPuzzleText(Text, "again");
    EXPECT_EQ(Back.size(), Held.size()) << Where;
    // The smaller size bounds the loop because the count check above does not stop the test. Only
    // Skerrow's own format keeps names, so for the others the original is compared without its
    // name.
    for (std::size_t i = 0; i < std::min(Back.size(), Held.size()); ++i)
        EXPECT_EQ(*Back[i], Format == TPuzzleFormat::Skerrow ? *Held[i] : Unnamed(*Held[i]))
            << Where << ", puzzle " << i + 1 << ":\n" << WritePuzzleAs(Format, *Held[i]);
    return Held.size();
}

TEST(Exchange, RandomCollectionsRoundTripThroughEveryFormatThatHoldsThem)
{
    const std::uint64_t Seed = FromEnv("SKERROW_FORMAT_SEED", 7211);
    const std::uint64_t Count = FromEnv("SKERROW_FORMAT_STEPS", 500);
    std::cout << "random definitions: seed " << Seed << " (SKERROW_FORMAT_SEED / SKERROW_FORMAT_STEPS to change)\n";
    std::mt19937_64 Rng(Seed);
    std::vector<TPuzzleDefPtr> Puzzles;
    // Every second puzzle is Plain, which gives Janko enough that it can write. PuzzLink relies on
    // the puzzles that RandomPuzzle leaves with the default fleet.
    for (std::uint64_t i = 0; i < Count; ++i)
        Puzzles.push_back(RandomPuzzle(Rng, i % 2 == 0));
    for (const TPuzzleFormat Format : AllFormats()) {
        const std::string Where = "seed " + std::to_string(Seed) + ", " + std::string(FormatName(Format));
        // A tenth at least of the puzzles is held by each format, or the test does not probe it.
        EXPECT_GT(CheckCollection(Format, Puzzles, Where), Count / 10) << Where;
    }
}

// The published puzzles of one file (read where they lie), in every format that holds them and back.
class PublishedConverted : public testing::TestWithParam<const char*> {};

TEST_P(PublishedConverted, ToEveryFormatThatHoldsThemAndBack)
{
    const std::string Path = GetParam();
    // The files may be absent on a machine; the test is then skipped, not failed.
    if (!std::filesystem::exists(Path))
        GTEST_SKIP() << "skipped: no published puzzles at " << Path;
    const auto Puzzles = ReadPuzzleFile(Path);
    ASSERT_FALSE(Puzzles.empty());
    for (const TPuzzleFormat Format : AllFormats()) {
        const std::size_t Written = CheckCollection(Format, Puzzles, Path + " as " + std::string(FormatName(Format)));
        // PuzzLink may leave out puzzles because of their fleets. The other formats must take
        // every one, so a file added here may not hold puzzles that Janko refuses, those with
        // untold totals or parts of unknown kind.
        if (Format != TPuzzleFormat::PuzzLink) {
            EXPECT_EQ(Written, Puzzles.size()) << FormatName(Format);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Files, PublishedConverted,
                         testing::Values(SKERROW_PUBLISHED_PUZZLES, SKERROW_PUBLISHED_OTHER_SIZES));

TEST(Exchange, EveryFormatKeepsTheSizeLimitsOfText)
{
    const std::string Url = "https://puzz.link/p?battleship/6/6/g12h2g30g3gk0r3w//c";
    const std::string Id = "6x6f3,3,2,1:-,1,2,-,-,2,-,3,0,-,3,-,eWlL";
    // Each first line looks like a different format, so the limits are tested whichever reader the
    // text would go to. The c_str() calls give the list a single element type, without which it
    // would not compile.
    for (const std::string First : {"begin", "ROW 5 1 1 2 0 3 0 5 1 2", Url.c_str(), Id.c_str(), "10x10:2423201141/5112030512/"}) {
        // The filler is all newlines, so no line is too long and only the total size can be
        // refused; the first line and its newline put it over the limit.
        EXPECT_EQ(Refusal(First + "\n" + std::string(MaxPuzzleTextBytes, '\n'), "huge"),
                  "huge: more than 16 MB, far larger than any file of puzzles")
            << First;
        // 5000 characters pass the limit of 4096 on the second line, whatever the first line
        // promised.
        EXPECT_EQ(Refusal(First + "\n" + std::string(5000, 'z') + "\n", "long"),
                  "long:2: a line longer than 4096 characters: this is not puzzle text")
            << First;
    }
    // Pasted as a single line, the text gets a message that says which kind of puzzle text it was
    // taken for, with no line number.
    const std::pair<std::string, std::string> Pasted[] = {
        {Url + std::string(5000, 'z'), "a URL longer than 4096 characters: this is no puzzle's URL"},
        {Id + std::string(5000, 'z'), "a game ID longer than 4096 characters: this is no puzzle"},
    };
    for (const auto& [Text, Fault] : Pasted) {
        try {
            PuzzleFromText(Text);
            ADD_FAILURE() << "read " << Fault;
        } catch (const TReadError& Error) {
            EXPECT_EQ(Error.Fault(), Fault);
        }
    }
}

// Two puzzles in the course's test format, which Skerrow reads and does not write.
const char CourseTexts[] = "ROW\t5\t1\t1\t2\t0\t3\t0\t5\t1\t2\nCOLUMN\t2\t4\t2\t3\t2\t0\t1\t1\t4\t1\n2\n"
                           "HINT\t2\t0\tT\nHINT\t5\t8\tM\n"
                           "ROW 1 4 0 4 1 1 4 1 1 3\nCOLUMN 3 0 2 2 2 3 2 1 1 4\n7\nHINT 0 0 C\nHINT 1 2 L\n"
                           "HINT 1 5 R\nHINT 3 4 W\nHINT 4 9 T\nHINT 6 9 B\nHINT 6 6 M\n";

TEST(Exchange, MutatedTextsAreReadWholeOrRefused)
{
    const std::uint64_t Seed = FromEnv("SKERROW_FUZZ_SEED", 90210);
    const std::uint64_t Steps = FromEnv("SKERROW_FUZZ_STEPS", 6000);
    std::cout << "exchange fuzz: seed " << Seed << ", " << Steps << " mutants (SKERROW_FUZZ_SEED / SKERROW_FUZZ_STEPS)\n";
    std::mt19937_64 Rng(Seed);
    std::vector<std::string> Corpus{CourseTexts};
    std::vector<TPuzzleDefPtr> Plain;
    // Draws until three puzzles have a fleet that PuzzLink can write. They are Plain so that Janko
    // can write them too; otherwise building the corpus would throw TCannotWrite.
    while (Plain.size() < 3)
        if (auto Def = RandomPuzzle(Rng, true); Holds(TPuzzleFormat::PuzzLink, *Def))
            Plain.push_back(Def);
    for (const TPuzzleFormat Format : {TPuzzleFormat::PuzzLink, TPuzzleFormat::Boats, TPuzzleFormat::Janko}) {
        Corpus.push_back(WritePuzzlesAs(Format, Plain));
        Corpus.push_back(WritePuzzleAs(Format, *SampleDef(1)));
    }
    constexpr std::string_view Meaningful = "0123456789abcdefghijklmnopqrstuvwxyz-.,:/?# \n\tWSTBLRCVMHINTROWCOLUMN";
    std::map<bool, std::uint64_t> Tally;  // read, refused
    for (std::uint64_t Step = 1; Step <= Steps; ++Step) {
        // A fresh copy is damaged at each step, so edits do not pile up and a mutant is 1 to 3
        // edits away from valid text.
        std::string Text = Corpus[static_cast<std::size_t>(Below(Rng, static_cast<int>(Corpus.size())))];
        for (int Edits = 1 + Below(Rng, 3); Edits > 0; --Edits)
            Mutate(Text, Rng, true, Meaningful);
        const std::string Where = "seed " + std::to_string(Seed) + ", mutant " + std::to_string(Step) + ":\n" + Escaped(Text);
        try {
            // Whatever was read must survive Skerrow's own text format. If that second reading is
            // refused, its TReadError lands in the handler below, where the source "again" instead
            // of "fuzz" fails the test.
            for (const auto& Def : ReadPuzzleText(Text, "fuzz"))
                ASSERT_EQ(*ReadPuzzleText(WritePuzzle(*Def), "again").at(0), *Def) << Where;
            ++Tally[true];
        } catch (const TReadError& Error) {
            ASSERT_EQ(Error.Source(), "fuzz") << Where;
            ASSERT_FALSE(Error.Fault().empty()) << Where;
            ++Tally[false];
        }
    }
    std::cout << "read " << Tally[true] << ", refused " << Tally[false] << '\n';
    // Without these floors the test would pass even if every mutant were refused at once. With
    // 6000 steps, more than 300 must be read and more than 600 refused; the comparison is strict,
    // so even a short run needs one of each.
    EXPECT_GT(Tally[true], Steps / 20);
    EXPECT_GT(Tally[false], Steps / 10);
}

} // namespace
} // namespace skerrow::test
