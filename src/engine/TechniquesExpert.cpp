// Tier 4 (Expert), One assumption: suppose an undecided square is ship (then water), follow the
// consequences with tiers 1-3, and when they contradict themselves the square is the other way.
//
// Sound because every technique of tiers 1-3 and every check of the board is: a fault reached from
// the assumption proves that no solution has it. Squares are tried in reading order, ship first,
// so the step shown for a position is always the same.
#include "engine/Techniques.h"
#include "engine/Wording.h"

namespace skerrow::logic {

bool OneAssumption(const TBoard& B, TOut& Out)
{
    for (int r = 0; r < B.H(); ++r)
        for (TMask m = B.Open(r); m; m &= static_cast<TMask>(m - 1)) {
            const int c = std::countr_zero(m);
            for (const bool AsShip : {true, false}) {
                TBoard Probe = B;
                if (AsShip)
                    Probe.SetShip(c, r);
                else
                    Probe.SetWater(c, r);
                Propagate(Probe, 3);
                if (!Probe.Broken())
                    continue;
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
