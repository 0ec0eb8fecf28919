// The board as the exact solver sees it: the squares known to be water or taken by a placed ship,
// the squares known to be ship that no placed ship covers yet, and the ship squares each line still
// takes; with the line rules that tighten it after every placement.
//
// Design note. Every square is kept twice, in a word per row (a bit per column) and in a word per
// column (a bit per row). A ship in either direction, its halo and the lines it counts against are
// then a few word operations in one view, and a line's open squares are one count in either. Each
// view has a margin line before and after the board, so a halo may spill off the board without a
// test; within a line, halo bits off the board are either shifted out or land on bits that no
// line's squares include. A line whose total is unknown starts at a count no fleet can use up: the
// placement test needs no case for it, and the line rules leave it alone.
#pragma once

#include "engine/SolveResult.h"
#include "model/PuzzleDef.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace skerrow::solver {

using TBits = std::uint16_t;  // the squares of one line, bit s for square s (from 0)

// View 0 reads the board by rows (a ship in it runs east), view 1 by columns (it runs south).
inline constexpr int Views = 2;
inline constexpr int LineSlots = MaxBoardSize + 2;  // the lines of a view with their two margins
inline constexpr std::int8_t UnknownCount = 64;

// Squares From .. From + Count - 1 of a line; From may be -1, the square before the first.
constexpr TBits Span(int From, int Count)
{
    return static_cast<TBits>((((1u << Count) - 1) << (From + 1)) >> 1);
}

