// The exact solver's second search, the most constrained question first (see Solver.cpp).
#include "engine/SolverSearch.h"

#include <array>
#include <memory>
#include <utility>

namespace skerrow::solver {

namespace {

// The second search: the most constrained question first. A known ship square no ship covers yet
// is covered by one of the places over it: those are the branches, for the square with the
// fewest. Without one, while a line with a known total still takes parts, the open square most
// likely to be ship is decided: ship or water. Only where nothing but unknown lines is left to
// fill does it place the longest ship left, in each of its places in turn; the ships of that
// length still to come then take later places only (From), in this branch and everywhere below
// it, so that no set of places is met twice.
class TSquareSearch : public TSearchBase {
public:
    using TSearchBase::TSearchBase;

    void Run()
    {
        if (const std::optional<TBoard> B = Start()) {
            for (int n = 1; n <= MaxShipLength; ++n)
                IndexSpots(n);
            TFrom From{};
            Search(*B, From);
        }
    }

private:
    using TFrom = std::array<int, MaxShipLength + 1>;  // per length: the first place it may take

    // Where each place of length n stands in its list, by view, line and start.
    void IndexSpots(int n)
    {
        auto& Index = SpotAt[static_cast<std::size_t>(n)];
        std::fill(&Index[0][0][0], &Index[0][0][0] + sizeof Index / sizeof Index[0][0][0], std::int16_t{-1});
        const TSpotList& List = Spots[static_cast<std::size_t>(n)];
        for (int k = 0; k < List.Size; ++k)
            Index[List.At[k].View][List.At[k].Line][List.At[k].Start] = static_cast<std::int16_t>(k);
    }

    // The places over the square (c, r) that ships left may take now, up to Most of them (Most + 1
    // once there are more); their indices into Found, with their lengths.
    int Covering(const TBoard& B, const TFrom& From, int c, int r, int Most, std::array<TSpot, 64>& Found) const
    {
        int Count = 0;
        for (int n = MaxShipLength; n >= 1; --n) {
            if (B.Left[n] == 0)
                continue;
            const auto& Index = SpotAt[static_cast<std::size_t>(n)];
            const TSpotList& List = Spots[static_cast<std::size_t>(n)];
            for (int v = 0; v < (n == 1 ? 1 : Views); ++v) {
                const int Line = v == 0 ? r : c, At = v == 0 ? c : r;
                for (int s = std::max(0, At - n + 1); s <= At; ++s) {
                    const int k = Index[static_cast<std::size_t>(v)][static_cast<std::size_t>(Line)][static_cast<std::size_t>(s)];
                    if (k < From[static_cast<std::size_t>(n)] || !Fits(B, List.At[k]))
                        continue;
                    Found[static_cast<std::size_t>(Count++)] = List.At[k];
                    if (Count > Most)
                        return Count;
                }
            }
        }
        return Count;
    }

    void Search(const TBoard& B, const TFrom& From)
    {
        if (B.Ships == 0) {
            Record(B, Placed);
            return;
        }
        // The known ship square with the fewest places over it.
        std::array<TSpot, 64> Best{}, Here{};
        int BestCount = -1;
        for (int r = 0; r < Shape.Lines[0] && BestCount != 0; ++r)
            for (TBits Need = B.Need[0][r + 1]; Need && BestCount != 0; Need &= Need - 1) {
                const int c = std::countr_zero(Need);
                const int Count = Covering(B, From, c, r, BestCount < 0 ? 63 : BestCount - 1, Here);
                if (BestCount < 0 || Count < BestCount) {
                    BestCount = Count;
                    Best = Here;
                }
            }
        if (BestCount >= 0) {
            for (int i = 0; i < BestCount && !Done(); ++i)
                Branch(B, From, Best[static_cast<std::size_t>(i)], false);
            return;
        }
        // The open square most likely to be ship, when a known line still takes parts.
        if (const auto [c, r] = Likeliest(B); c >= 0) {
            const int Longest = LongestLeft(B);
            for (const bool Ship : {true, false}) {
                if (Done() || !Go())
                    return;
                TBoard After = B;
                if (Decide(After, Shape, c, r, Ship, Longest) && RunsFit(After, Shape, Longest) &&
                    (!Shape.Unknown || Packs(After, Shape)))
                    Search(After, From);
            }
            return;
        }
        // Only lines of unknown totals are left to take ships: the longest ship left, in turn.
        const int n = LongestLeft(B);
        const TSpotList& List = Spots[static_cast<std::size_t>(n)];
        for (int k = From[static_cast<std::size_t>(n)]; k < List.Size && !Done(); ++k)
            if (Fits(B, List.At[k])) {
                TFrom Later = From;
                Later[static_cast<std::size_t>(n)] = k + 1;
                Branch(B, Later, List.At[k], n == 1 && B.Ships == B.Left[1]);
            }
    }

