// The exact solver.
//
// Design note. The search places whole ships, longest first: a long ship has the fewest places, and
// each one it takes closes the most squares. Every place of every length is listed once, from the
// givens and the totals (SolverBoard.cpp); a node tries the places of its ship on a copy of the
// board, and the line rules run after each placement, so a placement that leaves some line unable
// to reach its total, or a known ship square that no ship left can cover, is dropped at once
// instead of at the leaves. Ships of one length are interchangeable: each takes a place later in
// the list than the one before it, so a set of places is met once and every solution counted once.
#include "engine/Solver.h"

#include "engine/SolverBoard.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace skerrow {

namespace {

using namespace solver;

class TSearch {
public:
    TSearch(const TPuzzleDef& Def, int Limit) : Def(Def), Limit(Limit), Chosen(Def.Fleet().size()) {}

    TSolveResult Run()
    {
        const std::optional<TBoard> Start = StartBoard(Def, Shape);
        if (!Start)
            return Result;
        const TRoom Room = PartRoom(Def);
        for (std::size_t Ship = 0; Ship < Def.Fleet().size(); ++Ship)
            if (Ship == 0 || LengthOf(Ship) != LengthOf(Ship - 1))
                FindSpots(Room, Shape, *Start, LengthOf(Ship), Spots[static_cast<std::size_t>(LengthOf(Ship))]);
        Search(0, *Start, 0);
        return Result;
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
            Record(B);
            return;
        }
        const int Length = LengthOf(Ship), Next = LengthOf(Ship + 1);
        const TSpotList& Places = Spots[static_cast<std::size_t>(Length)];
        for (int k = From; k < Places.Size && Result.Count < Limit; ++k) {
            const TSpot& Spot = Places.At[k];
            if (Fits(B, Spot)) {
                TBoard After = B;
                if (Settle(After, Shape, Place(After, Spot), Next) &&
                    (Next == Length || RunsFit(After, Shape, Next))) {
                    Chosen[Ship] = k;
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

    // Every ship is placed, and every known ship square covered (the last ship's run test saw to
    // that); a line whose total is known must have taken all of it (with unknown totals elsewhere
    // the counts alone do not add up to that).
    void Record(const TBoard& B)
    {
        for (int v = 0; v < Views; ++v)
            for (int l = 0; l < Shape.Lines[v]; ++l)
                if ((Shape.Known[v] >> l & 1) && B.Count[v][l] != 0)
                    return;
        std::vector<TPlacement> Solution;
        for (std::size_t Ship = 0; Ship < Chosen.size(); ++Ship)
            Solution.push_back(Front(Spots[static_cast<std::size_t>(LengthOf(Ship))].At[Chosen[Ship]]));
        OrderSolution(Solution, Def.Fleet());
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
    const int Limit;
    TShape Shape;
    TSpotList Spots[MaxShipLength + 1];  // by length
    std::vector<int> Chosen;  // per ship, its index in its length's list
    TSolveResult Result;
};

} // namespace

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

TSolveResult Solve(const TPuzzleDef& Def, int Limit)
{
    if (Limit < 1)
        throw std::invalid_argument("the solver's limit must be at least 1 solution, not " +
                                    std::to_string(Limit));
    return TSearch(Def, Limit).Run();
}

} // namespace skerrow
