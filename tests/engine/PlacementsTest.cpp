// The placements of the ships left are found again only along the lines a position changed; on
// every other line the solve keeps those of the position before. Checked against the same found
// afresh: random fleets on boards of several shapes, some totals unknown and some shapes given,
// and players' positions of random squares of the solution, taken in random order so that each
// follows one unlike it.
#include "engine/FleetLayout.h"
#include "engine/LogicBoard.h"
#include "engine/Memo.h"
#include "engine/Placements.h"
#include "model/ShipParts.h"

#include <gtest/gtest.h>

#include <sstream>

namespace skerrow {
namespace {

using namespace logic;

// A puzzle of a random layout on a board of W x H: its totals, each unknown one time in four,
// and three of its ship squares given with their shapes.
std::optional<TPuzzleData> RandomPuzzle(TRandom& R, int W, int H)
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
            if (R.Chance(25))
                Total = UnknownTotal;
    R.Shuffle(Parts);
    Data.Givens.assign(Parts.begin(), Parts.begin() + 3);
    Data.Solution = *Layout;
    return Data;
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
            TFacts Facts(Def);
            for (const TPlacement& Given : Def.Givens())
                Facts.SetKind(Given.Col - 1, Given.Row - 1, Given.Kind);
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

} // namespace
} // namespace skerrow
