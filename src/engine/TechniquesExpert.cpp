// Tier 4 (Expert), One assumption: suppose an undecided square is ship (then water), follow the
// consequences with tiers 1-3, and when they contradict themselves the square is the other way.
//
// Sound because every technique of tiers 1-3 and every check of the board is: a fault reached from
// the assumption proves that no solution has it. A pass tries the undecided squares in reading
// order, ship first, until one contradicts itself, and remembers each outcome (Memo.h). The next
// pass starts at that square and wraps round the board, so each square is tried about once per
// round rather than once per step; a solve from the givens (or a fresh solver on a player's
// position) starts at the top left, so its steps are always the same.
#include "engine/Memo.h"
#include "engine/Techniques.h"
#include "engine/Wording.h"

namespace skerrow::logic {

namespace {

// Whether an assumption that led nowhere would lead nowhere again: everything known on B is in
// the closure it reached.
bool StillNowhere(const TProbeMemo& Probe, const TBoard& B)
{
    if (Probe.Result != TProbeMemo::LedNowhere)
        return false;
    for (int r = 0; r < B.H(); ++r) {
        const std::size_t i = static_cast<std::size_t>(r);
        if ((B.ShipOf(r) & ~Probe.Ship[i]) || (B.WaterOf(r) & ~Probe.Water[i]))
            return false;
    }
    return true;
}

void Follow(const TBoard& B, int c, int r, bool AsShip, TProbeMemo& Memo)
{
    TBoard Probe = B;
    if (AsShip)
        Probe.SetShip(c, r);
    else
        Probe.SetWater(c, r);
    Propagate(Probe, 3);
    if (Probe.Broken()) {
        Memo.Result = TProbeMemo::Contradicts;
        Memo.Why = Probe.Why();
        return;
    }
    Memo.Result = TProbeMemo::LedNowhere;
    for (int i = 0; i < Probe.H(); ++i) {
        Memo.Ship[static_cast<std::size_t>(i)] = Probe.ShipOf(i);
        Memo.Water[static_cast<std::size_t>(i)] = Probe.WaterOf(i);
    }
}

// Decides the open squares that remembered contradictions decide; explaining, the first only.
bool Conclude(const TBoard& B, TOut& Out)
{
    TMemo& Memo = B.Memo();
    for (int r = 0; r < B.H(); ++r)
        for (TMask m = B.Open(r); m; m &= static_cast<TMask>(m - 1)) {
            const int c = std::countr_zero(m);
            for (const bool AsShip : {true, false}) {
                const TProbeMemo& Probe = Memo.Probe(c, r, AsShip);
                if (Probe.Result != TProbeMemo::Contradicts)
                    continue;
                if (AsShip)
                    Out.Water(c, r);
                else
                    Out.Ship(c, r);
                if (Out.Close() && Out.Explaining()) {
                    TFinding& F = Out.Finding();
                    F.Reasons = {{c + 1, r + 1, pkNone}};
                    F.Sentence = "Suppose " + SquareText(c, r) + " were " + (AsShip ? "a ship part" : "water") +
                                 ": reasoning on from there, " + WhyText(B, Probe.Why) + ". So " +
                                 SquareText(c, r) + " is " + (AsShip ? "water." : "ship.");
                    return true;
                }
                break;
            }
        }
    return Out.Changed();
}

} // namespace

bool OneAssumption(const TBoard& B, TOut& Out)
{
    if (Conclude(B, Out))
        return true;
    TMemo& Memo = B.Memo();
    const int Squares = B.W() * B.H();
    for (int i = 0; i < Squares; ++i) {
        const int Square = (Memo.NextProbe + i) % Squares;
        const int c = Square % B.W(), r = Square / B.W();
        if (!B.IsOpen(c, r))
            continue;
        for (const bool AsShip : {true, false}) {
            TProbeMemo& Probe = Memo.Probe(c, r, AsShip);
            if (!StillNowhere(Probe, B))
                Follow(B, c, r, AsShip, Probe);
            if (Probe.Result == TProbeMemo::Contradicts) {
                Memo.NextProbe = Square;
                return Conclude(B, Out);
            }
        }
    }
    return false;
}

} // namespace skerrow::logic
