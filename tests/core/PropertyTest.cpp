// A randomised walk through the rules: loads, placements of anything CanPlace accepts, removals at
// random positions (on and off the board). After every step the position's invariants, the marks
// and CanPlace's whole answer table are recomputed independently (Support.cpp), and
// every placement and removal is undone on a copy, which must give back the exact position.
//
// The seed is printed; SKERROW_TEST_SEED=N replays another walk, SKERROW_TEST_STEPS=N changes its
// length.
#include "Support.h"

#include "game/Move.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace skerrow {
namespace {

std::uint64_t FromEnv(const char* Name, std::uint64_t Default)
{
    const char* Text = std::getenv(Name);
    return Text && *Text ? std::strtoull(Text, nullptr, 0) : Default;
}

struct TCandidate {
    int ShipIndex;
    int Col, Row;
    char Dir;
};

class TWalk {
public:
    TWalk(const TCaseList& Tables, std::uint64_t Seed) : Puzzle(Tables), Rng(Seed)
    {
        for (int Case = 0; Case < static_cast<int>(Tables.size()); ++Case)
            Fresh.emplace_back(Tables).LoadCase(Case);
        Puzzle.LoadCase(0);
    }

    // One step; returns what was done, or sets Broken to what went wrong.
    std::string Step()
    {
        const int Roll = Pick(100);
        if (Roll < 2)
            return Load();
        if (Roll < 60) {
            std::vector<TCandidate> Accepted = AskEverywhere();
            if (!Broken.empty())
                return "asking CanPlace";
            if (!Accepted.empty())
                return Place(Accepted[static_cast<std::size_t>(Pick(static_cast<int>(Accepted.size())))]);
        }
        if (Pick(2) == 0)  // -1 to one past the last line: headers and off the grid too
            return Remove(Pick(Puzzle.Width() + 3) - 1, Pick(Puzzle.Height() + 3) - 1);
        std::vector<std::pair<int, int>> Parts;  // placed or given
        for (int c = 1; c <= Puzzle.Width(); ++c)
            for (int r = 1; r <= Puzzle.Height(); ++r)
                if (IsPart(Puzzle.Cell(c, r)))
                    Parts.emplace_back(c, r);
        if (Parts.empty())
            return Remove(1, 1);
        const auto [c, r] = Parts[static_cast<std::size_t>(Pick(static_cast<int>(Parts.size())))];
        return Remove(c, r);
    }

    std::string Broken;
    TPuzzle Puzzle;
    int Placements = 0;
    int Removals = 0;

private:
    int Pick(int Below) { return std::uniform_int_distribution<int>(0, Below - 1)(Rng); }

    std::string Load()
    {
        const int Case = Pick(static_cast<int>(Fresh.size()));
        Puzzle.LoadCase(Case);
        if (Puzzle.State() != Fresh[Case].State())
            Broken = "a load of case " + std::to_string(Case) + " differs from a fresh one";
        return "LoadCase(" + std::to_string(Case) + ")";
    }

    // CanPlace for every class, direction and square, against the independent table.
    std::vector<TCandidate> AskEverywhere()
    {
        std::vector<TCandidate> Accepted;
        for (int i = 0; i < static_cast<int>(Puzzle.Ships().size()); ++i)
            for (char Dir : {'H', 'V', '?'})
                for (int c = -1; c <= Puzzle.Width() + 1; ++c)
                    for (int r = -1; r <= Puzzle.Height() + 1; ++r) {
                        const bool Got =
                            Puzzle.CanPlace(c, r, Puzzle.Ships()[static_cast<std::size_t>(i)], Dir);
                        if (Got != test::ExpectedCanPlace(Puzzle, c, r, i, Dir)) {
                            Broken = "CanPlace(" + std::to_string(c) + "," + std::to_string(r) + ", " +
                                     Puzzle.Ships()[static_cast<std::size_t>(i)].Name + ", " + Dir +
                                     ") answered " + (Got ? "true" : "false");
                            return {};
                        }
                        if (Got && Dir != '?')
                            Accepted.push_back({i, c, r, Dir});
                    }
        return Accepted;
    }

