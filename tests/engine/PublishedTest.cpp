// The published puzzles (read where they lie, see SKERROW_PUBLISHED_PUZZLES): the reader takes them
// all, and each survives the round trips through the text and the code.
#include "engine/PuzzleCode.h"
#include "engine/TextFormat.h"

#include "FormatSupport.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace skerrow {
namespace {

TEST(PublishedPuzzles, ReadAsThirtyFiveNamedPuzzlesThatRoundTrip)
{
    const std::string Path = SKERROW_PUBLISHED_PUZZLES;
    if (!std::filesystem::exists(Path))
        GTEST_SKIP() << "no published puzzles at " << Path << " (set SKERROW_PUBLISHED_PUZZLES)";
    const auto Puzzles = ReadPuzzleFile(Path);
    ASSERT_EQ(Puzzles.size(), 35u);
    for (const auto& Def : Puzzles) {
        EXPECT_FALSE(Def->Name().empty());
        EXPECT_EQ(Def->Width(), 10);
        EXPECT_EQ(Def->Height(), 10);
        EXPECT_TRUE(Def->HasStandardFleet()) << Def->Name();
        EXPECT_EQ(*ReadPuzzleText(WritePuzzle(*Def), "again").at(0), *Def) << Def->Name();
        EXPECT_EQ(*ReadPuzzleCode(PuzzleCode(*Def)), test::Unnamed(*Def)) << Def->Name();
    }
}

} // namespace
} // namespace skerrow
