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
// step's chain (Tell).
#include "engine/Memo.h"
#include "engine/Solver.h"
#include "engine/Techniques.h"
#include "engine/Wording.h"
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

// The squares of each row that a fault rests on: its square or squares, its line, or the whole
// board for a fault of the fleet.
TRows FaultSquares(const TBoard& B, const TWhy& Why)
{
    TRows Rows{};
    auto Add = [&](int c, int r) {
        if (B.OnBoard(c, r))
            Rows[static_cast<std::size_t>(r)] |= Bit(c);
    };
    switch (Why.Fault) {
    case TFault::Conflict: Add(Why.Col, Why.Row); break;
    case TFault::Touching:
        Add(Why.Col, Why.Row);
        Add(Why.Col2, Why.Row2);
        break;
    case TFault::Shape:
        for (const auto& [dc, dr] : {std::pair{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}})
            Add(Why.Col + dc, Why.Row + dr);
        break;
    case TFault::TooLong:
        for (int k = -Why.N; k <= Why.N; ++k) {
            Add(Why.Col + k, Why.Row);
            Add(Why.Col, Why.Row + k);
        }
        break;
    case TFault::LineOver:
    case TFault::LineShort:
    case TFault::NoWay:
        for (TMask m = B.Full(Why.Line); m; m &= static_cast<TMask>(m - 1))
            Add(B.ColAt(Why.Line, std::countr_zero(m)), B.RowAt(Why.Line, std::countr_zero(m)));
        break;
    case TFault::TooManyShips: {
        // The finished ships of that length, with the water that closes them.
        const int n = Why.N;
        for (int L = 0; L < B.Lines(); ++L)
            for (TMask m = B.ShipOf(L); m;) {
                const int a = std::countr_zero(m), k = std::countr_one(static_cast<unsigned>(m >> a));
                m = static_cast<TMask>(m & ~Span(a, k));
                if (k != n || (n == 1 && !B.IsRow(L)))
                    continue;
                for (int p = a - 1; p <= a + k; ++p)
                    for (int d = -1; d <= 1; ++d) {
                        const int Line = d == 0 ? L : B.Parallel(L, d);
                        if (Line >= 0 && p >= 0 && p < B.Len(L))
                            Add(B.ColAt(Line, p), B.RowAt(Line, p));
                    }
            }
        break;
    }
    default:
        for (int r = 0; r < B.H(); ++r)
            Rows[static_cast<std::size_t>(r)] = B.Full(B.RowLine(r));
    }
    return Rows;
}

// What a step found and where: the board it was found on, and its technique.
struct TChainStep {
    TBoard Before;
    const TTechnique* Technique;
    TFinding Found;
};

// The squares a step rests on. The rules of tier 1 rest on their reasons alone (a line's parts, a
// ship part, a shape shown); the others on their reasons with the squares beside them and on
// their lines; placement reasoning, which names neither, on the whole board.
TRows Grounds(const TBoard& B, const TTechnique& T, const TFinding& F)
{
    TRows Rows{};
    if (F.Reasons.empty() && F.Lines.empty()) {
        for (int r = 0; r < B.H(); ++r)
            Rows[static_cast<std::size_t>(r)] = B.Full(B.RowLine(r));
        return Rows;
    }
    const bool Near = T.Tier > 1;
    for (const TPlacement& Square : F.Reasons)
        for (int r = Square.Row - (Near ? 2 : 1); r <= Square.Row - (Near ? 0 : 1); ++r)
            if (r >= 0 && r < B.H())
                Rows[static_cast<std::size_t>(r)] |=
                    static_cast<TMask>((Near ? Span(std::max(Square.Col - 2, 0), 3) : Bit(Square.Col - 1)) & B.Full(r));
    if (Near || F.Reasons.empty())
        for (const int L : F.Lines)
            for (TMask m = B.Full(L); m; m &= static_cast<TMask>(m - 1))
                Rows[static_cast<std::size_t>(B.RowAt(L, std::countr_zero(m)))] |= Bit(B.ColAt(L, std::countr_zero(m)));
    return Rows;
}

