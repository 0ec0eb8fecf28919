// The exact solver.
//
// Design note. Two searches over the same board (SolverBoard.h) take turns (SolveBy).
//
// The first places whole ships, longest first: a long ship has the fewest places, and each one it
// takes closes the most squares. Every place of every length is listed once, from the givens and
// the totals; a node tries the places of its ship on a copy of the board, and the line rules run
// after each placement, so a placement that leaves some line unable to reach its total, or a known
// ship square that no ship left can cover, is dropped at once instead of at the leaves. Ships of
// one length are interchangeable: each takes a place later in the list than the one before it, so
// a set of places is met once and every solution counted once. When only one-square ships are
// left, that order shuts every square before the last one placed. Where every total is known this
// settles almost every puzzle in a few dozen nodes, at a few dozen nanoseconds each.
//
// The second asks the most constrained question first (TSquareSearch): which ship covers a known
// ship square, or whether the likeliest open square is ship or water; it places ships in list
// order only where nothing but lines of unknown totals is left to fill. It is the stronger where
// many totals are unknown, and on boards where the first one loses its way.
//
// Where totals are unknown the line rules say little, so three bounds of the fleet left do the
// pruning there: what it can bring into each line (a line short of it is dropped at once), what it
// must bring into the unknown lines of a direction together, and the room it needs on the board
// (blocks of 2 x 2 squares, at most one ship in each).
#include "engine/Solver.h"

#include "engine/SolverBoard.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace skerrow {

namespace {

using namespace solver;

// What both searches share: the start, the lists of places, the bound, and the solutions found.
class TSearchBase {
public:
    using TDeadline = std::optional<std::chrono::steady_clock::time_point>;

    // Result gathers the solutions and nodes of every search of one solve; this one stops after
    // RunNodes more nodes, at the bound's nodes or at Deadline.
    TSearchBase(const TPuzzleDef& Def, const TKnown& Known, int Limit, const TSolveBound& Bound, TDeadline Deadline,
                TSolveResult& Result, std::int64_t RunNodes)
        : Def(Def), Known(Known), Limit(Limit), Bound(Bound), Deadline(Deadline), Result(Result),
          RunEnd(Result.Nodes + RunNodes)
    {
    }

    // Whether this search gave up after its own share of nodes (the bound still allowing more).
    bool Paused() const { return Pause; }

protected:
    // The board to start from, with every length's places listed; nullopt when there is none.
    std::optional<TBoard> Start()
    {
        std::optional<TBoard> B = StartBoard(Def, Known, Shape);
        if (!B)
            return B;
        const TRoom Room = PartRoom(Def, Known);
        for (int n = 1; n <= MaxShipLength; ++n)
            if (B->Left[n] > 0)
                FindSpots(Room, Shape, *B, n, Spots[static_cast<std::size_t>(n)]);
        return B;
    }

    // Counts a node; false once the bound is reached.
    bool Go()
    {
        if (++Result.Nodes > Bound.Nodes ||
            (Deadline && (Result.Nodes & 1023) == 0 && std::chrono::steady_clock::now() > *Deadline))
            Result.Undecided = true;
        else if (Result.Nodes > RunEnd)
            Pause = true;
        return !Done();
    }

    bool Done() const { return Result.Count >= Limit || Result.Undecided || Pause; }

    // Puts a ship at Spot on After (a copy of the board it fits) and settles it; Longest is the
    // longest ship left then. Shut: one-square ships only are left, each of them to take a place
    // after Spot in their list. Runs: the longest ship left got shorter, so the runs of known ship
    // squares are measured again (the line rules measure the runs they make as they go).
    bool Put(TBoard& After, const TSpot& Spot, int Longest, bool Shut, bool Runs) const
    {
        TLines Changed = Place(After, Spot);
        return (!Shut || ShutBefore(After, Spot, Changed)) && Settle(After, Shape, Changed, Longest) &&
               (!Runs || RunsFit(After, Shape, Longest)) && (!Shape.Unknown || Packs(After, Shape));
    }

