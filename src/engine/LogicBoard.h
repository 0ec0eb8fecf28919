// What a person knows of a puzzle while solving it by reasoning: each square undecided, water or
// ship, kept as bit masks per line (a row or column of up to 15 squares fits a 16-bit word), beside
// the puzzle's fixed facts (totals, fleet, the part shapes shown).
//
// Design note. Rows and columns are both "lines", numbered rows first (0..H-1) then columns
// (H..H+W-1); in a row's mask bit c is column c, in a column's mask bit r is row r. Every square is
// held twice, once in its row and once in its column, so that a technique reads any line in one
// word. Internally columns and rows count from 0; the steps shown to players count from 1.
//
// The board also keeps the first fault found in it (TWhy) and the state of the fleet (which ships
// are finished, which runs of parts are still open). Check() recomputes both. The solvers call it
// after every step, and before any technique above tier 1 runs, so every technique that reads
// FleetState() finds it current (tier 1 never reads it).
#pragma once

#include "model/PuzzleDef.h"

#include <array>
#include <bit>
#include <cstdint>

namespace skerrow::logic {

using TMask = std::uint16_t;

inline constexpr int MaxSide = MaxBoardSize;
inline constexpr int MaxLines = 2 * MaxSide;
// Two squares of one 2 x 2 block touch, so no fleet has more parts than two per block.
inline constexpr int MaxParts = 2 * ((MaxSide + 1) / 2) * ((MaxSide + 1) / 2);

// The parts of a line, from a table of bytes: the baseline x86-64 target has no popcount
// instruction, and the library call std::popcount falls back to costs more than the rest of most
// techniques.
inline constexpr std::array<std::uint8_t, 256> BitsInByte = [] {
    std::array<std::uint8_t, 256> Bits{};
    for (unsigned i = 1; i < 256; ++i)
        Bits[i] = static_cast<std::uint8_t>(Bits[i / 2] + (i & 1u));
    return Bits;
}();
inline int Count(TMask m) { return BitsInByte[m & 0xFFu] + BitsInByte[m >> 8]; }
inline TMask Bit(int p) { return static_cast<TMask>(1u << p); }
// Bits From..From+Len-1.
inline TMask Span(int From, int Len) { return static_cast<TMask>(((1u << Len) - 1u) << From); }
// The squares beside the set ones along the line (not the set ones themselves).
inline TMask Beside(TMask m, TMask Full) { return static_cast<TMask>(((m << 1) | (m >> 1)) & Full); }

// What the puzzle and the player's placed ships tell, fixed while a solve runs.
struct TFacts {
    int W = 0;
    int H = 0;
    std::array<int, MaxLines> Total{};               // per line; UnknownTotal where not told
    std::array<int, MaxShipLength + 1> FleetCount{};  // ships of each length
    int FleetSquares = 0;
    int LongestShip = 0;
    // The shape shown on a square ([row][column]): a part kind, or pkNone where none is known.
    std::array<std::array<TPartKind, MaxSide>, MaxSide> Kind{};
    // The squares with a known shape, in reading order, as column + MaxSide * row.
    std::array<std::uint8_t, MaxSide * MaxSide> Shaped{};
    int ShapedCount = 0;
    // Per line, the squares whose shape allows them to be the front (west or north end), a middle,
    // the last part of a ship lying along the line, or a one-square ship.
    std::array<TMask, MaxLines> AllowFront{}, AllowMiddle{}, AllowLast{}, AllowSingle{};
    // Per line, the squares whose shape says: no part just before it along the line, one there, no
    // part just after it, one there; and the middles (a part on both sides or on neither).
    std::array<TMask, MaxLines> NoBefore{}, NeedBefore{}, NoAfter{}, NeedAfter{}, Middle{};
    // Per line, the ship squares known from reasoning shown before and not on the board
    // (TKnownFrom::Found): only the words read them.
    std::array<TMask, MaxLines> Found{};

    explicit TFacts(const TPuzzleDef& Def);
    // Records the shape of a square (refining pkNone; the caller has checked it fits).
    void SetKind(int c, int r, TPartKind What);

private:
    void UpdateAllowed(int c, int r);
};

// A fault that shows the position cannot be completed, with where it was seen.
enum class TFault : std::uint8_t {
    None,
    Conflict,      // a square would be both ship and water (Col, Row)
    LineOver,      // Line holds more parts than its total
    LineShort,     // Line cannot reach its total
    Touching,      // parts at (Col, Row) and (Col2, Row2) touch at a corner
    Shape,         // the shape shown at (Col, Row) cannot be completed
    TooManyParts,  // more parts than the fleet has
    TooLong,       // a run of N parts from (Col, Row), longer than the longest ship
    TooManyShips,  // more finished ships of N squares than the fleet has
    NoShipLeft,    // no ship left can hold the parts from (Col, Row) (N of them)
    NoRoom,        // the ships of N squares left have too few places
    NoWay,         // Line cannot take its parts in any way
    FleetShort,    // every square is decided but ships of N squares are missing
};

struct TWhy {
    TFault Fault = TFault::None;
    int Line = -1;
    int Col = -1, Row = -1;
    int Col2 = -1, Row2 = -1;
    int N = 0;
};

// A run of parts that is not yet a finished ship: a lone part (orientation open) or a run of two
// or more along a row (Across) or column (Down), from its west or north square.
enum class TDir : std::uint8_t { Lone, Across, Down };
struct TPiece {
    std::int8_t Col = 0, Row = 0, Len = 0;
    TDir Dir = TDir::Lone;
};

struct TFleetState {
    std::array<int, MaxShipLength + 1> Finished{};   // finished ships of each length
    std::array<int, MaxShipLength + 1> Remaining{};  // the fleet's ships of each length not yet finished
    int LongestLeft = 0;                            // longest length with a ship remaining; 0 for none
    int PieceCount = 0;
    std::array<TPiece, MaxParts> Pieces;            // the open runs, in reading order of their first square
};

struct TMemo;

class TBoard {
public:
    // Memo is what the solve remembers between techniques (Memo.h); a board and the copies made of
    // it share one.
    TBoard(const TFacts& F, TMemo& Memo);

