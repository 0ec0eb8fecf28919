// The list of techniques, cheapest first, and the closure the quick grade and the assumptions use.
#include "engine/Techniques.h"

#include <algorithm>
#include <array>

namespace skerrow::logic {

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

bool TOut::Fail(const TWhy& Why)
{
    F.Fault = Why;
    Any = true;
    return true;
}

bool TOut::Close()
{
    const bool Decided = Fresh;
    Fresh = false;
    Any = Any || Decided;
    return Decided;
}

void Apply(TBoard& B, const TFinding& F)
{
    for (int r = 0; r < B.H(); ++r) {
        B.SetShipMask(B.RowLine(r), F.Ship[static_cast<std::size_t>(r)]);
        B.SetWaterMask(B.RowLine(r), F.Water[static_cast<std::size_t>(r)]);
    }
    if (F.Fault.Fault != TFault::None)
        B.Break(F.Fault);
    B.Check();
}

namespace {

constexpr std::array<TTechnique, 15> Techniques{{
    {"Line complete", 1, LineComplete},
    {"Line needs all", 1, LineNeedsAll},
    {"Diagonals", 1, Diagonals},
    {"Given shapes", 1, GivenShapes},
    {"Middle's direction", 2, MiddleDirection},
    {"Longer than any ship", 2, LongerThanAnyShip},
    {"Ship cannot grow", 2, ShipCannotGrow},
    {"Ship must grow", 2, ShipMustGrow},
    {"One-square ships all found", 2, SinglesAllFound},
    {"No ship fits", 3, NoShipFits},
    {"Only place for a ship", 3, OnlyPlaceForShips},
    {"Ships through a part", 3, ShipsThroughAPart},
    {"Every place of a ship", 3, EveryPlaceOfAShip},
    {"Line combinations", 3, LineCombinations},
    {"One assumption", 4, OneAssumption},
}};

} // namespace

std::span<const TTechnique> AllTechniques() { return Techniques; }

int Propagate(TBoard& B, int MaxTier)
{
    int Used = 0;
    B.Check();
    while (!B.Broken() && B.Undecided() > 0) {
        bool Progress = false;
        for (const TTechnique& T : Techniques) {
            if (T.Tier > MaxTier)
                break;
            TFinding Found;
            TOut Out(B, Found, false);
            if (T.Run(B, Out)) {
                Apply(B, Found);
                Used = std::max(Used, T.Tier);
                Progress = true;
                break;
            }
        }
        if (!Progress)
            break;
    }
    return Used;
}

} // namespace skerrow::logic
