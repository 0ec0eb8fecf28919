// The knowledge board: deciding squares, and the checks that find a position that cannot be
// completed.
//
// Every check is a necessary condition of a solution (a line holds exactly its total, parts never
// touch at a corner, a shown shape is completed as shown, the fleet is neither exceeded nor left
// short), so a fault found here proves the position wrong; the solvers' soundness rests on that.
#include "engine/LogicBoard.h"

namespace skerrow::logic {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

} // namespace

TFacts::TFacts(const TPuzzleDef& Def) : W(Def.Width()), H(Def.Height())
{
    for (int r = 0; r < H; ++r)
        Total[At(r)] = Def.RowTotals()[At(r)];
    for (int c = 0; c < W; ++c)
        Total[At(H + c)] = Def.ColTotals()[At(c)];
    for (int Length : Def.Fleet()) {
        ++FleetCount[At(Length)];
        FleetSquares += Length;
        LongestShip = std::max(LongestShip, Length);
    }
    for (auto& Row : Kind)
        Row.fill(pkNone);
    // With no shape known yet, every square may take any role, so the four Allow masks start full.
    // The other shape masks start empty, and UpdateAllowed adjusts both kinds as shapes arrive.
    for (int L = 0; L < W + H; ++L) {
        const TMask Full = Span(0, L < H ? W : H);
        AllowFront[At(L)] = AllowMiddle[At(L)] = AllowLast[At(L)] = AllowSingle[At(L)] = Full;
    }
}

// Expects a square on the board. One that already has a shape is in Shaped already, so only its
// kind and masks change and the list never holds it twice.
void TFacts::SetKind(int c, int r, TPartKind What)
{
    TPartKind& Here = Kind[At(r)][At(c)];
    if (Here == pkNone) {
        const int Square = c + MaxSide * r;
        // An insertion step keeps Shaped in reading order: adding 25 to 3, 20, 40 moves 40 up one
        // place and puts 25 at index 2. CheckShapes relies on this order to report the first bad
        // shape.
        int i = ShapedCount++;
        for (; i > 0 && Shaped[At(i - 1)] > Square; --i)
            Shaped[At(i)] = Shaped[At(i - 1)];
        Shaped[At(i)] = static_cast<std::uint8_t>(Square);
    }
    Here = What;
    UpdateAllowed(c, r);
}

// Each bit is written as set or cleared, never just added, so a second call for the same square
// replaces what the earlier shape left behind.
void TFacts::UpdateAllowed(int c, int r)
{
    const TPartKind K = Kind[At(r)][At(c)];
    auto Put = [](TMask& Mask, int p, bool Allowed) {
        Mask = static_cast<TMask>(Allowed ? Mask | Bit(p) : Mask & ~Bit(p));
    };
    // A known shape keeps only the roles it fits. pkHFront stays a front in its row and loses all
    // four roles in its column; pkMiddle stays a middle in both, since its ship's direction is not
    // told.
    const bool Free = K == pkNone;
    Put(AllowFront[At(r)], c, Free || K == pkHFront);
    Put(AllowMiddle[At(r)], c, Free || K == pkMiddle);
    Put(AllowLast[At(r)], c, Free || K == pkHLast);
    Put(AllowSingle[At(r)], c, Free || K == pkSingle);
    Put(AllowFront[At(H + c)], r, Free || K == pkVFront);
    Put(AllowMiddle[At(H + c)], r, Free || K == pkMiddle);
    Put(AllowLast[At(H + c)], r, Free || K == pkVLast);
    Put(AllowSingle[At(H + c)], r, Free || K == pkSingle);
    // What the shape says about the squares before and after it along its row and its column.
    const bool Shown = !Free && K != pkShipPart;
    Put(Middle[At(r)], c, K == pkMiddle);
    Put(Middle[At(H + c)], r, K == pkMiddle);
    for (const bool Row : {true, false}) {
        const std::size_t L = At(Row ? r : H + c);
        const int p = Row ? c : r;
        const TPartKind Front = Row ? pkHFront : pkVFront, Last = Row ? pkHLast : pkVLast;
        // Single here means alone along this line, which also covers the ends of a ship lying the
        // other way. For pkVFront the row gets NoBefore and NoAfter, while the column gets
        // NoBefore and NeedAfter.
        const bool Single = K == pkSingle || (K == (Row ? pkVFront : pkHFront)) || (K == (Row ? pkVLast : pkHLast));
        Put(NoBefore[L], p, Shown && (K == Front || Single));
        Put(NeedAfter[L], p, K == Front);
        Put(NeedBefore[L], p, K == Last);
        Put(NoAfter[L], p, Shown && (K == Last || Single));
    }
}

