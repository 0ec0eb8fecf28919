// Which of a player's ships and notes some solution agrees with: the exact solver asked with them
// known, as few times as the first solutions found leave necessary.
#include "engine/Solver.h"

#include <algorithm>
#include <array>
#include <vector>

namespace skerrow {

namespace {

// What a solution shows on each square, [row][column] from 0: the part, or pkWater.
using TShown = std::array<std::array<TPartKind, MaxBoardSize>, MaxBoardSize>;

TShown Shown(const TPuzzleDef& Def, const std::vector<TPlacement>& Solution)
{
    TShown Grid;
    for (auto& Row : Grid)
        Row.fill(pkWater);
    for (std::size_t Ship = 0; Ship < Solution.size(); ++Ship) {
        const TPlacement& Front = Solution[Ship];
        const int n = Def.Fleet()[Ship];
        const bool East = Front.Kind != pkVFront;
        for (int k = 0; k < n; ++k) {
            const TPartKind Part = n == 1       ? pkSingle
                                   : k == 0     ? (East ? pkHFront : pkVFront)
                                   : k == n - 1 ? (East ? pkHLast : pkVLast)
                                                : pkMiddle;
            Grid[static_cast<std::size_t>(Front.Row - 1 + (East ? 0 : k))][static_cast<std::size_t>(Front.Col - 1 + (East ? k : 0))] = Part;
        }
    }
    return Grid;
}

bool Agrees(const TShown& Grid, const std::vector<TPlacement>& Squares)
{
    return std::all_of(Squares.begin(), Squares.end(), [&](const TPlacement& Square) {
        const TPartKind There = Grid[static_cast<std::size_t>(Square.Row - 1)][static_cast<std::size_t>(Square.Col - 1)];
        return Square.Kind == pkShipPart ? There != pkWater : There == Square.Kind;
    });
}

} // namespace

std::vector<bool> Agreeing(const TPuzzleDef& Def, const std::vector<TPlacement>& Base,
                           const std::vector<std::vector<TPlacement>>& Items, const TSolveBound& Bound)
{
    // One solution with Base and Items (all of them when Item is nullptr, or that one), if any.
    auto SolveWith = [&](const std::vector<TPlacement>* Item) {
        std::vector<TPlacement> Known = Base;
        for (const std::vector<TPlacement>& Each : Items)
            if (!Item || &Each == Item)
                Known.insert(Known.end(), Each.begin(), Each.end());
        return Solve(Def, Known, 1, Bound);
    };
    const TSolveResult All = SolveWith(nullptr);
    if (All.Count == 1 || All.Undecided)
        return std::vector<bool>(Items.size(), true);
    std::vector<bool> Agree(Items.size(), false);
    for (std::size_t i = 0; i < Items.size(); ++i) {
        if (Agree[i])
            continue;
        const TSolveResult Found = SolveWith(&Items[i]);
        if (Found.Undecided) {
            Agree[i] = true;
            continue;
        }
        if (Found.Count == 0)
            continue;
        // What agrees with this solution needs no solve of its own.
        const TShown Grid = Shown(Def, Found.Solutions.front());
        for (std::size_t j = i; j < Items.size(); ++j)
            Agree[j] = Agree[j] || Agrees(Grid, Items[j]);
    }
    return Agree;
}

} // namespace skerrow
