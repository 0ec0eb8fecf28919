#include "engine/FleetLayout.h"

#include "engine/SolveResult.h"

#include <array>
#include <cstddef>

namespace skerrow {

namespace {

constexpr int MaxSide = MaxBoardSize;

// Squares with a ship on them or beside them, with a margin all round: [r + 1][c + 1].
using TTaken = std::array<std::array<bool, MaxSide + 2>, MaxSide + 2>;

// Every place a ship of n squares still fits on Board (not touching the ships Taken marks), in
// reading order of its front square, running east before running south.
std::vector<TPlacement> PlacesFor(int n, const TFleetBoard& Board, const TTaken& Taken)
{
    std::vector<TPlacement> Places;
    for (int r = 0; r < Board.H; ++r)
        for (int c = 0; c < Board.W; ++c)
            for (const TPartKind Way : {pkHFront, pkVFront}) {
                if (n == 1 && Way == pkVFront)
                    continue;
                const int dc = Way == pkHFront ? 1 : 0, dr = 1 - dc;
                bool Fits = c + dc * (n - 1) < Board.W && r + dr * (n - 1) < Board.H;
                for (int k = 0; k < n && Fits; ++k)
                    Fits = !Taken[static_cast<std::size_t>(r + dr * k + 1)][static_cast<std::size_t>(c + dc * k + 1)];
                if (Fits)
                    Places.push_back({c + 1, r + 1, n == 1 ? pkNone : Way});
            }
    return Places;
}

// Marks a ship of n squares at Ship and the squares around it.
void Take(TTaken& Taken, const TPlacement& Ship, int n, const TFleetBoard& Board)
{
    const int dc = Ship.Kind == pkVFront ? 0 : 1, dr = 1 - dc;  // a one-square ship as if it ran east
    for (int k = -1; k <= n; ++k)
        for (int Side = -1; Side <= 1; ++Side) {
            const int c = Ship.Col - 1 + dc * k + dr * Side, r = Ship.Row - 1 + dr * k + dc * Side;
            if (c >= -1 && c <= Board.W && r >= -1 && r <= Board.H)
                Taken[static_cast<std::size_t>(r + 1)][static_cast<std::size_t>(c + 1)] = true;
        }
}

class TFitSearch {
public:
    explicit TFitSearch(const TFleetBoard& Board) : Board(Board), Left(Board.Fleet.size() + 1)
    {
        for (std::size_t i = Board.Fleet.size(); i-- > 0;)
            Left[i] = Left[i + 1] + Board.Fleet[i];
    }

    std::optional<bool> Fits()
    {
        if (Place(0, TTaken{}))
            return true;
        if (Budget < 0)
            return std::nullopt;
        return false;
    }

private:
    bool Place(std::size_t Ship, const TTaken& Taken)
    {
        if (Ship == Board.Fleet.size())
            return true;
        int Free = 0;
        for (int r = 1; r <= Board.H; ++r)
            for (int c = 1; c <= Board.W; ++c)
                Free += Taken[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] ? 0 : 1;
        if (Free < Left[Ship])
            return false;
        const int n = Board.Fleet[Ship];
        const std::vector<TPlacement> Places = PlacesFor(n, Board, Taken);
        for (std::size_t k = 0; k < Places.size(); ++k) {
            if (--Budget < 0)
                return false;
            // Only places after the last ship of the same length: the list keeps its order as
            // squares are taken, so compare positions rather than indices.
            if (Ship > 0 && Board.Fleet[Ship - 1] == n && !After(Places[k], Last[Ship - 1]))
                continue;
            TTaken Next = Taken;
            Take(Next, Places[k], n, Board);
            Last[Ship] = Places[k];
            if (Place(Ship + 1, Next))
                return true;
        }
        return false;
    }

    static bool After(const TPlacement& a, const TPlacement& b)
    {
        return std::array{a.Row, a.Col, static_cast<int>(a.Kind)} > std::array{b.Row, b.Col, static_cast<int>(b.Kind)};
    }

    const TFleetBoard& Board;
    std::vector<int> Left;  // the squares of ships Ship, Ship + 1, ... together
    long Budget = 100'000;
    std::array<TPlacement, 2 * ((MaxSide + 1) / 2) * ((MaxSide + 1) / 2)> Last{};
};

} // namespace

std::optional<std::vector<TPlacement>> LayFleet(const TFleetBoard& Board, TRandom& R)
{
    TTaken Taken{};
    std::vector<TPlacement> Ships;
    for (int n : Board.Fleet) {
        const std::vector<TPlacement> Places = PlacesFor(n, Board, Taken);
        if (Places.empty())
            return std::nullopt;
        const TPlacement Ship = Places[static_cast<std::size_t>(R.Below(static_cast<int>(Places.size())))];
        Take(Taken, Ship, n, Board);
        Ships.push_back(Ship);
    }
    OrderSolution(Ships, Board.Fleet);
    return Ships;
}

// Whether the fleet has any layout on the board, by trying every one (ships of one length in
// increasing order of place, so each set of places once) until one fits or Budget places have been
// tried; nullopt when the budget ran out first.

std::optional<bool> FleetFits(const TFleetBoard& Board) { return TFitSearch(Board).Fits(); }

} // namespace skerrow
