// The list of techniques, cheapest first, and the closure the quick grade and the assumptions use.
#include "engine/Techniques.h"
#include "model/Words.h"

#include <algorithm>
#include <array>

namespace skerrow::logic {

// The test is against the board, which stays as it was until Decide, so a square noted twice in
// one finding sets Fresh both times while its bit is kept once.
void TOut::Ship(int c, int r)
{
    if (B.IsShip(c, r))
        return;
    Fresh = true;
    F.Ship[static_cast<std::size_t>(r)] |= Bit(c);
}

void TOut::Water(int c, int r)
{
    if (B.IsWater(c, r))
        return;
    Fresh = true;
    F.Water[static_cast<std::size_t>(r)] |= Bit(c);
}

void TOut::ShipMask(int L, TMask m)
{
    // Each pass takes the lowest set bit and clears it: 10100 in binary gives p = 2, then p = 4.
    // Positions run along line L, so one mask serves rows and columns alike.
    for (; m; m &= static_cast<TMask>(m - 1)) {
        const int p = std::countr_zero(m);
        Ship(B.ColAt(L, p), B.RowAt(L, p));
    }
}

void TOut::WaterMask(int L, TMask m)
{
    for (; m; m &= static_cast<TMask>(m - 1)) {
        const int p = std::countr_zero(m);
        Water(B.ColAt(L, p), B.RowAt(L, p));
    }
}

// Sets Any directly and leaves Fresh alone, so a fault counts as a result even when no square was
// decided. A later call replaces the earlier fault.
bool TOut::Fail(const TWhy& Why)
{
    F.Fault = Why;
    Any = true;
    return true;
}

// Ends one deduction: true when a new square was noted since the last call. Fresh starts over for
// the next deduction, while Any adds them all up.
bool TOut::Close()
{
    const bool Decided = Fresh;
    Fresh = false;
    Any = Any || Decided;
    return Decided;
}

namespace {

// Writes without checking: the caller must run Check itself, at once as Apply does or later as
// Propagate does.
void Decide(TBoard& B, const TFinding& F)
{
    for (int r = 0; r < B.H(); ++r) {
        B.SetShipMask(B.RowLine(r), F.Ship[static_cast<std::size_t>(r)]);
        B.SetWaterMask(B.RowLine(r), F.Water[static_cast<std::size_t>(r)]);
    }
    if (F.Fault.Fault != TFault::None)
        B.Break(F.Fault);
}

} // namespace

void Apply(TBoard& B, const TFinding& F)
{
    Decide(B, F);
    B.Check();
}

// Moves the reasons, sentence and chain out of F, so F must not be used for them afterwards; its
// masks and lines stay.
TLogicStep MakeStep(const TBoard& B, const TTechnique& T, TFinding& F)
{
    TLogicStep Step;
    Step.Technique = T.Name;
    Step.Tier = T.Tier;
    Step.Reasons = std::move(F.Reasons);
    // Lines count the rows first, then the columns, all from 0: with 10 rows, L = 12 is column 3.
    for (int L : F.Lines)
        Step.Lines.push_back(B.IsRow(L) ? TBoardLine{TBoardLine::TKind::Row, L + 1}
                                        : TBoardLine{TBoardLine::TKind::Column, L - B.H() + 1});
    for (int r = 0; r < B.H(); ++r) {
        for (logic::TMask m = F.Water[static_cast<std::size_t>(r)]; m; m &= static_cast<logic::TMask>(m - 1))
            Step.Water.push_back({std::countr_zero(m) + 1, r + 1, pkWater});
        for (logic::TMask m = F.Ship[static_cast<std::size_t>(r)]; m; m &= static_cast<logic::TMask>(m - 1))
            Step.Ship.push_back({std::countr_zero(m) + 1, r + 1, B.PartAt(std::countr_zero(m), r)});
    }
    Step.Sentence = std::move(F.Sentence);
    Step.Chain = std::move(F.Chain);
    return Step;
}


namespace {

// Tiers must never decrease down the list, because Propagate stops at the first one above MaxTier.
constexpr std::array<TTechnique, 15> Techniques{{
    {WordsNoop("Techniques", "Line complete"), 1, LineComplete},
    {WordsNoop("Techniques", "Line needs all"), 1, LineNeedsAll},
    {WordsNoop("Techniques", "Diagonals"), 1, Diagonals},
    {WordsNoop("Techniques", "Given shapes"), 1, GivenShapes},
    {WordsNoop("Techniques", "Middle's direction"), 2, MiddleDirection},
    {WordsNoop("Techniques", "Longer than any ship"), 2, LongerThanAnyShip},
    {WordsNoop("Techniques", "Ship cannot grow"), 2, ShipCannotGrow},
    {WordsNoop("Techniques", "Ship must grow"), 2, ShipMustGrow},
    {WordsNoop("Techniques", "One-square ships all found"), 2, SinglesAllFound},
    {WordsNoop("Techniques", "No ship fits"), 3, NoShipFits},
    {WordsNoop("Techniques", "Only place for a ship"), 3, OnlyPlaceForShips},
    {WordsNoop("Techniques", "Ships through a part"), 3, ShipsThroughAPart},
    {WordsNoop("Techniques", "Every place of a ship"), 3, EveryPlaceOfAShip},
    {WordsNoop("Techniques", "Line combinations"), 3, LineCombinations},
    {WordsNoop("Techniques", "One assumption"), 4, OneAssumption},
}};

} // namespace

std::span<const TTechnique> AllTechniques() { return Techniques; }

// The rules of tier 1 read neither the fleet state nor a checked board, so their conclusions are
// checked together once they run dry: the closure is the same, found with far fewer checks.
int Propagate(TBoard& B, int MaxTier)
{
    int Used = 0;
    // The board may arrive unchecked, so the first rule above tier 1 forces a check.
    bool Unchecked = true;
    while (!B.Broken() && B.Undecided() > 0) {
        bool Progress = false;
        for (const TTechnique& T : Techniques) {
            if (T.Tier > MaxTier)
                break;
            if (T.Tier > 1 && Unchecked) {
                B.Check();
                Unchecked = false;
                // Leaves Progress false, which ends the outer loop too.
                if (B.Broken())
                    break;
            }
            TFinding Found;
            TOut Out(B, Found, TMode::Gather);
            // After a result the list starts again from the cheapest rule. A rule must return true
            // only when it changes the board, or this loop would not end.
            if (T.Run(B, Out)) {
                Decide(B, Found);
                Unchecked = true;
                Used = std::max(Used, T.Tier);
                Progress = true;
                break;
            }
        }
        if (!Progress)
            break;
    }
    // Needed when tier 1 conclusions filled the board, or when MaxTier is 1 and no check ran in
    // the loop.
    if (Unchecked)
        B.Check();
    return Used;
}

} // namespace skerrow::logic
