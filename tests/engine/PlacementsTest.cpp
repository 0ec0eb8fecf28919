// The placements of the ships left are found again only along the lines a position changed; on
// every other line the solve keeps those of the position before. Checked against the same found
// by a solve of its own, which has no position before: random fleets on boards of several
// shapes, some totals unknown and some shapes given, and players' positions of random squares of
// the solution, taken in random order so that each follows one unlike it. And the table of
// placements per line that every solve on a thread shares, against a thread's empty one.
#include "engine/FleetLayout.h"
#include "engine/LogicBoard.h"
#include "engine/Memo.h"
#include "engine/Placements.h"
#include "model/ShipParts.h"

#include <gtest/gtest.h>

#include <sstream>
#include <thread>

namespace skerrow {
namespace {

using namespace logic;

// A puzzle of a random layout on a board of W x H: its totals, each unknown Unknown times in a
// hundred, and three of its ship squares given with their shapes.
std::optional<TPuzzleData> RandomPuzzle(TRandom& R, int W, int H, int Unknown = 25)
{
    const std::optional<std::vector<TPlacement>> Layout = LayFleet({W, H, StandardFleet()}, R);
    if (!Layout)
        return std::nullopt;
    TPuzzleData Data;
    Data.Width = W;
    Data.Height = H;
    Data.ColTotals.assign(static_cast<std::size_t>(W), 0);
    Data.RowTotals.assign(static_cast<std::size_t>(H), 0);
    std::vector<TPlacement> Parts;
    for (std::size_t i = 0; i < Layout->size(); ++i)
        for (const TPlacement Part : ShipSquares((*Layout)[i], StandardFleet()[i])) {
            ++Data.ColTotals[static_cast<std::size_t>(Part.Col - 1)];
            ++Data.RowTotals[static_cast<std::size_t>(Part.Row - 1)];
            Parts.push_back(Part);
        }
    for (std::vector<int>* Totals : {&Data.ColTotals, &Data.RowTotals})
        for (int& Total : *Totals)
            if (R.Chance(Unknown))
                Total = UnknownTotal;
    R.Shuffle(Parts);
    Data.Givens.assign(Parts.begin(), Parts.begin() + 3);
    Data.Solution = *Layout;
    return Data;
}

// The facts of Def: its givens' shapes.
TFacts FactsOf(const TPuzzleDef& Def)
{
    TFacts Facts(Def);
    for (const TPlacement& Given : Def.Givens())
        Facts.SetKind(Given.Col - 1, Given.Row - 1, Given.Kind);
    return Facts;
}

// A player's position: the givens and about Percent of the other squares, as the solution has them.
void PutPosition(const TPuzzleDef& Def, TBoard& B, TRandom& R, int Percent)
{
    std::vector<std::vector<bool>> Ship(static_cast<std::size_t>(Def.Height()), std::vector<bool>(static_cast<std::size_t>(Def.Width())));
    for (std::size_t i = 0; i < Def.Solution().size(); ++i)
        for (const TPlacement Part : ShipSquares(Def.Solution()[i], Def.Fleet()[i]))
            Ship[static_cast<std::size_t>(Part.Row - 1)][static_cast<std::size_t>(Part.Col - 1)] = true;
    for (int r = 0; r < Def.Height(); ++r)
        for (int c = 0; c < Def.Width(); ++c) {
            const bool Given = B.KindAt(c, r) != pkNone;
            if (!Given && !R.Chance(Percent))
                continue;
            if (Ship[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
                B.SetShip(c, r);
            else
                B.SetWater(c, r);
        }
    B.Check();
}

// Where the starts of two lists differ, as text; empty when they agree.
std::string Difference(const TBoard& B, const TPlaces& Kept, const TPlaces& Fresh)
{
    std::ostringstream Out;
    for (int L = 0; L < B.Lines(); ++L)
        for (int k = 0; k <= MaxShipLength; ++k) {
            const TMask Was = Kept.Starts[static_cast<std::size_t>(L)][static_cast<std::size_t>(k)];
            const TMask Now = Fresh.Starts[static_cast<std::size_t>(L)][static_cast<std::size_t>(k)];
            if (Was != Now)
                Out << "line " << L << " length " << k << ": kept " << Was << ", afresh " << Now << "\n";
        }
    return Out.str();
}

TEST(Placements, KeptFromThePositionBeforeAreThoseFoundAfresh)
{
    TRandom R(20261225);
    int Compared = 0;
    for (const auto& [W, H] : {std::pair{10, 10}, {8, 12}, {15, 15}})
        for (int Round = 0; Round < 12; ++Round) {
            const std::optional<TPuzzleData> Data = RandomPuzzle(R, W, H);
            if (!Data)
                continue;
            const TPuzzleDef Def(*Data);
            const TFacts Facts = FactsOf(Def);
            TMemo Kept;  // one solve's, over all its positions
            for (int Position = 0; Position < 30; ++Position) {
                const int Percent = R.Below(90);
                const std::uint64_t Seed = R.Next();
                TRandom Same(Seed), Again(Seed);
                TBoard B(Facts, Kept);
                PutPosition(Def, B, Same, Percent);
                ASSERT_FALSE(B.Broken());
                TMemo Fresh;
                TBoard Alone(Facts, Fresh);
                PutPosition(Def, Alone, Again, Percent);
                EXPECT_EQ(Difference(B, PlacesOf(B), PlacesOf(Alone)), "")
                    << W << " x " << H << ", round " << Round << ", position " << Position;
                ++Compared;
            }
        }
    EXPECT_GT(Compared, 500);
}

// The placements along a line are kept in a table that every solve on the thread shares, by all
// they depend on. Puzzles alike in their squares but not in their totals, whose lines differ only
// in what the lines beside them can still take, must not take each other's: each position is
// compared with the same found on a thread of its own, whose table is empty.
TEST(Placements, SharedOnAThreadAreThoseOfANewThread)
{
    TRandom R(20261226);
    std::optional<TPuzzleData> Base;
    while (!Base)
        Base = RandomPuzzle(R, 10, 10, 0);
    // The same positions on every variant: the same squares, other totals.
    std::vector<std::pair<int, std::uint64_t>> Positions;
    for (int Position = 0; Position < 20; ++Position)
        Positions.emplace_back(R.Below(40), R.Next());
    for (int Variant = 0; Variant < 24; ++Variant) {
        TPuzzleData Data = *Base;
        for (std::vector<int>* Totals : {&Data.ColTotals, &Data.RowTotals})
            for (int& Total : *Totals)
                if (R.Chance(30))
                    Total = UnknownTotal;
        const TPuzzleDef Def(Data);
        const TFacts Facts = FactsOf(Def);
        for (std::size_t Position = 0; Position < Positions.size(); ++Position) {
            const auto [Percent, Seed] = Positions[Position];
            TMemo Here;
            TBoard B(Facts, Here);
            TRandom Same(Seed);
            PutPosition(Def, B, Same, Percent);
            ASSERT_FALSE(B.Broken());
            const TPlaces Shared = PlacesOf(B);
            TPlaces Alone;
            std::thread([&] {
                TMemo Fresh;
                TBoard A(Facts, Fresh);
                TRandom Again(Seed);
                PutPosition(Def, A, Again, Percent);
                Alone = PlacesOf(A);
            }).join();
            EXPECT_EQ(Difference(B, Shared, Alone), "") << "variant " << Variant << ", position " << Position;
        }
    }
}

} // namespace
} // namespace skerrow