// The squares in a line's word, by table: the processors the program is built for need not have
// a population count instruction, and the library call that stands in for it costs more.
inline constexpr auto ByteSquares = [] {
    std::array<std::uint8_t, 256> Table{};
    for (int b = 1; b < 256; ++b)
        Table[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(Table[static_cast<std::size_t>(b >> 1)] + (b & 1));
    return Table;
}();
constexpr int SquaresIn(TBits Bits) { return ByteSquares[Bits & 0xff] + ByteSquares[Bits >> 8]; }

// A set of lines of each view, bit l for line l: the lines the line rules must look at again.
struct TLines {
    std::uint32_t Of[Views]{};
};

// Where a ship lies: in view View, line Line, squares Start .. Start + Length - 1 (all from 0).
struct TSpot {
    std::uint8_t View;
    std::uint8_t Line;
    std::uint8_t Start;
    std::uint8_t Length;
};

// What the search knows; copied at each placement, so it stays small and flat.
struct TBoard {
    TBits Taken[Views][LineSlots]{};  // water, or a square of a placed ship; by [view][line + 1]
    TBits Need[Views][LineSlots]{};   // ship, and no placed ship covers it yet
    std::int8_t Count[Views][MaxBoardSize]{};  // ship squares the line still takes
    std::int8_t Left[MaxShipLength + 1]{};     // ships of each length not placed yet
    std::int8_t Ships = 0;                     // all of them
    std::int16_t Squares = 0;                  // and their squares
};

// What does not change while solving one puzzle.
struct TShape {
    int Lines[Views]{};            // lines per view: the rows, the columns
    TBits Squares[Views]{};        // the board's squares of one line of the view
    std::uint32_t Known[Views]{};  // bit l: the total of line l is known
    bool Unknown = false;          // some total is not
    std::vector<std::pair<int, int>> Middles;  // the squares given as middles, (col, row) from 0
};

// What is known of some squares besides the givens: the same kinds, a square off the board not
// allowed. Squares may repeat a given or each other; what contradicts itself has no solution.
using TKnown = std::vector<TPlacement>;

// Whether a ship can go at Spot now: its squares open, no square it turns to water known to be
// ship, and its own line able to take it. The lines it crosses need no test: the line rules have
// already closed every line with nothing left to take.
inline bool Fits(const TBoard& B, const TSpot& Spot)
{
    const int v = Spot.View, l = Spot.Line + 1, s = Spot.Start, n = Spot.Length;
    const TBits Ship = Span(s, n), Halo = Span(s - 1, n + 2);
    return !(B.Taken[v][l] & Ship) && !(B.Need[v][l] & Halo & ~Ship) &&
           !((B.Need[v][l - 1] | B.Need[v][l + 1]) & Halo) && B.Count[v][l - 1] >= n;
}

// Whether every square of Spot is known to be ship.
inline bool AllNeeded(const TBoard& B, const TSpot& Spot)
{
    const TBits Ship = Span(Spot.Start, Spot.Length);
    return (B.Need[Spot.View][Spot.Line + 1] & Ship) == Ship;
}

// Puts a ship at Spot (which Fits): its squares and halo taken, its squares covered, the counts of
// its line and of the lines it crosses reduced. Returns the lines it changed.
inline TLines Place(TBoard& B, const TSpot& Spot)
{
    const int v = Spot.View, w = 1 - v, l = Spot.Line, s = Spot.Start, n = Spot.Length;
    const TBits Ship = Span(s, n), Halo = Span(s - 1, n + 2);
    B.Taken[v][l] |= Halo;
    B.Taken[v][l + 1] |= Halo;
    B.Taken[v][l + 2] |= Halo;
    B.Need[v][l + 1] &= static_cast<TBits>(~Ship);
    B.Count[v][l] = static_cast<std::int8_t>(B.Count[v][l] - n);
    --B.Left[n];
    --B.Ships;
    B.Squares = static_cast<std::int16_t>(B.Squares - n);
    const TBits Across = Span(l - 1, 3), Covered = static_cast<TBits>(~Span(l, 1));
    for (int k = s - 1; k <= s + n; ++k)
        B.Taken[w][k + 1] |= Across;
    for (int k = s; k < s + n; ++k) {
        B.Need[w][k + 1] &= Covered;
        --B.Count[w][k];
    }
    TLines Changed;
    Changed.Of[v] = Across;
    Changed.Of[w] = Halo;
    return Changed;
}

// The board of Def before any ship is placed, with what its givens, Known and totals say at once;
// and its shape. nullopt when they contradict each other (no solution).
std::optional<TBoard> StartBoard(const TPuzzleDef& Def, const TKnown& Known, TShape& Shape);

// Applies the line rules until none changes anything: a line whose open squares just meet what it
// still takes is all ship, a line whose known ship squares meet it has water on the rest, and the
// diagonal neighbours of a ship square are water; the same two rules for the lines of a direction
// whose totals are unknown, taken together: they hold what the ships left bring and the known
// lines do not take; and the rule of a given middle no ship covers yet: water or the edge on one
// side turns it the other way. Lines outside Changed are taken to be settled already. Longest is
// the longest ship left. False when a line cannot be completed (the ships left cannot bring what
// it still takes into its runs of open squares), when squares found to be ship join a run longer
// than Longest, or when a middle is left that no ship can cover.
bool Settle(TBoard& B, const TShape& Shape, TLines Changed, int Longest);

// Decides the open square (Col, Row) (from 0), not known to be ship, as ship or as water, and
// settles the board as Settle does. False when that breaks a rule.
bool Decide(TBoard& B, const TShape& Shape, int Col, int Row, bool Ship, int Longest);

// False when some run of known ship squares is longer than Longest (0: when any is left).
bool RunsFit(const TBoard& B, const TShape& Shape, int Longest);

// False when the ships left cannot all find room: two ships never share a 2 x 2 block of squares,
// and a ship of n squares reaches into at least (n + 1) / 2 blocks of any tiling of the board by
// such blocks, so every tiling needs that many blocks with an open square. (Where every total is
// known, the line rules leave this test little to find.)
bool Packs(const TBoard& B, const TShape& Shape);

// Which search Solve runs (Solver.cpp): both in turn, as Solve does, or one of them alone (to test
// each on its own).
enum class TStrategy { Both, Ships, Squares };
TSolveResult SolveBy(TStrategy Strategy, const TPuzzleDef& Def, const TKnown& Known, int Limit, const TSolveBound& Bound);

// The longest ship left, 0 when all are placed.
inline int LongestLeft(const TBoard& B)
{
    for (int n = MaxShipLength; n > 0; --n)
        if (B.Left[n] > 0)
            return n;
    return 0;
}

// The squares that may hold each part of a ship in each view, as far as the givens tell: a square
// given as one part may hold only that part, in the view(s) it belongs to. [part][view][line + 1].
enum TRoomPart { rpFront, rpMiddle, rpLast, rpSingle, RoomParts };
struct TRoom {
    TBits For[RoomParts][Views][LineSlots]{};
};
TRoom PartRoom(const TPuzzleDef& Def, const TKnown& Known);

// The places a ship of one length may take, in a fixed order.
inline constexpr int MaxSpots = Views * MaxBoardSize * MaxBoardSize;
struct TSpotList {
    int Size = 0;
    TSpot At[MaxSpots];
};

// Every place a ship of Length squares may take on B, as far as the givens and B tell.
void FindSpots(const TRoom& Room, const TShape& Shape, const TBoard& B, int Length, TSpotList& Spots);

} // namespace skerrow::solver