    std::string Place(const TCandidate& C)
    {
        const std::string What = "place " + Puzzle.Ships()[static_cast<std::size_t>(C.ShipIndex)].Name +
                                 " " + C.Dir + " at (" + std::to_string(C.Col) + "," +
                                 std::to_string(C.Row) + ")";
        const TPuzzle Before = Puzzle;
        test::PlaceAsPlayer(Puzzle, C.ShipIndex, C.Col, C.Row, C.Dir);
        ++Placements;
        // Undo on a copy, from a random square of the new ship.
        const int k = Pick(Puzzle.Ships()[static_cast<std::size_t>(C.ShipIndex)].Size);
        TPuzzle Undone = Puzzle;
        const bool Removed = Undone.RemoveShipAt(C.Dir == 'H' ? C.Col + k : C.Col,
                                                 C.Dir == 'H' ? C.Row : C.Row + k);
        if (!Removed || Undone.State() != Before.State())
            Broken = "place-then-remove (from square " + std::to_string(k) +
                     ") did not give back the position";
        return What;
    }

    std::string Remove(int ACol, int ARow)
    {
        const std::string What = "remove at (" + std::to_string(ACol) + "," + std::to_string(ARow) + ")";
        const test::TFoundShip Ship = test::ShipAt(Puzzle, ACol, ARow);
        const TPuzzle Before = Puzzle;
        const bool Removed = Puzzle.RemoveShipAt(ACol, ARow);
        if (Removed != (Ship.ShipIndex >= 0)) {
            Broken = std::string("RemoveShipAt answered ") + (Removed ? "true" : "false");
        } else if (!Removed) {
            if (Puzzle.State() != Before.State())
                Broken = "a refused removal changed the position";
        } else {
            ++Removals;
            TPuzzle Redone = Puzzle;  // remove-then-put-back is a round trip as well
            Reapply(Redone, TMove::Place(Ship.ShipIndex, Ship.FrontCol, Ship.FrontRow, Ship.Dir));
            if (Redone.State() != Before.State())
                Broken = "remove-then-place did not give back the position";
        }
        return What;
    }

    std::mt19937_64 Rng;
    std::vector<TPuzzle> Fresh;
};

void RandomWalk(const TCaseList& Tables, std::uint64_t DefaultSteps)
{
    const std::uint64_t Seed = FromEnv("SKERROW_TEST_SEED", 20240611);
    const std::uint64_t Steps = FromEnv("SKERROW_TEST_STEPS", DefaultSteps);
    std::cout << "random walk: seed " << Seed << ", " << Steps
              << " steps (SKERROW_TEST_SEED / SKERROW_TEST_STEPS to change)\n";
    testing::Test::RecordProperty("seed", std::to_string(Seed));

    TWalk Walk(Tables, Seed);
    for (std::uint64_t Step = 1; Step <= Steps; ++Step) {
        const std::string What = Walk.Step();
        std::string Broken = Walk.Broken;
        if (Broken.empty())
            Broken = test::CheckInvariants(Walk.Puzzle);
        ASSERT_EQ(Broken, "") << "seed " << Seed << ", step " << Step << " (" << What << ")\n"
                              << test::MarksMap(Walk.Puzzle);
    }
    std::cout << "  " << Walk.Placements << " placements, " << Walk.Removals << " removals\n";
    // The walk must really play: many ships on and off, not just refused questions.
    EXPECT_GT(Walk.Placements, static_cast<int>(Steps / 10));
    EXPECT_GT(Walk.Removals, static_cast<int>(Steps / 10));
}

TEST(Property, RandomWalkOverTheSampleCases) { RandomWalk(SampleCases(), 20000); }

// Givens of all six kinds with open neighbours, and lines that fill late: rules that the two
// sample cases never put to the test (a "?HF" with an open square below it, a "??C").
TEST(Property, RandomWalkOverGivensOfEveryKind) { RandomWalk(test::AllKindsCases(), 10000); }

// Given water among the squares, and parts of unknown kind that any ship may take.
TEST(Property, RandomWalkOverWaterAndPartsOfUnknownKind)
{
    const TCaseList Cases{
        test::WithGivens(SampleCases()[0], {{4, 4, pkWater}, {4, 8, pkShipPart}, {8, 1, pkShipPart}, {1, 10, pkWater}}),
        test::WithGivens(SampleCases()[1], {{5, 5, pkWater}, {7, 7, pkShipPart}, {3, 1, pkShipPart}})};
    RandomWalk(Cases, 6000);
}

// Boards of 6 x 6, 15 x 15 with ships of five squares and lines whose totals are not told, and 8 x
// 12, in one walk, so that a load also changes the board's size.
TEST(Property, RandomWalkOverBoardsOfOtherSizesAndFleets)
{
    TCaseList Cases = test::OtherSizeCases();
    Cases.push_back(SampleCases()[0]);
    RandomWalk(Cases, 6000);
}

} // namespace
} // namespace skerrow
