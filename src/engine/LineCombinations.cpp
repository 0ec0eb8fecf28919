// Tier 3 (Hard), Line combinations: every way a line with a known total can take its remaining
// parts, without breaking a rule the line itself can see; a square that is ship in all of them is
// ship, one that is ship in none is water.
//
// What a way must respect, all read from the line and the lines beside it: no part diagonal to a
// ship part or in a crossing line that is already full; the shapes shown in the line (an end has
// its ship on one side and water on the other, a middle has ship on both sides or neither); a
// square with a part beside it across the line is part of a ship crossing the line, so it cannot
// also lie in a run along the line; and the runs the line closes off (two or more parts, or one
// part shut in across the line too) are ships, no more of each length than the fleet has left.
//
// The ways are the k-subsets of the candidate squares (Gosper's hack over their indices); the
// enumeration stops as soon as it can no longer decide anything. What a line allows depends only on
// the line, the lines beside it, which crossing lines are full and the ships left, so the outcome is
// remembered under those (Memo.h): the assumptions of tier 4 ask about the same lines again and again.
#include "engine/Memo.h"
#include "engine/Techniques.h"
#include "engine/Wording.h"

#include <algorithm>

namespace skerrow::logic {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

struct TLineRules {
    TMask Full = 0;
    TMask Ships = 0;       // parts already in the line
    TMask Candidates = 0;  // open squares that may take a part
    TMask Crossing = 0;    // squares with a part beside them across the line
    TMask ShutAcross = 0;  // squares with water or the edge on both sides across the line
    TMask Finished = 0;    // squares of the line's finished ships
    TMask NeedBefore = 0, NoBefore = 0, NeedAfter = 0, NoAfter = 0, Middle = 0;
    std::array<int, MaxShipLength + 1> Left{};
};

// The squares of line L with a part beside them across the line (Crossing), and those with water
// or the edge on both sides across it (ShutAcross).
void ReadAcross(const TBoard& B, int L, TMask& Crossing, TMask& ShutAcross)
{
    Crossing = 0;
    ShutAcross = B.Full(L);
    for (int d : {-1, 1}) {
        const int P = B.Parallel(L, d);
        if (P < 0)
            continue;
        Crossing |= B.ShipOf(P);
        ShutAcross &= B.WaterOf(P);
    }
}

// Full: the crossing lines that hold their totals already, as bits of line L's squares.
TLineRules RulesOf(const TBoard& B, int L, TMask Full)
{
    TLineRules R;
    R.Full = B.Full(L);
    R.Ships = B.ShipOf(L);
    ReadAcross(B, L, R.Crossing, R.ShutAcross);
    R.Candidates = static_cast<TMask>(B.Open(L) & ~Beside(R.Crossing, R.Full) & ~Full);
    // Finished ships of the line: runs closed at both ends (a single part also across the line).
    const TMask Sea = static_cast<TMask>(B.WaterOf(L) | static_cast<TMask>(~R.Full));
    for (TMask m = R.Ships; m;) {
        const int a = std::countr_zero(m);
        const int k = std::countr_one(static_cast<unsigned>(m >> a));
        const TMask Run = Span(a, k);
        m = static_cast<TMask>(m & ~Run);
        const bool Closed = (a == 0 || (Sea >> (a - 1) & 1u)) && (Sea >> (a + k) & 1u);
        if (Closed && (k >= 2 || (R.ShutAcross & Run)))
            R.Finished |= Run;
    }
    const TFacts& F = B.Facts();
    R.NoBefore = F.NoBefore[At(L)];
    R.NeedBefore = F.NeedBefore[At(L)];
    R.NoAfter = F.NoAfter[At(L)];
    R.NeedAfter = F.NeedAfter[At(L)];
    R.Middle = F.Middle[At(L)];
    for (int k = 1; k <= MaxShipLength; ++k)
        R.Left[At(k)] = B.FleetState().Remaining[At(k)];
    return R;
}

bool Allowed(const TLineRules& R, TMask Line)
{
    const TMask Next = static_cast<TMask>(Line >> 1), Prev = static_cast<TMask>(Line << 1);
    if ((R.NeedAfter & ~Next) || (R.NoAfter & Next) || (R.NeedBefore & ~Prev) || (R.NoBefore & Prev) ||
        (R.Middle & (Next ^ Prev)))
        return false;
    std::array<int, MaxShipLength + 1> Ships{};
    for (TMask m = Line; m;) {
        const int a = std::countr_zero(m);
        const int k = std::countr_one(static_cast<unsigned>(m >> a));
        const TMask Run = Span(a, k);
        m = static_cast<TMask>(m & ~Run);
        if (k >= 2 && (Run & R.Crossing))
            return false;
        const bool IsShip = k >= 2 || (R.ShutAcross & Run);
        if (!IsShip || (R.Finished & Run) == Run)
            continue;
        if (k > MaxShipLength || ++Ships[At(k)] > R.Left[At(k)])
            return false;
    }
    return true;
}

// The numbers of parts the allowed ways of a line can take, any number of them, with the square
// at position p a part (With) or not: bit s for s parts. For the words only: it tries every way.
std::uint32_t Sizes(int Len, const TLineRules& R, int p, bool With)
{
    std::array<int, MaxSide> Where{};
    int Choices = 0;
    for (int q = 0; q < Len; ++q)
        if (R.Candidates >> q & 1u)
            Where[At(Choices++)] = q;
    std::uint32_t Found = 0;
    for (unsigned x = 0; x < 1u << Choices; ++x) {
        TMask Parts = 0;
        for (unsigned y = x; y; y &= y - 1)
            Parts |= Bit(Where[At(std::countr_zero(y))]);
        if ((Parts >> p & 1u) != (With ? 1u : 0u) || !Allowed(R, static_cast<TMask>(R.Ships | Parts)))
            continue;
        Found |= std::uint32_t{1} << Count(Parts);
    }
    return Found;
}

// Gosper's hack: the next larger number with as many set bits.
unsigned NextSubset(unsigned x)
{
    const unsigned Low = x & (~x + 1u), Up = x + Low;
    return Up | (((x ^ Up) >> 2) / Low);
}

std::string SquaresDecidedText(const std::vector<TPlacement>& Squares, bool Ship)
{
    return Fill(Squares.size() == 1 ? (Ship ? Words("Reasoning", "%1 is ship") : Words("Reasoning", "%1 is water"))
                                    : (Ship ? Words("Reasoning", "%1 are ship") : Words("Reasoning", "%1 are water")),
                {SquaresText(Squares)});
}


// What every allowed way agrees on, computed.
TLineWays FindWays(const TBoard& B, int L, const TLineRules& R)
{
    TLineWays Result;
    const int Need = B.Total(L) - Count(R.Ships), Choices = Count(R.Candidates);
    if (Need < 0 || Need > Choices)
        return Result;
    std::array<int, MaxSide> Where{};
    for (int i = 0, p = 0; p < B.Len(L); ++p)
        if (R.Candidates >> p & 1u)
            Where[At(i++)] = p;
    Result.InAll = R.Candidates;
    const unsigned End = 1u << Choices;
    for (unsigned x = (1u << Need) - 1u; x < End; x = Need == 0 ? End : NextSubset(x)) {
        TMask Parts = 0;
        for (unsigned y = x; y; y &= y - 1)
            Parts |= Bit(Where[At(std::countr_zero(y))]);
        if (!Allowed(R, static_cast<TMask>(R.Ships | Parts)))
            continue;
        Result.Possible = true;
        Result.InAll &= Parts;
        Result.InAny |= Parts;
        if (!Result.InAll && Result.InAny == R.Candidates)
            break;  // no later way can change what is decided
    }
    return Result;
}

// Why every way makes a square ship (Ship) or none does: the numbers of parts the line could
// take otherwise, against the Need it still takes.
struct TSquareWhy {
    enum TKind : std::uint8_t { Short, NotJust, Fits, Over } Kind;
    int N;
    bool operator==(const TSquareWhy&) const = default;
};

TSquareWhy SquareWhy(const TBoard& B, int L, const TLineRules& R, int p, bool Ship, int Need)
{
    const std::uint32_t Can = Sizes(B.Len(L), R, p, !Ship);
    const int Most = Can ? 31 - std::countl_zero(Can) : -1, Least = Can ? std::countr_zero(Can) : -1;
    if (!Can)
        return {TSquareWhy::Fits, 0};
    if (Most < Need)
        return {TSquareWhy::Short, Most};
    if (!Ship && Least > Need)
        return {TSquareWhy::Over, Least};
    return {TSquareWhy::NotJust, Need};
}

// "without it the row could take only 2", "with a part on any of them the column would take at
// least 4, more than 3".
std::string WhyText(const TBoard& B, int L, bool Ship, const TSquareWhy& Why, bool Many, int Need)
{
    const std::string Line = B.IsRow(L) ? Words("Reasoning", "the row") : Words("Reasoning", "the column");
    const std::string With = Ship ? (Many ? Words("Reasoning", "without any one of them") : Words("Reasoning", "without it"))
                                  : (Many ? Words("Reasoning", "with a part on any of them") : Words("Reasoning", "with a part there"));
    switch (Why.Kind) {
    case TSquareWhy::Short:
        return Why.N == 0 ? Fill(Words("Reasoning", "%1 %2 could take none"), {With, Line})
                          : Fill(Words("Reasoning", "%1 %2 could take only %3"), {With, Line, std::to_string(Why.N)});
    case TSquareWhy::Over:
        return Fill(Words("Reasoning", "%1 %2 would take at least %3, more than %4"),
                    {With, Line, std::to_string(Why.N), std::to_string(Need)});
    case TSquareWhy::Fits:
        return Fill(Many ? Words("Reasoning", "a part on any of them fits no ship %1 allows")
                         : Words("Reasoning", "a part there fits no ship %1 allows"),
                    {Line});
    case TSquareWhy::NotJust:
        break;
    }
    return Fill(Words("Reasoning", "no way %1 takes just %2"), {With, std::to_string(Need)});
}

// "(4,9) is ship (without it ...) and (4,1) and (4,2) are water (with a part on any of them ...)":
// the squares a step decides, those alike in why told together.
std::string DecidedText(const TBoard& B, int L, const TLineRules& R, const TFinding& F, int Need)
{
    struct TGroup {
        bool Ship;
        TSquareWhy Why;
        std::vector<TPlacement> Squares;
    };
    std::vector<TGroup> Groups;
    for (const bool Ship : {true, false})
        for (const TPlacement& Square : SquaresOf(Ship ? F.Ship : F.Water, B.H())) {
            const int p = B.IsRow(L) ? Square.Col - 1 : Square.Row - 1;
            const TSquareWhy Why = SquareWhy(B, L, R, p, Ship, Need);
            auto It = std::find_if(Groups.begin(), Groups.end(), [&](const TGroup& G) { return G.Ship == Ship && G.Why == Why; });
            if (It == Groups.end())
                Groups.push_back({Ship, Why, {Square}});
            else
                It->Squares.push_back(Square);
        }
    std::vector<std::string> Items;
    for (const TGroup& G : Groups)
        Items.push_back(Fill(Words("Reasoning", "%1 (%2)"),
                             {SquaresDecidedText(G.Squares, G.Ship), WhyText(B, L, G.Ship, G.Why, G.Squares.size() > 1, Need)}));
    return ListText(Items);
}

// The ships left as one word, a byte for each length.
std::uint64_t LeftWord(const TBoard& B)
{
    std::uint64_t Left = 0;
    for (int k = 1; k <= MaxShipLength; ++k)
        Left = Left << 8 | static_cast<std::uint8_t>(B.FleetState().Remaining[At(k)]);
    return Left;
}

// What every allowed way agrees on, remembered when there are enough ways to be worth it (looking
// in the table costs about as much as trying a few dozen ways): more than two, so not none or all
// of the candidates, nor one of two. Left: LeftWord.
TLineWays WaysOf(const TBoard& B, int L, const TLineRules& R, std::uint64_t Left)
{
    const int Need = B.Total(L) - B.PartsIn(L), Choices = Count(R.Candidates);
    if (Need <= 0 || Need >= Choices || Choices <= 2)
        return FindWays(B, L, R);
    const std::uint64_t First = std::uint64_t{R.Ships} | std::uint64_t{B.WaterOf(L)} << 15 |
                                std::uint64_t{R.Crossing} << 30 | std::uint64_t{R.ShutAcross} << 45;
    const std::uint64_t Second = std::uint64_t{R.Candidates} | Left << 20;
    // The shapes shown in the line, its length and its total: the line itself is then no longer
    // needed, and a line of another solve with all of these alike has the same ways.
    const std::uint64_t Third = std::uint64_t{R.NoBefore} | std::uint64_t{R.NeedBefore} << 16 |
                                std::uint64_t{R.NoAfter} << 32 | std::uint64_t{R.NeedAfter} << 48;
    const std::uint64_t Fourth = std::uint64_t{R.Middle} | std::uint64_t{R.Full} << 16 |
                                 static_cast<std::uint64_t>(B.Total(L)) << 32;
    TLineMemo* Slot = nullptr;
    if (const TLineWays* Known = B.Memo().Line(First, Second, Third, Fourth, Slot))
        return *Known;
    const TLineWays Ways = FindWays(B, L, R);
    B.Memo().Remember(*Slot, First, Second, Third, Fourth, Ways);
    return Ways;
}

// The ways of line L: those seen last along it when nothing they depend on has changed since,
// else found and kept as the line's. Full and Left as for RulesOf and WaysOf.
TLineWays SeenWays(const TBoard& B, int L, TMask Full, std::uint64_t Left)
{
    TLineSeen Now;
    Now.Ships = B.ShipOf(L);
    Now.Water = B.WaterOf(L);
    ReadAcross(B, L, Now.Crossing, Now.ShutAcross);
    Now.FullOpen = static_cast<TMask>(Full & B.Open(L));
    Now.Left = Left;
    TLineSeen& Seen = B.Memo().Seen[At(L)];
    if (Seen == Now)
        return Seen.Ways;
    Now.Ways = WaysOf(B, L, RulesOf(B, L, Full), Left);
    Seen = Now;
    return Now.Ways;
}

} // namespace