// The board keeps pointers to Facts and Memo, so both must outlive it and every copy made of it.
TBoard::TBoard(const TFacts& Facts, TMemo& Memo) : F(&Facts), SolveMemo(&Memo), OpenCount(Facts.W * Facts.H)
{
    for (int L = 0; L < Lines(); ++L)
        LineOpen[At(L)] = static_cast<std::uint8_t>(Len(L));
}

// Call this only for a square that was undecided, before its ship or water bit is set; a second
// call would make the open counts too low.
void TBoard::Decided(int c, int r)
{
    --OpenCount;
    --LineOpen[At(r)];
    --LineOpen[At(F->H + c)];
}

void TBoard::SetShip(int c, int r)
{
    if (IsShip(c, r))
        return;
    // On a conflict the square was already counted as decided, so the open counts stay as they
    // are. The ship bit and part counts still go in, which keeps PartsIn equal to the count of
    // ShipOf.
    if (IsWater(c, r))
        Break({.Fault = TFault::Conflict, .Col = c, .Row = r});
    else
        Decided(c, r);
    Ship[At(r)] |= Bit(c);
    Ship[At(F->H + c)] |= Bit(r);
    ++LineParts[At(r)];
    ++LineParts[At(F->H + c)];
}

void TBoard::SetWater(int c, int r)
{
    if (IsWater(c, r))
        return;
    if (IsShip(c, r))
        Break({.Fault = TFault::Conflict, .Col = c, .Row = r});
    else
        Decided(c, r);
    Water[At(r)] |= Bit(c);
    Water[At(F->H + c)] |= Bit(r);
}

void TBoard::SetShipMask(int L, TMask m)
{
    // Squares already ship are dropped first, then m & (m - 1) clears the lowest bit each round.
    // Mask 1101 with position 2 already ship leaves 1001, so positions 0 and 3 are set.
    for (m &= static_cast<TMask>(~ShipOf(L)); m; m &= static_cast<TMask>(m - 1)) {
        const int p = std::countr_zero(m);
        SetShip(ColAt(L, p), RowAt(L, p));
    }
}

void TBoard::SetWaterMask(int L, TMask m)
{
    for (m &= static_cast<TMask>(~WaterOf(L)); m; m &= static_cast<TMask>(m - 1)) {
        const int p = std::countr_zero(m);
        SetWater(ColAt(L, p), RowAt(L, p));
    }
}

void TBoard::Break(const TWhy& Why)
{
    if (!Broken())
        Fault = Why;
}

// Break keeps the first fault, so the order of the checks decides which one is reported. The fleet
// comes last because Pieces has room for MaxParts only while no parts touch at a corner. On a
// broken board the fleet state may be stale or partial.
void TBoard::Check()
{
    CheckLines();
    CheckTouching();
    CheckShapes();
    if (!Broken())
        AnalyseFleet();
}

void TBoard::CheckLines()
{
    int AllParts = 0;
    for (int L = 0; L < Lines(); ++L) {
        const int Ships = PartsIn(L);
        // Only rows are added up, because each part is also counted in its column.
        if (IsRow(L))
            AllParts += Ships;
        const int T = Total(L);
        if (T == UnknownTotal)
            continue;
        // With a total of 4, two parts and one open square reach only 3, so the line is short.
        if (Ships > T)
            Break({.Fault = TFault::LineOver, .Line = L, .N = T});
        else if (Ships + OpenIn(L) < T)
            Break({.Fault = TFault::LineShort, .Line = L, .N = T});
    }
    if (AllParts > F->FleetSquares)
        Break({.Fault = TFault::TooManyParts, .N = F->FleetSquares});
}

