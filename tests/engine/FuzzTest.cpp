// Mutation fuzzing of the readers: valid puzzle files and codes with random bytes changed, inserted
// and deleted, and lines dropped or doubled. Every mutant must either read as sound puzzles (which
// then write and read back the same) or be refused with a TReadError; nothing else may come out.
//
// The seed is printed; SKERROW_FUZZ_SEED=N replays a run, SKERROW_FUZZ_STEPS=N changes its length.
#include "engine/PuzzleCode.h"
#include "engine/TextFormat.h"

#include "FormatSupport.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string_view>

namespace skerrow {
namespace {

using test::Below;

// Files that reach every path of the reader: comments, headers known and not, several puzzles,
// squares written together, solved grids, odd sizes and fleets.
std::vector<std::string> Corpus(std::mt19937_64& Rng)
{
    std::vector<std::string> Files{"# sample\n" + WritePuzzle(*test::SampleDef(0)),
                                   WriteSolution(*test::SampleDef(1), test::SampleSolution(1))};
    std::string Three = "# three\nauthor: nobody\n";
    for (int i = 0; i < 3; ++i)
        Three += WritePuzzle(*test::RandomPuzzle(Rng)) + "\n# next\n\n";
    Files.push_back(Three);
    std::string Together;
    for (const char c : WritePuzzle(*test::RandomPuzzle(Rng)))
        if (c != ' ' || Together.empty() || Together.back() == '\n' || Together.back() == ' ')
            Together += c;  // the line's first blanks stay, the rest go: squares written together
    Files.push_back(Together);
    for (int i = 0; i < 4; ++i)
        Files.push_back(WritePuzzle(*test::RandomPuzzle(Rng)));
    return Files;
}

// The characters the text format and the codes give a meaning to.
constexpr std::string_view Meaningful = "0123456789-.~o<>^v+* \n\t#:nameflt\rxzLRTBMOWSaf/";

struct TTally {
    std::uint64_t Read = 0, Refused = 0;
};

// What the reader must do with any input: sound puzzles that survive a round trip, or a TReadError
// that names the source. Returns an empty string, or what went wrong.
std::string CheckText(const std::string& Text, TTally& Tally)
{
    std::vector<TPuzzleDefPtr> Puzzles;
    try {
        Puzzles = ReadPuzzleText(Text, "fuzz");
    } catch (const TReadError& Error) {
        ++Tally.Refused;
        return std::string_view(Error.what()).starts_with("fuzz") && !Error.Fault().empty()
                   ? ""
                   : "refused without naming the source: " + std::string(Error.what());
    } catch (const std::exception& Error) {
        return std::string("threw something else: ") + Error.what();
    }
    ++Tally.Read;
    for (const auto& Def : Puzzles) {
        if (*ReadPuzzleText(WritePuzzle(*Def), "again").at(0) != *Def)
            return "read a puzzle that does not write and read back the same:\n" + WritePuzzle(*Def);
        if (*ReadPuzzleCode(PuzzleCode(*Def)) != test::Unnamed(*Def))
            return "read a puzzle whose code does not read back: " + PuzzleCode(*Def);
    }
    return "";
}

std::string CheckCode(const std::string& Code, TTally& Tally)
{
    try {
        const auto Def = ReadPuzzleCode(Code);
        ++Tally.Read;
        return *ReadPuzzleCode(PuzzleCode(*Def)) == *Def ? "" : "read a code that does not write and read back the same";
    } catch (const TReadError& Error) {
        ++Tally.Refused;
        return Error.Source() == "code" ? "" : "refused with the source " + Error.Source();
    } catch (const std::exception& Error) {
        return std::string("threw something else: ") + Error.what();
    }
}

std::uint64_t Seed() { return test::FromEnv("SKERROW_FUZZ_SEED", 90210); }
std::uint64_t Steps() { return test::FromEnv("SKERROW_FUZZ_STEPS", 6000); }

TEST(Fuzz, MutatedFilesAreReadWholeOrRefused)
{
    std::cout << "text fuzz: seed " << Seed() << ", " << Steps()
              << " mutants (SKERROW_FUZZ_SEED / SKERROW_FUZZ_STEPS to change)\n";
    testing::Test::RecordProperty("seed", std::to_string(Seed()));
    std::mt19937_64 Rng(Seed());
    const auto Files = Corpus(Rng);
    TTally Tally;
    for (std::uint64_t Step = 1; Step <= Steps(); ++Step) {
        std::string Text = Files[static_cast<std::size_t>(Below(Rng, static_cast<int>(Files.size())))];
        for (int Edits = 1 + Below(Rng, 3); Edits > 0; --Edits)
            test::Mutate(Text, Rng, true, Meaningful);
        const std::string Broken = CheckText(Text, Tally);
        ASSERT_EQ(Broken, "") << "seed " << Seed() << ", mutant " << Step << ":\n" << test::Escaped(Text);
    }
    std::cout << "read " << Tally.Read << ", refused " << Tally.Refused << '\n';
    // Both outcomes must be common, or the mutants do not probe the reader.
    EXPECT_GT(Tally.Read, Steps() / 10);
    EXPECT_GT(Tally.Refused, Steps() / 10);
}

TEST(Fuzz, MutatedCodesAreReadOrRefused)
{
    std::cout << "code fuzz: seed " << Seed() << ", " << Steps()
              << " mutants (SKERROW_FUZZ_SEED / SKERROW_FUZZ_STEPS to change)\n";
    std::mt19937_64 Rng(Seed());
    TTally Tally;
    for (std::uint64_t Step = 1; Step <= Steps(); ++Step) {
        std::string Code = PuzzleCode(*test::RandomPuzzle(Rng));
        for (int Edits = 1 + Below(Rng, 2); Edits > 0; --Edits)
            test::Mutate(Code, Rng, false, Meaningful);
        const std::string Broken = CheckCode(Code, Tally);
        ASSERT_EQ(Broken, "") << "seed " << Seed() << ", mutant " << Step << ": " << test::Escaped(Code);
    }
    std::cout << "read " << Tally.Read << ", refused " << Tally.Refused << '\n';
    EXPECT_GT(Tally.Read, Steps() / 20);
    EXPECT_GT(Tally.Refused, Steps() / 10);
}

} // namespace
} // namespace skerrow
