// The exact solver's two searches (Solver.cpp, SolverSquares.cpp) and what they share: the start,
// the lists of places, the bound, and the solutions found.
#pragma once

#include "engine/SolverBoard.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <limits>
#include <optional>
#include <vector>

namespace skerrow::solver {

class TSearchBase {
public:
    using TDeadline = std::optional<std::chrono::steady_clock::time_point>;

    // Result gathers the solutions and nodes of every search of one solve; this one stops after
    // RunNodes more nodes, at the bound's nodes or at Deadline.
    TSearchBase(const TPuzzleDef& Def, const TKnown& Known, int Limit, const TSolveBound& Bound, TDeadline Deadline,
                TSolveResult& Result, std::int64_t RunNodes)
        : Def(Def), Known(Known), Limit(Limit), Bound(Bound), Deadline(Deadline), Result(Result),
          RunEnd(RunNodes > std::numeric_limits<std::int64_t>::max() - Result.Nodes ? std::numeric_limits<std::int64_t>::max()
                                                                                     : Result.Nodes + RunNodes)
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

// Each runs one search of a solve on Result, for RunNodes more nodes at most; true when it stopped
// for that alone (its share spent, the bound not reached, the search not finished).
bool SearchShips(const TPuzzleDef& Def, const TKnown& Known, int Limit, const TSolveBound& Bound,
                 TSearchBase::TDeadline Deadline, TSolveResult& Result, std::int64_t RunNodes);
bool SearchSquares(const TPuzzleDef& Def, const TKnown& Known, int Limit, const TSolveBound& Bound,
                   TSearchBase::TDeadline Deadline, TSolveResult& Result, std::int64_t RunNodes);

} // namespace skerrow::solver