void TBoard::CheckTouching()
{
    for (int r = 0; r + 1 < F->H; ++r) {
        const TMask Here = ShipOf(r);
        // Shifting the next row's parts one place each way and keeping those under this row's
        // parts finds diagonal contact. Parts at column 2 here and column 3 below meet at bit 2.
        // Looking downward is enough, as every touching pair has an upper square.
        const TMask Corner = static_cast<TMask>(Here & Beside(ShipOf(r + 1), Full(r)));
        if (!Corner)
            continue;
        const int c = std::countr_zero(Corner);
        const int c2 = IsShip(c - 1, r + 1) ? c - 1 : c + 1;
        Break({.Fault = TFault::Touching, .Col = c, .Row = r, .Col2 = c2, .Row2 = r + 1});
        return;
    }
}

// Whether the shape Kind at (c, r) can still be completed: its ship continues where the shape says,
// and nowhere else.
bool TBoard::ShapeFits(int c, int r, TPartKind Kind) const
{
    // An undecided neighbour is neither ship nor shut, so it never rules a shape out. The edge
    // counts as shut.
    const bool WShip = IsShip(c - 1, r), EShip = IsShip(c + 1, r);
    const bool NShip = IsShip(c, r - 1), SShip = IsShip(c, r + 1);
    const bool WShut = WaterOrEdge(c - 1, r), EShut = WaterOrEdge(c + 1, r);
    const bool NShut = WaterOrEdge(c, r - 1), SShut = WaterOrEdge(c, r + 1);
    const bool NoneAcross = !WShip && !EShip, NoneDown = !NShip && !SShip;
    switch (Kind) {
    case pkSingle: return NoneAcross && NoneDown;
    case pkHFront: return !WShip && !EShut && NoneDown;
    case pkHLast: return !EShip && !WShut && NoneDown;
    case pkVFront: return !NShip && !SShut && NoneAcross;
    case pkVLast: return !SShip && !NShut && NoneAcross;
    case pkMiddle: return (!WShut && !EShut && NoneDown) || (!NShut && !SShut && NoneAcross);
    default: return true;
    }
}

void TBoard::CheckShapes()
{
    for (int i = 0; i < F->ShapedCount && !Broken(); ++i) {
        const int c = F->Shaped[At(i)] % MaxSide, r = F->Shaped[At(i)] / MaxSide;
        if (!ShapeFits(c, r, KindAt(c, r)))
            Break({.Fault = TFault::Shape, .Col = c, .Row = r});
    }
}

// Runs of two or more along line L: finished when both ends are water or the edge.
void TBoard::AddRuns(int L)
{
    const TMask Sea = WaterOf(L);
    const int n = Len(L);
    for (TMask m = ShipOf(L); m;) {
        // Each round takes the lowest run: from 110110 it reads a = 1, k = 2, clears it, then
        // finds a = 4, k = 2.
        const int a = std::countr_zero(m);
        const int k = std::countr_one(static_cast<unsigned>(m >> a));
        m = static_cast<TMask>(m & ~Span(a, k));
        // A single part in this line may belong to a run in the crossing line, so AddLoneParts
        // deals with the truly lone ones.
        if (k < 2)
            continue;
        const int c = ColAt(L, a), r = RowAt(L, a);
        // This also keeps k within the Finished array, which is indexed by ship length.
        if (k > F->LongestShip) {
            Break({.Fault = TFault::TooLong, .Col = c, .Row = r, .N = k});
            return;
        }
        const bool Closed = (a == 0 || (Sea >> (a - 1) & 1u)) && (a + k == n || (Sea >> (a + k) & 1u));
        if (Closed)
            ++Fleet.Finished[At(k)];
        else
            Fleet.Pieces[At(Fleet.PieceCount++)] = {static_cast<std::int8_t>(c), static_cast<std::int8_t>(r),
                                                    static_cast<std::int8_t>(k), IsRow(L) ? TDir::Across : TDir::Down};
    }
}