bool LineCombinations(const TBoard& B, TOut& Out)
{
    // The lines that hold their totals already: the columns as bits of a row, the rows as bits of
    // a column.
    TMask FullColumns = 0, FullRows = 0;
    const std::uint64_t Left = LeftWord(B);
    for (int X = 0; X < B.Lines(); ++X)
        if (B.Total(X) != UnknownTotal && B.PartsIn(X) >= B.Total(X))
            (B.IsRow(X) ? FullRows : FullColumns) |= Bit(B.PosInCross(X));
    for (int L = 0; L < B.Lines(); ++L) {
        const TMask Open = B.Open(L);
        const int T = B.Total(L);
        if (T == UnknownTotal || !Open)
            continue;
        const TMask Full = B.IsRow(L) ? FullColumns : FullRows;
        const TLineWays Ways = SeenWays(B, L, Full, Left);
        if (!Ways.Possible)
            return Out.Fail({.Fault = TFault::NoWay, .Line = L});
        Out.ShipMask(L, Ways.InAll);
        Out.WaterMask(L, static_cast<TMask>(Open & ~Ways.InAny));
        if (Out.Close() && Out.Explaining()) {
            const TLineRules R = RulesOf(B, L, Full);
            const int Need = T - B.PartsIn(L);
            TFinding& F = Out.Finding();
            F.Lines = {L};
            if (!Out.Wording())
                return true;
            const std::string Found = FoundText(B, L, B.ShipOf(L));
            const char* Sentence =
                Found.empty() ? (Need == T ? WordsNoop("Reasoning", "In every way %1 can take its %2, %4.")
                                           : WordsNoop("Reasoning", "In every way %1 can take its %2 left, %4."))
                              : (Need == T ? WordsNoop("Reasoning", "In every way %1 can take its %2 (besides %3), %4.")
                                           : WordsNoop("Reasoning", "In every way %1 can take its %2 left (besides %3), %4."));
            F.Sentence = Fill(Words("Reasoning", Sentence), {LineName(B, L), PartsText(Need), Found, DecidedText(B, L, R, F, Need)});
            return true;
        }
    }
    return Out.Changed();
}

} // namespace skerrow::logic
