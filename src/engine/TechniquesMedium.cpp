// Tier 2 (Medium): shape and fleet reasoning.
//   Middle's direction          a middle part with water or the edge beside it runs the other way;
//                               one with a ship part beside it runs that way;
//   Longer than any ship        a square that would make a ship longer than the longest one left
//                               (joining two runs, or lengthening one) is water;
//   Ship cannot grow            a run with no room for any longer ship that is left is finished:
//                               its open ends are water (a lone part becomes a one-square ship);
//   Ship must grow              a run that cannot be finished as it is (no ship of its length is
//                               left, or its shapes say so) and can grow at one end only grows there;
//   One-square ships all found  when they are, a square closed in on all four sides is water.
// All of them read the fleet state: which ships are finished (runs closed at both ends), which are
// left, and the open runs of parts.
#include "engine/Techniques.h"
#include "engine/Wording.h"

namespace skerrow::logic {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// The side (dc, dr) points to: 0 west, 1 east, 2 north, 3 south.
int SideOf(int dc, int dr)
{
    if (dc < 0) return 0;
    if (dc > 0) return 1;
    return dr < 0 ? 2 : 3;
}

// "west" where a ship can grow only there.
std::string GrowthText(int dc, int dr)
{
    static constexpr const char* Toward[4] = {WordsNoop("Reasoning", "west"), WordsNoop("Reasoning", "east"),
                                              WordsNoop("Reasoning", "north"), WordsNoop("Reasoning", "south")};
    return Words("Reasoning", Toward[SideOf(dc, dr)]);
}

std::string RunText(const TBoard& B, int L, int a, int k)
{
    const TPiece P{static_cast<std::int8_t>(B.ColAt(L, a)), static_cast<std::int8_t>(B.RowAt(L, a)),
                   static_cast<std::int8_t>(k), B.IsRow(L) ? TDir::Across : TDir::Down};
    return PieceText(P);
}

// Whether a ship of some length in (k, Upper] is left.
bool LongerLeft(const TFleetState& Fleet, int k, int Upper)
{
    for (int Length = k + 1; Length <= std::min(Upper, MaxShipLength); ++Length)
        if (Fleet.Remaining[At(Length)] > 0)
            return true;
    return false;
}

std::string LengthsText(int From, int To)
{
    return From == To ? Fill(Words("Reasoning", "no %1 is"), {ShipText(From)})
                      : Fill(Words("Reasoning", "no ship of %1 to %2 squares is"), {std::to_string(From), std::to_string(To)});
}

constexpr int Sides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

} // namespace