void TBoard::AddLoneParts()
{
    for (int r = 0; r < F->H; ++r) {
        const TMask Here = ShipOf(r), Full = TBoard::Full(r);
        const TMask Above = r > 0 ? ShipOf(r - 1) : TMask{0}, Below = r + 1 < F->H ? ShipOf(r + 1) : TMask{0};
        const TMask Lone = static_cast<TMask>(Here & ~Beside(Here, Full) & ~Above & ~Below);
        if (!Lone)
            continue;
        // Shut in on a side: water there, or the edge.
        const TMask Sea = static_cast<TMask>(WaterOf(r) | static_cast<TMask>(~Full));
        // A lone part is a finished ship only when all four sides are shut. Sea has the bits past
        // the edge set, so on a board 6 wide a part at column 5 finds bit 6 set and its east side
        // shut; the added 1 does the same for the west edge.
        const TMask Sides = static_cast<TMask>(((Sea << 1) | 1u) & (Sea >> 1) &
                                               (r > 0 ? WaterOf(r - 1) : Full) & (r + 1 < F->H ? WaterOf(r + 1) : Full));
        Fleet.Finished[1] += Count(static_cast<TMask>(Lone & Sides));
        for (TMask Open = static_cast<TMask>(Lone & ~Sides); Open; Open &= static_cast<TMask>(Open - 1))
            Fleet.Pieces[At(Fleet.PieceCount++)] = {static_cast<std::int8_t>(std::countr_zero(Open)),
                                                    static_cast<std::int8_t>(r), 1, TDir::Lone};
    }
}

void TBoard::AnalyseFleet()
{
    Fleet.Finished.fill(0);
    Fleet.PieceCount = 0;
    for (int L = 0; L < Lines() && !Broken(); ++L)
        AddRuns(L);
    if (Broken())
        return;
    AddLoneParts();
    Fleet.LongestLeft = 0;
    // Lengths go upward, so the last one with ships remaining becomes LongestLeft.
    for (int k = 1; k <= MaxShipLength; ++k) {
        Fleet.Remaining[At(k)] = F->FleetCount[At(k)] - Fleet.Finished[At(k)];
        if (Fleet.Remaining[At(k)] < 0)
            Break({.Fault = TFault::TooManyShips, .N = k});
        else if (Fleet.Remaining[At(k)] > 0)
            Fleet.LongestLeft = k;
    }
    for (int i = 0; i < Fleet.PieceCount; ++i) {
        const TPiece& P = Fleet.Pieces[At(i)];
        // An open run can only grow, so a run of 3 has no home when the longest ship left is 2.
        // Equal length passes, since water at its ends can still finish it.
        if (P.Len > Fleet.LongestLeft)
            Break({.Fault = TFault::NoShipLeft, .Col = P.Col, .Row = P.Row, .N = P.Len});
    }
    // Missing ships are a fault only once no square is open, because until then they might still
    // be placed.
    if (Undecided() == 0)
        for (int k = 1; k <= MaxShipLength; ++k)
            if (Fleet.Remaining[At(k)] > 0)
                Break({.Fault = TFault::FleetShort, .N = k});
}

// Does not check that the square is a ship; the caller must know that.
TPartKind TBoard::PartAt(int c, int r) const
{
    const TPartKind Shown = KindAt(c, r);
    if (Shown != pkNone && Shown != pkShipPart && Shown != pkMiddle)
        return Shown;
    const bool WShip = IsShip(c - 1, r), EShip = IsShip(c + 1, r);
    const bool NShip = IsShip(c, r - 1), SShip = IsShip(c, r + 1);
    const bool WShut = WaterOrEdge(c - 1, r), EShut = WaterOrEdge(c + 1, r);
    const bool NShut = WaterOrEdge(c, r - 1), SShut = WaterOrEdge(c, r + 1);
    if (WShip && EShip) return pkMiddle;
    if (NShip && SShip) return pkMiddle;
    if (Shown == pkMiddle) return pkMiddle;
    // An end needs a part on one side and a shut square opposite. With a part to the east and the
    // west still undecided, the answer stays pkShipPart, as the ship may yet grow west.
    if (WShut && EShip) return pkHFront;
    if (WShip && EShut) return pkHLast;
    if (NShut && SShip) return pkVFront;
    if (NShip && SShut) return pkVLast;
    if (WShut && EShut && NShut && SShut) return pkSingle;
    return pkShipPart;
}

} // namespace skerrow::logic
