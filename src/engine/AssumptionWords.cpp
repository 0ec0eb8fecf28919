// One assumption in words: the assumption followed again step by step with tiers 1-3, the steps
// its contradiction rests on as the step's chain, each with its words, and the sentence through
// them to the contradiction.
#include "engine/AssumptionWords.h"

#include "engine/PlaceLists.h"
#include "engine/Wording.h"

#include <algorithm>
#include <bit>

namespace skerrow::logic {

namespace {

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

// The steps tiers 1-3 take, one at a time, from the assumption (c, r) as ship (AsShip) or water on
// B, until the board breaks or no step is left; Probe is where they lead.
std::vector<TChainStep> FollowStepByStep(TBoard& Probe, int c, int r, bool AsShip)
{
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
    return Steps;
}

// Which of Steps the fault Why on Probe rests on, back from the fault: a step that decided a square
// something later rests on counts, and what it rests on then counts too. A step that found the
// fault itself is told as the fault.
std::vector<bool> KeySteps(const TBoard& B, const TBoard& Probe, const TWhy& Why, const std::vector<TChainStep>& Steps)
{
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
    return Key;
}

// The chain's steps in the sentence, a chain of more than five by its first and last two (the
// chain holds them all).
std::string ChainText(const std::vector<TLogicStep>& Chain)
{
    std::string Then;
    const std::size_t Told = Chain.size();
    for (std::size_t i = 0; i < Told; ++i) {
        if (Told > 5 && i >= 2 && i + 2 < Told) {
            if (i == 2)
                Then += Fill(Words("Reasoning", "then, %1 steps on"), {std::to_string(Told - 4)}) + ", ";
            continue;
        }
        Then += WouldText(Chain[i]) + ", ";
    }
    if (!Then.empty())
        Then.resize(Then.size() - 2);
    return Then;
}

} // namespace

void TellAssumption(const TBoard& B, int c, int r, bool AsShip, const TWhy& Memo, TFinding& F)
{
    TBoard Probe = B;
    std::vector<TChainStep> Steps = FollowStepByStep(Probe, c, r, AsShip);
    const TWhy Why = Probe.Broken() ? Probe.Why() : Memo;
    const std::vector<bool> Key = KeySteps(B, Probe, Why, Steps);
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
    const std::string Then = ChainText(F.Chain);
    const char* Sentence =
        AsShip ? (Then.empty() ? WordsNoop("Reasoning", "Suppose %1 were a ship part: then %3. So %1 is water.")
                               : WordsNoop("Reasoning", "Suppose %1 were a ship part: then %2, and %3. So %1 is water."))
               : (Then.empty() ? WordsNoop("Reasoning", "Suppose %1 were water: then %3. So %1 is ship.")
                               : WordsNoop("Reasoning", "Suppose %1 were water: then %2, and %3. So %1 is ship."));
    F.Sentence = Fill(Words("Reasoning", Sentence), {SquareText(c, r), Then, WhyText(B, Why)});
}

} // namespace skerrow::logic