    // The open square, not known to be ship, whose row and column take the largest shares of
    // their open squares together (a line of unknown total: the share of the unknown lines of its
    // direction); (-1, -1) when no line of known total takes more parts. There are no known ship
    // squares left to cover.
    std::pair<int, int> Likeliest(const TBoard& B) const
    {
        float Share[Views][MaxBoardSize]{};
        bool Takes = false;
        for (int v = 0; v < Views; ++v) {
            int Rest = B.Squares, Opens = 0;
            for (int l = 0; l < Shape.Lines[v]; ++l) {
                const int Open = SquaresIn(Shape.Squares[v] & static_cast<TBits>(~B.Taken[v][l + 1]));
                if (!(Shape.Known[v] >> l & 1)) {
                    Opens += Open;
                    continue;
                }
                Rest -= B.Count[v][l];
                Takes = Takes || B.Count[v][l] > 0;
                Share[v][l] = Open > 0 ? static_cast<float>(B.Count[v][l]) / static_cast<float>(Open) : 0.0f;
            }
            const float Unknown = Opens > 0 ? static_cast<float>(Rest) / static_cast<float>(Opens) : 0.0f;
            for (int l = 0; l < Shape.Lines[v]; ++l)
                if (!(Shape.Known[v] >> l & 1))
                    Share[v][l] = Unknown;
        }
        if (!Takes)
            return {-1, -1};
        float Best = -1.0f;
        std::pair<int, int> Square{-1, -1};
        for (int r = 0; r < Shape.Lines[0]; ++r)
            for (TBits Open = Shape.Squares[0] & static_cast<TBits>(~B.Taken[0][r + 1]); Open; Open &= Open - 1) {
                const int c = std::countr_zero(Open);
                if (const float Here = Share[0][r] + Share[1][c]; Here > Best) {
                    Best = Here;
                    Square = {c, r};
                }
            }
        return Square;
    }

    void Branch(const TBoard& B, const TFrom& From, const TSpot& Spot, bool Shut)
    {
        if (!Go())
            return;
        TBoard After = B;
        const int Before = LongestLeft(B);
        --After.Left[Spot.Length];
        const int Longest = LongestLeft(After);
        ++After.Left[Spot.Length];
        if (!Put(After, Spot, Longest, Shut, Longest != Before))
            return;
        Placed.push_back(Spot);
        Search(After, From);
        Placed.pop_back();
    }

    std::int16_t SpotAt[MaxShipLength + 1][Views][MaxBoardSize][MaxBoardSize]{};
    std::vector<TSpot> Placed;
};

} // namespace

bool SearchSquares(const TPuzzleDef& Def, const TKnown& Known, int Limit, const TSolveBound& Bound,
                   TSearchBase::TDeadline Deadline, TSolveResult& Result, std::int64_t RunNodes)
{
    // Its table of places is large: kept off the stack.
    auto Search = std::make_unique<TSquareSearch>(Def, Known, Limit, Bound, Deadline, Result, RunNodes);
    Search->Run();
    return Search->Paused();
}

} // namespace skerrow::solver
