// Tier 4 (Expert), One assumption: suppose an undecided square is ship (then water), follow the
// consequences with tiers 1-3, and when they contradict themselves the square is the other way.
//
// Sound because every technique of tiers 1-3 and every check of the board is: a fault reached from
// the assumption proves that no solution has it. A pass tries the undecided squares in reading
// order, ship first, until one contradicts itself, and remembers each outcome (Memo.h). The next
// pass starts at that square and wraps round the board, so each square is tried about once per
// round rather than once per step; a solve from the givens (or a fresh solver on a player's
// position) starts at the top left, so its steps are always the same.
//
// Three things spare most of the probes without changing any outcome. An assumption a solution
// agrees with cannot contradict itself (the solution would be a completion of it), so with a
// solution at hand only the other one is tried. An assumption that led nowhere led to a closure,
// and so does anything that closure decides: those are not tried again. And one that led nowhere
// on an earlier position leads at least as far now, so it starts from where it led then.
//
// In words, the contradiction is followed again step by step, and the steps it rests on become the
// step's chain (AssumptionWords.h).
#include "engine/AssumptionWords.h"
#include "engine/Memo.h"
#include "engine/Solver.h"
#include "engine/Techniques.h"
#include "model/ShipParts.h"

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

// Follows an assumption on B. One that led nowhere on a position before B (Memo) led to part of
// what it leads to now, so the probe starts from there too: fewer steps to take again.
void Follow(const TBoard& B, int c, int r, bool AsShip, TProbeMemo& Memo)
{
    TBoard Probe = B;
    if (Memo.Result == TProbeMemo::LedNowhere && Memo.Own)
        for (int i = 0; i < Probe.H(); ++i) {
            Probe.SetShipMask(i, Memo.Ship[static_cast<std::size_t>(i)]);
            Probe.SetWaterMask(i, Memo.Water[static_cast<std::size_t>(i)]);
        }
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
    Memo.Own = true;
    for (int i = 0; i < Probe.H(); ++i) {
        Memo.Ship[static_cast<std::size_t>(i)] = Probe.ShipOf(i);
        Memo.Water[static_cast<std::size_t>(i)] = Probe.WaterOf(i);
    }
}

// An assumption led nowhere, to the closure of Probe: so does assuming anything that closure
// decides on B, whose closure lies within it. Those need no probe of their own.
void ShareNowhere(const TBoard& B, const TProbeMemo& Probe)
{
    TMemo& Memo = B.Memo();
    for (int r = 0; r < B.H(); ++r) {
        const std::size_t i = static_cast<std::size_t>(r);
        const TMask Open = B.Open(r);
        for (const bool AsShip : {true, false})
            for (TMask m = static_cast<TMask>(Open & (AsShip ? Probe.Ship[i] : Probe.Water[i])); m; m &= static_cast<TMask>(m - 1)) {
                TProbeMemo& Other = Memo.Probe(std::countr_zero(m), r, AsShip);
                if (!StillNowhere(Other, B)) {
                    Other = Probe;
                    Other.Own = false;
                }
            }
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
                    if (Out.Wording())
                        TellAssumption(B, c, r, AsShip, Probe.Why, F);
                    return true;
                }
                break;
            }
        }
    return Out.Changed();
}

// Whether the solution found agrees with everything known on B.
bool TruthAgrees(const TMemo& Memo, const TBoard& B)
{
    for (int r = 0; r < B.H(); ++r) {
        const TMask Ship = Memo.TruthShip[static_cast<std::size_t>(r)];
        if ((B.ShipOf(r) & ~Ship) || (B.WaterOf(r) & Ship))
            return false;
    }
    return true;
}

