// Tier 4 (Expert), One assumption: suppose an undecided square is ship (then water), follow the
// consequences with tiers 1-3, and when they contradict themselves the square is the other way.
//
// Sound because every technique of tiers 1-3 and every check of the board is: a fault reached from
// the assumption proves that no solution has it. Squares are tried in reading order, ship first,
// so the step shown for a position is always the same. An assumption that led nowhere is not
// followed again while its closure still holds the position (Memo.h).
#include "engine/Memo.h"
#include "engine/Techniques.h"
#include "engine/Wording.h"

namespace skerrow::logic {

namespace {

// Whether everything known on B is in the closure an earlier assumption reached.
bool Contains(const TProbeMemo& Probe, const TBoard& B)
{
    if (!Probe.Valid)
        return false;
    for (int r = 0; r < B.H(); ++r) {
        const std::size_t i = static_cast<std::size_t>(r);
        if ((B.ShipOf(r) & ~Probe.Ship[i]) || (B.WaterOf(r) & ~Probe.Water[i]))
            return false;
    }
    return true;
}

void Remember(TProbeMemo& Memo, const TBoard& Probe)
{
    Memo.Valid = true;
    for (int r = 0; r < Probe.H(); ++r) {
        Memo.Ship[static_cast<std::size_t>(r)] = Probe.ShipOf(r);
        Memo.Water[static_cast<std::size_t>(r)] = Probe.WaterOf(r);
    }
}

} // namespace

bool OneAssumption(const TBoard& B, TOut& Out)
{
    for (int r = 0; r < B.H(); ++r)
        for (TMask m = B.Open(r); m; m &= static_cast<TMask>(m - 1)) {
            const int c = std::countr_zero(m);
            for (const bool AsShip : {true, false}) {
                TProbeMemo& Memo = B.Memo().Probes[TMemo::ProbeIndex(c, r, AsShip)];
                if (Contains(Memo, B))
                    continue;
                TBoard Probe = B;
                if (AsShip)
                    Probe.SetShip(c, r);
                else
                    Probe.SetWater(c, r);
                Propagate(Probe, 3);
                if (!Probe.Broken()) {
                    Remember(Memo, Probe);
                    continue;
                }
                if (AsShip)
                    Out.Water(c, r);
                else
                    Out.Ship(c, r);
                if (Out.Close() && Out.Explaining()) {
                    TFinding& F = Out.Finding();
                    F.Reasons = {{c + 1, r + 1, pkNone}};
                    F.Sentence = "Suppose " + SquareText(c, r) + " were " + (AsShip ? "a ship part" : "water") +
                                 ": reasoning on from there, " + WhyText(Probe, Probe.Why()) + ". So " +
                                 SquareText(c, r) + " is " + (AsShip ? "water." : "ship.");
                    return true;
                }
                break;
            }
        }
    return Out.Changed();
}

} // namespace skerrow::logic