bool MiddleDirection(const TBoard& B, TOut& Out)
{
    const TFacts& Facts = B.Facts();
    for (int i = 0; i < Facts.ShapedCount; ++i) {
        const int c = Facts.Shaped[At(i)] % MaxSide, r = Facts.Shaped[At(i)] / MaxSide;
        if (B.KindAt(c, r) != pkMiddle)
            continue;
        const bool WShut = B.WaterOrEdge(c - 1, r), EShut = B.WaterOrEdge(c + 1, r);
        const bool NShut = B.WaterOrEdge(c, r - 1), SShut = B.WaterOrEdge(c, r + 1);
        const bool WShip = B.IsShip(c - 1, r), EShip = B.IsShip(c + 1, r);
        const bool NShip = B.IsShip(c, r - 1), SShip = B.IsShip(c, r + 1);
        const bool AcrossOk = !WShut && !EShut && !NShip && !SShip;
        const bool DownOk = !NShut && !SShut && !WShip && !EShip;
        if (AcrossOk == DownOk)
            continue;
        for (const auto& d : Sides) {
            const bool Along = AcrossOk ? d[1] == 0 : d[0] == 0;
            if (!B.OnBoard(c + d[0], r + d[1]))
                continue;
            if (Along)
                Out.Ship(c + d[0], r + d[1]);
            else
                Out.Water(c + d[0], r + d[1]);
        }
        if (Out.Close() && Out.Explaining()) {
            TFinding& F = Out.Finding();
            F.Reasons = {{c + 1, r + 1, pkNone}};
            if (!Out.Wording())
                return true;
            // The side that rules out the other direction.
            // What lies beside it: a ship part, water or the edge; to its west, east, north or south.
            static constexpr const char* BesideTexts[3][4] = {
                {WordsNoop("Reasoning", "a ship part to its west"), WordsNoop("Reasoning", "a ship part to its east"),
                 WordsNoop("Reasoning", "a ship part to its north"), WordsNoop("Reasoning", "a ship part to its south")},
                {WordsNoop("Reasoning", "water to its west"), WordsNoop("Reasoning", "water to its east"),
                 WordsNoop("Reasoning", "water to its north"), WordsNoop("Reasoning", "water to its south")},
                {WordsNoop("Reasoning", "the edge to its west"), WordsNoop("Reasoning", "the edge to its east"),
                 WordsNoop("Reasoning", "the edge to its north"), WordsNoop("Reasoning", "the edge to its south")}};
            const char* Beside = nullptr;
            for (const auto& d : Sides) {
                const int nc = c + d[0], nr = r + d[1];
                const bool Across = d[1] == 0;
                if (Across == AcrossOk && B.IsShip(nc, nr))
                    Beside = BesideTexts[0][SideOf(d[0], d[1])];
                else if (Across != AcrossOk && B.WaterOrEdge(nc, nr) && !Beside)
                    Beside = BesideTexts[B.OnBoard(nc, nr) ? 1 : 2][SideOf(d[0], d[1])];
            }
            F.Sentence = Fill(AcrossOk ? Words("Reasoning", "The middle part at %1 has %2, so its ship runs east-west through it.")
                                       : Words("Reasoning", "The middle part at %1 has %2, so its ship runs north-south through it."),
                              {SquareText(c, r), Beside ? Words("Reasoning", Beside) : std::string()});
            return true;
        }
    }
    return Out.Changed();
}

bool LongerThanAnyShip(const TBoard& B, TOut& Out)
{
    const int Longest = B.FleetState().LongestLeft;
    if (Longest == 0) {
        for (int r = 0; r < B.H(); ++r)
            Out.WaterMask(r, B.Open(r));
        if (Out.Close() && Out.Wording())
            Out.Finding().Sentence = Words("Reasoning", "Every ship of the fleet is found, so the undecided squares are water.");
        return Out.Changed();
    }
    for (int L = 0; L < B.Lines(); ++L) {
        const TMask Ships = B.ShipOf(L);
        if (!Ships)
            continue;
        // The squares with at least a parts just before them (Left[a]) and at least b just after
        // (Right[b]): a part on one with a + b = Longest would make a run of Longest + 1.
        std::array<TMask, MaxShipLength + 1> Left{}, Right{};
        Left[0] = Right[0] = B.Full(L);
        for (int j = 1; j <= Longest; ++j) {
            Left[At(j)] = static_cast<TMask>(Left[At(j - 1)] & (Ships << j));
            Right[At(j)] = static_cast<TMask>(Right[At(j - 1)] & (Ships >> j));
        }
        TMask TooLong = 0;
        for (int a = 0; a <= Longest; ++a)
            TooLong |= static_cast<TMask>(Left[At(a)] & Right[At(Longest - a)]);
        TooLong &= B.Open(L);
        if (!Out.Explaining()) {
            Out.WaterMask(L, TooLong);
            Out.Close();
            continue;
        }
        for (TMask m = TooLong; m; m &= static_cast<TMask>(m - 1)) {
            const int p = std::countr_zero(m);
            int Before = 0, After = 0;
            while (p - Before - 1 >= 0 && (Ships >> (p - Before - 1) & 1u))
                ++Before;
            while (p + After + 1 < B.Len(L) && (Ships >> (p + After + 1) & 1u))
                ++After;
            const int Length = Before + 1 + After;
            const int c = B.ColAt(L, p), r = B.RowAt(L, p);
            Out.Water(c, r);
            if (Out.Close()) {
                TFinding& F = Out.Finding();
                if (Before > 0)
                    F.Reasons = LineSquares(B, L, Span(p - Before, Before));
                if (After > 0)
                    for (const TPlacement& S : LineSquares(B, L, Span(p + 1, After)))
                        F.Reasons.push_back(S);
                if (!Out.Wording())
                    return true;
                const std::string Squares = std::to_string(Length);
                const std::string What =
                    Before > 0 && After > 0
                        ? Fill(Words("Reasoning", "join the ships at %1 and %2 into one of %3 squares"),
                               {RunText(B, L, p - Before, Before), RunText(B, L, p + 1, After), Squares})
                        : Fill(Words("Reasoning", "make the ship at %1 %2 squares long"),
                               {Before > 0 ? RunText(B, L, p - Before, Before) : RunText(B, L, p + 1, After), Squares});
                F.Sentence = Fill(Words("Reasoning", "A ship part at %1 would %2, longer than any ship left (%3), so it is water."),
                                  {SquareText(c, r), What, std::to_string(Longest)});
                return true;
            }
        }
    }
    return Out.Changed();
}