// Whether the puzzle's own solution, when it has a sound one, agrees with B: its squares and the
// shapes known. Then it is the truth, as the exact solver would find it on a puzzle with one
// solution, and the solver need not be asked.
bool OwnTruth(TMemo& Memo, const TBoard& B)
{
    const TPuzzleDef& Def = *Memo.Def;
    if (!Def.HasSolution() || !SolutionProblems(Def).empty())
        return false;
    Memo.TruthShip.fill(0);
    for (std::size_t i = 0; i < Def.Solution().size(); ++i)
        for (const TPlacement Part : ShipSquares(Def.Solution()[i], Def.Fleet()[i])) {
            const int c = Part.Col - 1, r = Part.Row - 1;
            Memo.TruthShip[static_cast<std::size_t>(r)] |= Bit(c);
            if (B.KindAt(c, r) != pkNone && !GivenTakes(B.KindAt(c, r), Part.Kind))
                return false;
        }
    // A shape known on a square the solution leaves to water.
    for (int i = 0; i < B.Facts().ShapedCount; ++i) {
        const int Square = B.Facts().Shaped[static_cast<std::size_t>(i)];
        if (!(Memo.TruthShip[static_cast<std::size_t>(Square / MaxSide)] >> (Square % MaxSide) & 1u))
            return false;
    }
    return TruthAgrees(Memo, B);
}

// A solution of the puzzle that agrees with B: the puzzle's own, or one sought by the exact solver
// with B's squares known, within a small bound (it is only a shortcut).
void SeekTruth(TMemo& Memo, const TBoard& B)
{
    Memo.Truth = TMemo::TTruth::None;
    if (!Memo.Def)
        return;
    if (OwnTruth(Memo, B)) {
        Memo.Truth = TMemo::TTruth::Found;
        return;
    }
    std::vector<TPlacement> Known;
    for (int r = 0; r < B.H(); ++r)
        for (int c = 0; c < B.W(); ++c)
            if (B.IsWater(c, r))
                Known.push_back({c + 1, r + 1, pkWater});
            else if (B.IsShip(c, r))
                Known.push_back({c + 1, r + 1, B.KindAt(c, r) == pkNone ? pkShipPart : B.KindAt(c, r)});
    const TSolveResult Found = Solve(*Memo.Def, Known, 1, {.Nodes = 20'000});
    if (Found.Count == 0)
        return;
    Memo.TruthShip.fill(0);
    const std::vector<TPlacement>& Ships = Found.Solutions.front();
    for (std::size_t i = 0; i < Ships.size(); ++i) {
        const int n = Memo.Def->Fleet()[i];
        for (int k = 0; k < n; ++k) {
            const bool East = Ships[i].Kind != pkVFront;
            Memo.TruthShip[static_cast<std::size_t>(Ships[i].Row - 1 + (East ? 0 : k))] |= Bit(Ships[i].Col - 1 + (East ? k : 0));
        }
    }
    if (TruthAgrees(Memo, B))
        Memo.Truth = TMemo::TTruth::Found;
}

} // namespace

bool OneAssumption(const TBoard& B, TOut& Out)
{
    if (Conclude(B, Out))
        return true;
    TMemo& Memo = B.Memo();
    if (Memo.Truth == TMemo::TTruth::Found && !TruthAgrees(Memo, B))
        Memo.Truth = TMemo::TTruth::NotSought;
    if (Memo.Truth == TMemo::TTruth::NotSought)
        SeekTruth(Memo, B);
    const bool Truth = Memo.Truth == TMemo::TTruth::Found;
    const int Squares = B.W() * B.H();
    for (int i = 0; i < Squares; ++i) {
        const int Square = (Memo.NextProbe + i) % Squares;
        const int c = Square % B.W(), r = Square / B.W();
        if (!B.IsOpen(c, r))
            continue;
        const bool TrueShip = Truth && (Memo.TruthShip[static_cast<std::size_t>(r)] >> c & 1u);
        for (const bool AsShip : {true, false}) {
            if (Truth && AsShip == TrueShip)
                continue;
            TProbeMemo& Probe = Memo.Probe(c, r, AsShip);
            if (StillNowhere(Probe, B))
                continue;
            Follow(B, c, r, AsShip, Probe);
            if (Probe.Result == TProbeMemo::Contradicts) {
                Memo.NextProbe = Square;
                return Conclude(B, Out);
            }
            ShareNowhere(B, Probe);
        }
    }
    return false;
}

} // namespace skerrow::logic
