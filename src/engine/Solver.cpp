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
// The second asks the most constrained question first (SolverSquares.cpp): which ship covers a
// known ship square, or whether the likeliest open square is ship or water; it places ships in
// list order only where nothing but lines of unknown totals is left to fill. It is the stronger
// where many totals are unknown, and on boards where the first one loses its way.
//
// Where totals are unknown the line rules say little, so three bounds of the fleet left do the
// pruning there: what it can bring into each line (a line short of it is dropped at once), what it
// must bring into the unknown lines of a direction together, and the room it needs on the board
// (blocks of 2 x 2 squares, at most one ship in each).
#include "engine/Solver.h"

#include "engine/SolverSearch.h"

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

bool HasUnknownTotals(const TPuzzleDef& Def)
{
    int Unknown = 0;
    for (const std::vector<int>* Totals : {&Def.ColTotals(), &Def.RowTotals()})
        Unknown += static_cast<int>(std::count(Totals->begin(), Totals->end(), UnknownTotal));
    return Unknown > 2;
}

} // namespace

namespace solver {

bool SearchShips(const TPuzzleDef& Def, const TKnown& Known, int Limit, const TSolveBound& Bound,
                 TSearchBase::TDeadline Deadline, TSolveResult& Result, std::int64_t RunNodes)
{
    TShipSearch Search(Def, Known, Limit, Bound, Deadline, Result, RunNodes);
    Search.Run();
    return Search.Paused();
}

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
        const bool Paused = Squares ? SearchSquares(Def, Known, Limit, Bound, Deadline, Result, RunNodes)
                                    : SearchShips(Def, Known, Limit, Bound, Deadline, Result, RunNodes);
        if (!Paused || Result.Undecided)
            return Result;
        if (Turn % 2 == 1)
            Share = std::min(Share, Bound.Nodes / 2) * 2;  // no more than the bound allows
    }
}

} // namespace solver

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

} // namespace skerrow