namespace {

bool CapRun(const TBoard& B, TOut& Out, const TPiece& P)
{
    const TFleetState& Fleet = B.FleetState();
    const int L = PieceLine(B, P), a = PieceStart(P), k = P.Len;
    const TRoom Room = RoomAround(B, L, a, k);
    if (LongerLeft(Fleet, k, Room.Size()))
        return false;
    for (int End : {a - 1, a + k})
        if (End >= 0 && End < B.Len(L) && B.IsOpen(B.ColAt(L, End), B.RowAt(L, End)))
            Out.Water(B.ColAt(L, End), B.RowAt(L, End));
    if (!Out.Close() || !Out.Explaining())
        return false;
    TFinding& F = Out.Finding();
    F.Reasons = LineSquares(B, L, Span(a, k));
    F.Lines = {L};
    if (!Out.Wording())
        return true;
    const int Upper = std::min(Room.Size(), B.Facts().LongestShip);
    F.Sentence = Fill(B.IsRow(L) ? Words("Reasoning", "The ship at %1 cannot grow: its row has room for %2 parts there, and %3 left, so it ends here.")
                                 : Words("Reasoning", "The ship at %1 cannot grow: its column has room for %2 parts there, and %3 left, so it ends here."),
                      {PieceText(P), std::to_string(Room.Size()), LengthsText(k + 1, Upper)});
    return true;
}

bool CapLonePart(const TBoard& B, TOut& Out, const TPiece& P)
{
    const TFleetState& Fleet = B.FleetState();
    const int Across = RoomAround(B, B.RowLine(P.Row), P.Col, 1).Size();
    const int Down = RoomAround(B, B.ColLine(P.Col), P.Row, 1).Size();
    if (LongerLeft(Fleet, 1, Across) || LongerLeft(Fleet, 1, Down))
        return false;
    for (const auto& d : Sides)
        if (B.IsOpen(P.Col + d[0], P.Row + d[1]))
            Out.Water(P.Col + d[0], P.Row + d[1]);
    if (!Out.Close() || !Out.Explaining())
        return false;
    TFinding& F = Out.Finding();
    F.Reasons = {{P.Col + 1, P.Row + 1, pkNone}};
    if (!Out.Wording())
        return true;
    const int Upper = std::min(std::max(Across, Down), B.Facts().LongestShip);
    F.Sentence = Fill(Words("Reasoning", "The ship part at %1 has room for %2 parts across and %3 down, and %4 left, so it "
                                         "is a one-square ship and the squares beside it are water."),
                      {SquareText(P.Col, P.Row), std::to_string(Across), std::to_string(Down), LengthsText(2, Upper)});
    return true;
}

} // namespace

bool ShipCannotGrow(const TBoard& B, TOut& Out)
{
    const TFleetState& Fleet = B.FleetState();
    for (int i = 0; i < Fleet.PieceCount; ++i) {
        const TPiece& P = Fleet.Pieces[At(i)];
        if (P.Dir == TDir::Lone ? CapLonePart(B, Out, P) : CapRun(B, Out, P))
            return true;
    }
    return Out.Changed();
}