    // One-square ships only are left, and each takes a place after the one just put at Spot: the
    // squares before it are water. False when one of them is known to be ship.
    static bool ShutBefore(TBoard& B, const TSpot& Spot, TLines& Changed)
    {
        for (int r = 0; r <= Spot.Line; ++r) {
            const TBits Before = r < Spot.Line ? static_cast<TBits>(~0u) : Span(0, Spot.Start);
            TBits Shut = Before & static_cast<TBits>(~B.Taken[0][r + 1]);
            if (B.Need[0][r + 1] & Before)
                return false;
            if (!Shut)
                continue;
            B.Taken[0][r + 1] |= Shut;
            Changed.Of[0] |= Span(r, 1);
            Changed.Of[1] |= Shut;
            for (const TBits Across = Span(r, 1); Shut; Shut &= Shut - 1)
                B.Taken[1][std::countr_zero(Shut) + 1] |= Across;
        }
        return true;
    }

    // Every ship is placed at Placed, and every known ship square covered (the last ship's run
    // test saw to that); a line whose total is known must have taken all of it (with unknown
    // totals elsewhere the counts alone do not add up to that).
    void Record(const TBoard& B, const std::vector<TSpot>& Placed)
    {
        for (int v = 0; v < Views; ++v)
            for (int l = 0; l < Shape.Lines[v]; ++l)
                if ((Shape.Known[v] >> l & 1) && B.Count[v][l] != 0)
                    return;
        std::vector<TSpot> Longest = Placed;
        std::stable_sort(Longest.begin(), Longest.end(),
                         [](const TSpot& a, const TSpot& b) { return a.Length > b.Length; });
        std::vector<TPlacement> Solution;
        for (const TSpot& Spot : Longest)
            Solution.push_back(Front(Spot));
        OrderSolution(Solution, Def.Fleet());
        // A search before this one may have met it already.
        if (std::find(Result.Solutions.begin(), Result.Solutions.end(), Solution) != Result.Solutions.end())
            return;
        Result.Solutions.push_back(std::move(Solution));
        ++Result.Count;
    }

    static TPlacement Front(const TSpot& Spot)
    {
        const int Line = Spot.Line + 1, Square = Spot.Start + 1;
        if (Spot.View == 0)
            return {Square, Line, Spot.Length == 1 ? pkNone : pkHFront};
        return {Line, Square, pkVFront};
    }

    const TPuzzleDef& Def;
    const TKnown& Known;
    const int Limit;
    const TSolveBound Bound;
    const TDeadline Deadline;
    TShape Shape;
    TSpotList Spots[MaxShipLength + 1];  // by length
    TSolveResult& Result;
    const std::int64_t RunEnd;
    bool Pause = false;
};

// The first search: whole ships, longest first, each ship of a length in a place after the one
// before it. Cheap at every node, and where the totals are told it settles most puzzles in a few
// dozen nodes; it gives up after Budget nodes.
class TShipSearch : public TSearchBase {
public:
    TShipSearch(const TPuzzleDef& Def, const TKnown& Known, int Limit, const TSolveBound& Bound, TDeadline Deadline,
                TSolveResult& Result, std::int64_t RunNodes)
        : TSearchBase(Def, Known, Limit, Bound, Deadline, Result, RunNodes), Chosen(Def.Fleet().size())
    {
    }

    void Run()
    {
        if (const std::optional<TBoard> B = Start())
            Search(0, *B, 0);
    }

private:
    // The length of ship Ship of the fleet, 0 past its end.
    int LengthOf(std::size_t Ship) const
    {
        return Ship < Def.Fleet().size() ? Def.Fleet()[Ship] : 0;
    }

    // Places ship Ship and those after it, its place taken from index From of its length's list on.
    void Search(std::size_t Ship, const TBoard& B, int From)
    {
        if (Ship == Def.Fleet().size()) {
            Record(B, Chosen);
            return;
        }
        const int Length = LengthOf(Ship), Next = LengthOf(Ship + 1);
        const TSpotList& Places = Spots[static_cast<std::size_t>(Length)];
        for (int k = From; k < Places.Size && !Done(); ++k) {
            const TSpot& Spot = Places.At[k];
            if (Fits(B, Spot) && Go()) {
                TBoard After = B;
                if (Put(After, Spot, Next, Length == 1 && Next == 1, Next != Length)) {
                    Chosen[Ship] = Spot;
                    Search(Ship + 1, After, Next == Length ? k + 1 : 0);
                }
            }
            // Known ship squares just filling this place can only be a ship of this length (no
            // longer one is left), and the ships of this length still to come take later places:
            // passing this one by would leave them uncovered.
            if (AllNeeded(B, Spot))
                break;
        }
    }