// "(4,3) would be water", "(2,2), (2,4) and 3 more would be water and (3,3) ship".
std::string WouldText(const TLogicStep& Step)
{
    auto Some = [](const std::vector<TPlacement>& Squares) {
        if (Squares.size() <= 3)
            return SquaresText(Squares);
        return Fill(Words("Reasoning", "%1, %2 and %3 more"), {SquareName(Squares[0].Col, Squares[0].Row),
                                                                 SquareName(Squares[1].Col, Squares[1].Row),
                                                                 std::to_string(Squares.size() - 2)});
    };
    if (Step.Ship.empty())
        return Fill(Words("Reasoning", "%1 would be water"), {Some(Step.Water)});
    if (Step.Water.empty())
        return Fill(Words("Reasoning", "%1 would be ship"), {Some(Step.Ship)});
    return Fill(Words("Reasoning", "%1 would be water and %2 ship"), {Some(Step.Water), Some(Step.Ship)});
}

// The words of the assumption (c, r) as ship (AsShip) or water on B, which contradicts itself:
// followed step by step with tiers 1-3, the steps the contradiction rests on, each with its
// words, as the step's chain; and the sentence, through them to the contradiction. Memo: the
// fault the probe found, for when the steps do not come to one.
void Tell(const TBoard& B, int c, int r, bool AsShip, const TWhy& Memo, TFinding& F)
{
    TBoard Probe = B;
    if (AsShip)
        Probe.SetShip(c, r);
    else
        Probe.SetWater(c, r);
    Probe.Check();
    std::vector<TChainStep> Steps;
    while (!Probe.Broken() && Probe.Undecided() > 0) {
        bool Progress = false;
        for (const TTechnique& T : AllTechniques()) {
            if (T.Tier > 3)
                break;
            TFinding Found;
            TOut Out(Probe, Found, TMode::Explain);
            if (!T.Run(Probe, Out))
                continue;
            Steps.push_back({Probe, &T, Found});
            Apply(Probe, Found);
            Progress = true;
            break;
        }
        if (!Progress)
            break;
    }
    const TWhy Why = Probe.Broken() ? Probe.Why() : Memo;
    // Back from the fault: a step that decided a square something later rests on counts, and
    // what it rests on then counts too. A step that found the fault itself is told as the fault.
    TRows Needed = FaultSquares(Probe, Why);
    std::vector<bool> Key(Steps.size(), false);
    for (std::size_t i = Steps.size(); i-- > 0;) {
        const TFinding& Found = Steps[i].Found;
        bool Touches = false;
        for (int Row = 0; Row < B.H() && !Touches; ++Row) {
            const std::size_t At = static_cast<std::size_t>(Row);
            Touches = ((Found.Ship[At] | Found.Water[At]) & Needed[At]) != 0;
        }
        if (!Touches || Found.Fault.Fault != TFault::None)
            continue;
        Key[i] = true;
        const TRows More = Grounds(B, *Steps[i].Technique, Found);
        for (std::size_t Row = 0; Row < Needed.size(); ++Row)
            Needed[Row] |= More[Row];
    }
    for (std::size_t i = 0; i < Steps.size(); ++i) {
        if (!Key[i])
            continue;
        // The step again on its own position, in words this time.
        TChainStep& Step = Steps[i];
        TFinding Worded;
        TOut Out(Step.Before, Worded, TMode::Words);
        Step.Technique->Run(Step.Before, Out);
        TBoard After = Step.Before;
        Apply(After, Worded);
        F.Chain.push_back(MakeStep(After, *Step.Technique, Worded));
    }
    // The sentence tells a chain of more than five steps by its first and last two (the chain
    // holds them all).
    std::string Then;
    const std::size_t Told = F.Chain.size();
    for (std::size_t i = 0; i < Told; ++i) {
        if (Told > 5 && i >= 2 && i + 2 < Told) {
            if (i == 2)
                Then += Fill(Words("Reasoning", "then, %1 steps on"), {std::to_string(Told - 4)}) + ", ";
            continue;
        }
        Then += WouldText(F.Chain[i]) + ", ";
    }
    if (!Then.empty())
        Then.resize(Then.size() - 2);
    const char* Sentence =
        AsShip ? (Then.empty() ? WordsNoop("Reasoning", "Suppose %1 were a ship part: then %3. So %1 is water.")
                               : WordsNoop("Reasoning", "Suppose %1 were a ship part: then %2, and %3. So %1 is water."))
               : (Then.empty() ? WordsNoop("Reasoning", "Suppose %1 were water: then %3. So %1 is ship.")
                               : WordsNoop("Reasoning", "Suppose %1 were water: then %2, and %3. So %1 is ship."));
    F.Sentence = Fill(Words("Reasoning", Sentence), {SquareText(c, r), Then, WhyText(B, Why)});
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
                        Tell(B, c, r, AsShip, Probe.Why, F);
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
