// Puzzles for the engine's benchmarks at sizes the published file has few of: a random fleet laid
// out at random, its totals (some of them unknown), and givens from the layout added until the
// exact solver proves one solution.
#pragma once

#include "engine/Random.h"
#include "engine/Solver.h"
#include "model/PuzzleDef.h"

#include <optional>
#include <vector>

namespace skerrow::bench {

// Ships of 5, 4, 3, 2 and 1 squares: 2, 3, 4, 5 and 6 of them, the fleet of a 15 x 15 board.
inline std::vector<int> Fleet15() { return {5, 5, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1}; }

// What a layout shows on each square, [row][column]: a part, or pkWater.
using TLaid = std::vector<std::vector<TPartKind>>;

// Fleet laid out at random on a W x H board, no two ships touching; nullopt when it would not go.
inline std::optional<TLaid> RandomLayout(TRandom& R, int W, int H, const std::vector<int>& Fleet)
{
    for (int Attempt = 0; Attempt < 50; ++Attempt) {
        TLaid Laid(static_cast<std::size_t>(H), std::vector<TPartKind>(static_cast<std::size_t>(W), pkWater));
        auto Ship = [&](int c, int r) {
            return c >= 0 && r >= 0 && c < W && r < H && Laid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != pkWater;
        };
        bool Done = true;
        for (const int n : Fleet) {
            bool Put = false;
            for (int Try = 0; Try < 400 && !Put; ++Try) {
                const bool East = R.Chance(50);
                const int c = R.Below(W), r = R.Below(H);
                bool Fits = (East ? c + n : r + n) <= (East ? W : H);
                for (int k = -1; k <= n && Fits; ++k)
                    for (int d = -1; d <= 1 && Fits; ++d)
                        Fits = !Ship(East ? c + k : c + d, East ? r + d : r + k);
                if (!Fits)
                    continue;
                for (int k = 0; k < n; ++k)
                    Laid[static_cast<std::size_t>(East ? r : r + k)][static_cast<std::size_t>(East ? c + k : c)] =
                        n == 1       ? pkSingle
                        : k == 0     ? (East ? pkHFront : pkVFront)
                        : k == n - 1 ? (East ? pkHLast : pkVLast)
                                     : pkMiddle;
                Put = true;
            }
            Done = Done && Put;
        }
        if (Done)
            return Laid;
    }
    return std::nullopt;
}

// The layout's puzzle: its totals, each unknown with the chance UnknownPercent, no givens.
inline TPuzzleData LaidPuzzle(TRandom& R, const TLaid& Laid, const std::vector<int>& Fleet, int UnknownPercent)
{
    const int H = static_cast<int>(Laid.size()), W = static_cast<int>(Laid[0].size());
    TPuzzleData Data{.Width = W, .Height = H, .Fleet = Fleet, .ColTotals = std::vector<int>(static_cast<std::size_t>(W)),
                     .RowTotals = std::vector<int>(static_cast<std::size_t>(H))};
    for (int r = 0; r < H; ++r)
        for (int c = 0; c < W; ++c)
            if (Laid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != pkWater) {
                ++Data.ColTotals[static_cast<std::size_t>(c)];
                ++Data.RowTotals[static_cast<std::size_t>(r)];
            }
    for (std::vector<int>* Totals : {&Data.ColTotals, &Data.RowTotals})
        for (int& Total : *Totals)
            if (R.Chance(UnknownPercent))
                Total = UnknownTotal;
    return Data;
}

// A W x H puzzle of Fleet with every total told and exactly one solution (kept in it): givens
// from the layout, each where the two solutions found first differ, until there is one.
inline TPuzzleDefPtr UniquePuzzle(std::uint64_t Seed, int W, int H, const std::vector<int>& Fleet)
{
    TRandom R(Seed);
    std::optional<TLaid> Laid;
    while (!Laid)
        Laid = RandomLayout(R, W, H, Fleet);
    TPuzzleData Data = LaidPuzzle(R, *Laid, Fleet, 0);
    for (;;) {
        const TPuzzleDef Def(Data);
        const TSolveResult Found = Solve(Def, 2, {.Nodes = 50'000'000});
        if (Found.Count == 1) {
            Data.Solution = Found.Solutions.front();
            return MakePuzzle(std::move(Data));
        }
        // A square the two solutions (or the one the bound left, against the layout) disagree on.
        std::vector<std::pair<int, int>> Apart;
        std::vector<std::vector<bool>> Ship[2];
        for (std::size_t s = 0; s < Found.Solutions.size(); ++s) {
            Ship[s].assign(static_cast<std::size_t>(H), std::vector<bool>(static_cast<std::size_t>(W), false));
            for (std::size_t i = 0; i < Found.Solutions[s].size(); ++i) {
                const TPlacement& Front = Found.Solutions[s][i];
                for (int k = 0; k < Def.Fleet()[i]; ++k)
                    Ship[s][static_cast<std::size_t>(Front.Row - 1 + (Front.Kind == pkVFront ? k : 0))]
                        [static_cast<std::size_t>(Front.Col - 1 + (Front.Kind == pkVFront ? 0 : k))] = true;
            }
        }
        for (int r = 0; r < H; ++r)
            for (int c = 0; c < W; ++c) {
                const bool Laid0 = (*Laid)[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] != pkWater;
                const bool First = Found.Solutions.empty() ? Laid0 : Ship[0][static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                const bool Second = Found.Solutions.size() < 2 ? Laid0 : Ship[1][static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                if (First != Second || (Found.Undecided && First != Laid0))
                    Apart.emplace_back(c, r);
            }
        if (Apart.empty())
            Apart.emplace_back(R.Below(W), R.Below(H));
        const auto [c, r] = Apart[static_cast<std::size_t>(R.Below(static_cast<int>(Apart.size())))];
        bool Given = false;
        for (const TPlacement& Square : Data.Givens)
            Given = Given || (Square.Col == c + 1 && Square.Row == r + 1);
        if (!Given)
            Data.Givens.push_back({c + 1, r + 1, (*Laid)[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]});
    }
}

} // namespace skerrow::bench