    const TFacts& Facts() const { return *F; }
    TMemo& Memo() const { return *SolveMemo; }
    int W() const { return F->W; }
    int H() const { return F->H; }
    int Lines() const { return F->W + F->H; }
    bool IsRow(int L) const { return L < F->H; }
    int RowLine(int r) const { return r; }
    int ColLine(int c) const { return F->H + c; }
    int Len(int L) const { return IsRow(L) ? F->W : F->H; }
    TMask Full(int L) const { return Span(0, Len(L)); }
    int Total(int L) const { return F->Total[static_cast<std::size_t>(L)]; }
    TMask ShipOf(int L) const { return Ship[static_cast<std::size_t>(L)]; }
    TMask WaterOf(int L) const { return Water[static_cast<std::size_t>(L)]; }
    TMask Open(int L) const { return static_cast<TMask>(Full(L) & ~(ShipOf(L) | WaterOf(L))); }
    // How many parts line L holds, and how many of its squares are undecided: Count of ShipOf(L)
    // and of Open(L), kept as the squares are decided.
    int PartsIn(int L) const { return LineParts[static_cast<std::size_t>(L)]; }
    int OpenIn(int L) const { return LineOpen[static_cast<std::size_t>(L)]; }
    // The square at position p of line L.
    int ColAt(int L, int p) const { return IsRow(L) ? p : L - F->H; }
    int RowAt(int L, int p) const { return IsRow(L) ? L : p; }
    // The line crossing L at position p, and L's position in it.
    int Cross(int L, int p) const { return IsRow(L) ? ColLine(p) : RowLine(p); }
    int PosInCross(int L) const { return IsRow(L) ? L : L - F->H; }
    // The line beside L in the same direction (d = -1 or +1), or -1 off the board.
    int Parallel(int L, int d) const
    {
        const int Next = L + d;
        if (IsRow(L))
            return Next >= 0 && Next < F->H ? Next : -1;
        return Next >= F->H && Next < Lines() ? Next : -1;
    }

    bool OnBoard(int c, int r) const { return c >= 0 && r >= 0 && c < F->W && r < F->H; }
    bool IsShip(int c, int r) const { return OnBoard(c, r) && (Ship[static_cast<std::size_t>(r)] >> c & 1u); }
    bool IsWater(int c, int r) const { return OnBoard(c, r) && (Water[static_cast<std::size_t>(r)] >> c & 1u); }
    bool IsOpen(int c, int r) const { return OnBoard(c, r) && !IsShip(c, r) && !IsWater(c, r); }
    bool WaterOrEdge(int c, int r) const { return !OnBoard(c, r) || IsWater(c, r); }
    TPartKind KindAt(int c, int r) const { return F->Kind[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }

    // Decide a square; deciding one the other way records a Conflict.
    void SetShip(int c, int r);
    void SetWater(int c, int r);
    void SetShipMask(int L, TMask m);
    void SetWaterMask(int L, TMask m);

    int Undecided() const { return OpenCount; }
    bool Solved() const { return !Broken() && Undecided() == 0; }
    bool Broken() const { return Fault.Fault != TFault::None; }
    const TWhy& Why() const { return Fault; }
    // Records the first fault only: it is the one a player is told about.
    void Break(const TWhy& Why);

    // Looks for faults and recomputes the fleet state.
    void Check();
    const TFleetState& FleetState() const { return Fleet; }

    // The part a ship square shows once its neighbours are known: a given or placed shape, else
    // what its decided neighbours make of it, else pkShipPart.
    TPartKind PartAt(int c, int r) const;

private:
    void Decided(int c, int r);  // an undecided square is decided
    void CheckLines();
    void CheckTouching();
    void CheckShapes();
    bool ShapeFits(int c, int r, TPartKind Kind) const;
    void AnalyseFleet();
    void AddRuns(int L);
    void AddLoneParts();

    const TFacts* F;
    TMemo* SolveMemo;
    std::array<TMask, MaxLines> Ship{};
    std::array<TMask, MaxLines> Water{};
    std::array<std::uint8_t, MaxLines> LineParts{}, LineOpen{};
    int OpenCount = 0;
    TWhy Fault{};
    TFleetState Fleet{};
};

// The line a run of two or more lies along, and where in it the run starts.
inline int PieceLine(const TBoard& B, const TPiece& P)
{
    return P.Dir == TDir::Down ? B.ColLine(P.Col) : B.RowLine(P.Row);
}
inline int PieceStart(const TPiece& P) { return P.Dir == TDir::Down ? P.Row : P.Col; }

// The stretch of line L without water around the squares a..a+k-1: [Lo, Hi].
struct TRoom {
    int Lo, Hi;
    int Size() const { return Hi - Lo + 1; }
};
inline TRoom RoomAround(const TBoard& B, int L, int a, int k)
{
    const TMask Sea = B.WaterOf(L);
    TRoom Room{a, a + k - 1};
    while (Room.Lo > 0 && !(Sea >> (Room.Lo - 1) & 1u))
        --Room.Lo;
    while (Room.Hi + 1 < B.Len(L) && !(Sea >> (Room.Hi + 1) & 1u))
        ++Room.Hi;
    return Room;
}

} // namespace skerrow::logic