namespace {

// Whether the run's shown shapes let it be a whole ship as it stands.
bool ShapesLetItEnd(const TBoard& B, const TPiece& P)
{
    const TFacts& Facts = B.Facts();
    if (P.Dir == TDir::Lone)
        return Facts.AllowSingle[At(B.RowLine(P.Row))] >> P.Col & 1u;
    const int L = PieceLine(B, P), a = PieceStart(P), k = P.Len;
    const TMask Inner = Span(a + 1, k - 2);
    return (Facts.AllowFront[At(L)] >> a & 1u) && (Facts.AllowLast[At(L)] >> (a + k - 1) & 1u) &&
           (Facts.AllowMiddle[At(L)] & Inner) == Inner;
}

} // namespace

bool ShipMustGrow(const TBoard& B, TOut& Out)
{
    const TFleetState& Fleet = B.FleetState();
    for (int i = 0; i < Fleet.PieceCount; ++i) {
        const TPiece& P = Fleet.Pieces[At(i)];
        const bool Left = Fleet.Remaining[At(P.Len)] > 0;
        if (Left && ShapesLetItEnd(B, P))
            continue;
        // The open squares it can grow into.
        int Options = 0, GrowC = 0, GrowR = 0;
        auto Consider = [&](int c, int r) {
            if (B.IsOpen(c, r)) {
                ++Options;
                GrowC = c;
                GrowR = r;
            }
        };
        if (P.Dir == TDir::Lone)
            for (const auto& d : Sides)
                Consider(P.Col + d[0], P.Row + d[1]);
        else {
            const int dc = P.Dir == TDir::Across ? 1 : 0, dr = 1 - dc;
            Consider(P.Col - dc, P.Row - dr);
            Consider(P.Col + dc * P.Len, P.Row + dr * P.Len);
        }
        if (Options != 1)
            continue;
        Out.Ship(GrowC, GrowR);
        if (Out.Close() && Out.Explaining()) {
            TFinding& F = Out.Finding();
            F.Reasons.clear();
            for (int k = 0; k < P.Len; ++k) {
                const bool Across = P.Dir == TDir::Across;
                F.Reasons.push_back({P.Col + (Across ? k : 0) + 1, P.Row + (Across ? 0 : k) + 1, pkNone});
            }
            if (!Out.Wording())
                return true;
            const std::string Why = Left ? Words("Reasoning", "the parts shown on it say so")
                                    : Fill(B.Facts().FleetCount[At(P.Len)] == 0 ? Words("Reasoning", "the fleet has no %1")
                                                                                : Words("Reasoning", "every %1 is found"),
                                           {ShipText(P.Len)});
            const std::string Sentence =
                P.Len == 1 ? Words("Reasoning", "The ship part at %1 cannot be a one-square ship (%2), and it can grow only %3, so %4 is ship.")
                           : Words("Reasoning", "The ship at %1 cannot end as it is (%2), and it can grow only %3, so %4 is ship.");
            F.Sentence = Fill(Sentence, {PieceText(P), Why,
                                         GrowthText(GrowC - P.Col, GrowR < P.Row ? -1 : (GrowR > P.Row ? 1 : 0)),
                                         SquareText(GrowC, GrowR)});
            return true;
        }
    }
    return Out.Changed();
}

bool SinglesAllFound(const TBoard& B, TOut& Out)
{
    if (B.FleetState().Remaining[1] != 0)
        return false;
    for (int r = 0; r < B.H(); ++r)
        for (TMask m = B.Open(r); m; m &= static_cast<TMask>(m - 1)) {
            const int c = std::countr_zero(m);
            if (B.WaterOrEdge(c - 1, r) && B.WaterOrEdge(c + 1, r) && B.WaterOrEdge(c, r - 1) &&
                B.WaterOrEdge(c, r + 1))
                Out.Water(c, r);
        }
    if (Out.Close() && Out.Wording())
        Out.Finding().Sentence = Words("Reasoning", "Every one-square ship is found, so a square with water or the edge "
                                                    "on all four sides is water.");
    return Out.Changed();
}

} // namespace skerrow::logic