    std::vector<TSpot> Chosen;  // per ship, its place
};

// The second search: the most constrained question first. A known ship square no ship covers yet
// is covered by one of the places over it: those are the branches, for the square with the
// fewest. Without one, the line with a known total that has the least room to spare decides its
// first open square: ship or water. Only where nothing but unknown lines is left to fill does it
// place the longest ship left, in each of its places in turn; the ships of that length still to
// come then take later places only (From), in this branch and everywhere below it, so that no
// set of places is met twice.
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

bool HasUnknownTotals(const TPuzzleDef& Def)
{
    int Unknown = 0;
    for (const std::vector<int>* Totals : {&Def.ColTotals(), &Def.RowTotals()})
        Unknown += static_cast<int>(std::count(Totals->begin(), Totals->end(), UnknownTotal));
    return Unknown > 2;
}

} // namespace

namespace solver {

TSolveResult SolveBy(TStrategy Strategy, const TPuzzleDef& Def, const TKnown& Known, int Limit, const TSolveBound& Bound)
{
    // The two searches take turns, each time with twice the nodes, until one of them finishes;
    // the one to go first is the one that suits the puzzle. Neither learns from the other, but
    // each is much the faster on some puzzles, and taking turns costs at most a few times what
    // the faster one takes alone.
    TSolveResult Result;
    TSearchBase::TDeadline Deadline;
    if (Bound.Time.count() > 0)
        Deadline = std::chrono::steady_clock::now() + Bound.Time;
    const bool SquaresFirst = Strategy == TStrategy::Squares || (Strategy == TStrategy::Both && HasUnknownTotals(Def));
    for (std::int64_t Share = 2048, Turn = 0;; ++Turn) {
        const bool Squares = (Turn % 2 == 0) == SquaresFirst;
        const std::int64_t RunNodes = Strategy == TStrategy::Both ? Share : Bound.Nodes;
        bool Paused = false;
        if (Squares) {
            auto Search = std::make_unique<TSquareSearch>(Def, Known, Limit, Bound, Deadline, Result, RunNodes);
            Search->Run();
            Paused = Search->Paused();
        } else {
            TShipSearch Search(Def, Known, Limit, Bound, Deadline, Result, RunNodes);
            Search.Run();
            Paused = Search.Paused();
        }
        if (!Paused || Result.Undecided)
            return Result;
        if (Turn % 2 == 1)
            Share *= 2;
    }
}

} // namespace solver

void OrderSolution(std::vector<TPlacement>& Solution, const std::vector<int>& Fleet)
{
    for (std::size_t First = 0; First < Solution.size();) {
        std::size_t Last = First;
        while (Last < Solution.size() && Fleet[Last] == Fleet[First])
            ++Last;
        // Two ships never share a front square, so no two keys are equal and the order is one.
        std::sort(Solution.begin() + static_cast<std::ptrdiff_t>(First),
                  Solution.begin() + static_cast<std::ptrdiff_t>(Last), [](const TPlacement& a, const TPlacement& b) {
                      return a.Row != b.Row ? a.Row < b.Row : a.Col < b.Col;
                  });
        First = Last;
    }
}

TSolveResult Solve(const TPuzzleDef& Def, const std::vector<TPlacement>& Known, int Limit, const TSolveBound& Bound)
{
    if (Limit < 1)
        throw std::invalid_argument("the solver's limit must be at least 1 solution, not " +
                                    std::to_string(Limit));
    if (Bound.Nodes < 1)
        throw std::invalid_argument("the solver's bound must allow at least 1 node, not " +
                                    std::to_string(Bound.Nodes));
    for (const TPlacement& Square : Known) {
        if (Square.Col < 1 || Square.Col > Def.Width() || Square.Row < 1 || Square.Row > Def.Height())
            throw std::invalid_argument("the known square " + SquareName(Square.Col, Square.Row) +
                                        " is off the " + std::to_string(Def.Width()) + " x " +
                                        std::to_string(Def.Height()) + " board");
        if (Square.Kind == pkNone || Square.Kind > pkShipPart)
            throw std::invalid_argument("the known square " + SquareName(Square.Col, Square.Row) +
                                        " shows nothing");
    }
    return solver::SolveBy(solver::TStrategy::Both, Def, Known, Limit, Bound);
}

TSolveResult Solve(const TPuzzleDef& Def, int Limit, const TSolveBound& Bound)
{
    return Solve(Def, {}, Limit, Bound);
}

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
