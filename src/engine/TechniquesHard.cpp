// Tier 3 (Hard): placement reasoning over the ships that are left.
//   No ship fits             a square that no legal placement of a remaining ship covers is water;
//   Only place for a ship    a length with just as many legal placements as ships left fills them;
//   Ships through a part     an open run belongs to one of the placements that hold it: squares all
//                            of those cover are ship, squares all of them border are water;
//   Every place of a ship    the same over all placements of one length with a ship left;
//   Line combinations        (LineCombinations.cpp) every way a line can take its remaining parts.
// Soundness: every ship of a solution that is not yet finished lies on a legal placement
// (Placements.h), so what all the candidates for a ship agree on holds in every solution.
#include "engine/Placements.h"
#include "engine/Techniques.h"
#include "engine/Wording.h"

#include <algorithm>
#include <optional>

namespace skerrow::logic {

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// What a set of placements agrees on: squares all of them cover, squares all of them border. Only
// the rows Lo..Hi can hold any: those every placement so far reaches.
struct TCommon {
    TRows Cover{}, Halo{};
    int Lo = 0, Hi = -1;
    bool Any = false;      // a placement was added
    bool Nothing = false;  // they agree on no square: adding more cannot change that

    void Add(const TBoard& B, const TPlace& P)
    {
        if (Nothing)
            return;
        // The placement's rows, and its cover and halo in each.
        const bool Across = B.IsRow(P.Line);
        const int From = std::max(Across ? P.Line - 1 : P.Start - 1, 0);
        const int To = std::min(Across ? P.Line + 1 : P.Start + P.Len, B.H() - 1);
        const TMask Ship = Across ? Span(P.Start, P.Len) : Bit(P.Line - B.H());
        const TMask Wide = static_cast<TMask>(Ship | Beside(Ship, B.Full(B.RowLine(0))));
        auto CoverAt = [&](int r) {
            return (Across ? r == P.Line : r >= P.Start && r < P.Start + P.Len) ? Ship : TMask{0};
        };
        if (!Any) {
            Any = true;
            Lo = From;
            Hi = To;
            for (int r = Lo; r <= Hi; ++r) {
                Cover[At(r)] = CoverAt(r);
                Halo[At(r)] = static_cast<TMask>(Wide & ~Cover[At(r)]);
            }
            return;
        }
        Lo = std::max(Lo, From);
        Hi = std::min(Hi, To);
        TMask Left = 0;
        for (int r = Lo; r <= Hi; ++r) {
            const TMask C = CoverAt(r);
            Cover[At(r)] &= C;
            Halo[At(r)] &= static_cast<TMask>(Wide & ~C);
            Left |= static_cast<TMask>(Cover[At(r)] | Halo[At(r)]);
        }
        Nothing = Left == 0;
    }
    void NoCover()
    {
        for (int r = Lo; r <= Hi; ++r)
            Cover[At(r)] = 0;
    }
    void Decide(const TBoard& B, TOut& Out) const
    {
        if (!Any || Nothing)
            return;
        for (int r = Lo; r <= Hi; ++r) {
            Out.ShipMask(r, static_cast<TMask>(Cover[At(r)] & B.Open(r)));
            Out.WaterMask(r, static_cast<TMask>(Halo[At(r)] & B.Open(r)));
        }
    }
};

// "cover (3,4) and leave (2,5) as water beside the ship" for what a finding decides: after "it
// must" (Must), or after "all of them", which languages other than English word apart.
std::string AgreementText(const TBoard& B, const TFinding& F, bool Must)
{
    const std::vector<TPlacement> Ships = SquaresOf(F.Ship, B.H()), Waters = SquaresOf(F.Water, B.H());
    if (Waters.empty())
        return Ships.empty() ? std::string()
                             : Fill(Must ? Words("Reasoning: it must", "cover %1") : Words("Reasoning: all of them", "cover %1"),
                                    {SquaresText(Ships)});
    if (Ships.empty())
        return Fill(Must ? Words("Reasoning: it must", "leave %1 as water beside the ship")
                         : Words("Reasoning: all of them", "leave %1 as water beside the ship"),
                    {SquaresText(Waters)});
    return Fill(Must ? Words("Reasoning: it must", "cover %1 and leave %2 as water beside the ship")
                     : Words("Reasoning: all of them", "cover %1 and leave %2 as water beside the ship"),
                {SquaresText(Ships), SquaresText(Waters)});
}

} // namespace

namespace {

// "give column 4 more than its 2 ship parts", "leave row 3 short of its 4 ship parts".
std::string FaultText(const TBoard& B, const TLineFault& Fault)
{
    return Fill(Fault.Over ? Words("Reasoning", "give %1 more than its %2") : Words("Reasoning", "leave %1 short of its %2"),
                {LineName(B, Fault.Line), PartsText(B.Total(Fault.Line))});
}

std::string NoFitText(const TBoard& B, const std::vector<TPlacement>& Squares, const std::vector<TLineFault>& Faults)
{
    const bool One = Squares.size() == 1;
    if (Faults.empty())
        return Fill(One ? Words("Reasoning", "No ship that is left fits over %1, so it is water.")
                        : Words("Reasoning", "No ship that is left fits over %1, so they are water."),
                    {SquaresText(Squares)});
    std::vector<std::string> Items;
    bool Told = false;  // why a line falls short, told once
    for (const TLineFault& Fault : Faults) {
        Items.push_back(FaultText(B, Fault));
        if (!Fault.Over && !Told) {
            Items.back() = Fill(Words("Reasoning", "%1 (the water around the ship would take squares it needs)"), {Items.back()});
            Told = true;
        }
    }
    return Fill(One ? Words("Reasoning", "A ship over %1 would %2, so it is water.")
                    : Words("Reasoning", "A ship over any of %1 would %2, so they are water."),
                {SquaresText(Squares), ListText(Items, true)});
}

} // namespace

bool NoShipFits(const TBoard& B, TOut& Out)
{
    const TRows Covered = Coverable(B, PlacesOf(B));
    if (!Out.Explaining()) {
        for (int r = 0; r < B.H(); ++r)
            Out.WaterMask(r, static_cast<TMask>(B.Open(r) & ~Covered[At(r)]));
        Out.Close();
        return Out.Changed();
    }
    // One step tells one reason: the squares no ship fits over for the same reason as the first.
    std::optional<std::vector<TLineFault>> Why;
    for (int r = 0; r < B.H(); ++r)
        for (TMask m = static_cast<TMask>(B.Open(r) & ~Covered[At(r)]); m; m &= static_cast<TMask>(m - 1)) {
            const int c = std::countr_zero(m);
            const std::vector<TLineFault> Faults = NoFitFaults(B, c, r);
            if (!Why)
                Why = Faults;
            if (Faults == *Why)
                Out.Water(c, r);
        }
    if (!Out.Close())
        return false;
    TFinding& F = Out.Finding();
    for (const TLineFault& Fault : *Why)
        if (std::find(F.Lines.begin(), F.Lines.end(), Fault.Line) == F.Lines.end())
            F.Lines.push_back(Fault.Line);
    if (Out.Wording())
        F.Sentence = NoFitText(B, SquaresOf(F.Water, B.H()), *Why);
    return true;
}

namespace {

bool Apart(const TBoard& B, const TPlace& P, const TPlace& Q)
{
    TRows PC, PH, QC, QH;
    ShapeOf(B, P, PC, PH);
    ShapeOf(B, Q, QC, QH);
    for (std::size_t r = 0; r < static_cast<std::size_t>(B.H()); ++r)
        if (PC[r] & (QC[r] | QH[r]))
            return false;
    return true;
}

} // namespace

bool OnlyPlaceForShips(const TBoard& B, TOut& Out)
{
    const TFleetState& Fleet = B.FleetState();
    const TPlaces& Places = PlacesOf(B);
    for (int k = MaxShipLength; k >= 1; --k) {
        const int Left = Fleet.Remaining[At(k)];
        if (Left <= 0 || PlaceCount(B, Places, k, Left) > Left)
            continue;
        const std::vector<TPlace> Found = PlacesOfLength(B, Places, k);
        if (static_cast<int>(Found.size()) < Left)
            return Out.Fail({.Fault = TFault::NoRoom, .N = k});
        for (std::size_t i = 0; i < Found.size(); ++i)
            for (std::size_t j = i + 1; j < Found.size(); ++j)
                if (!Apart(B, Found[i], Found[j]))
                    return Out.Fail({.Fault = TFault::NoRoom, .N = k});
        for (const TPlace& P : Found) {
            TCommon One;
            One.Add(B, P);
            One.Decide(B, Out);
        }
        if (Out.Close() && Out.Explaining()) {
            if (!Out.Wording())
                return true;
            std::vector<std::string> Where;
            for (const TPlace& P : Found)
                Where.push_back(PlaceText(B, P));
            Out.Finding().Sentence =
                Left == 1 ? Fill(Words("Reasoning", "The only place left for the %1 is %2, so it lies there."),
                                 {ShipText(k), ListText(Where)})
                          : Fill(Words("Reasoning", "The %1 ships of %2 squares left have just as many places, %3, so they lie there."),
                                 {std::to_string(Left), std::to_string(k), ListText(Where)});
            return true;
        }
    }
    return Out.Changed();
}

namespace {

// The starts along line L, which Piece lies in, of the ships of k squares (no fewer than the
// piece's) that would hold the whole of it.
TMask StartsHolding(const TBoard& B, const TPiece& Piece, int L, int k)
{
    const int From = B.IsRow(L) ? Piece.Col : Piece.Row, To = From + Piece.Len - 1;
    const int Lo = std::max(0, To - k + 1);
    return Span(Lo, From - Lo + 1);
}

} // namespace

bool ShipsThroughAPart(const TBoard& B, TOut& Out)
{
    const TFleetState& Fleet = B.FleetState();
    const TPlaces& Places = PlacesOf(B);
    for (int p = 0; p < Fleet.PieceCount; ++p) {
        const TPiece& Piece = Fleet.Pieces[At(p)];
        TCommon Common;
        int Ways = 0;
        // Only placements along the lines the piece lies in can hold it.
        const int Lines[2] = {Piece.Dir == TDir::Down ? -1 : B.RowLine(Piece.Row),
                              Piece.Dir == TDir::Across ? -1 : B.ColLine(Piece.Col)};
        // Once they agree on nothing, more of them only count.
        for (int k = Piece.Len; k <= MaxShipLength && !(Common.Nothing && !Out.Explaining()); ++k)
            for (const int L : Lines)
                if (L >= 0)
                    for (TMask m = Places.Starts[At(L)][At(k)] & StartsHolding(B, Piece, L, k); m; m &= static_cast<TMask>(m - 1)) {
                        ++Ways;
                        Common.Add(B, PlaceAt(L, m, k));
                    }
        if (Ways == 0)
            return Out.Fail({.Fault = TFault::NoShipLeft, .Col = Piece.Col, .Row = Piece.Row, .N = Piece.Len});
        Common.Decide(B, Out);
        if (Out.Close() && Out.Explaining()) {
            TFinding& F = Out.Finding();
            F.Reasons.clear();
            for (int k = 0; k < Piece.Len; ++k) {
                const bool Across = Piece.Dir == TDir::Across;
                F.Reasons.push_back({Piece.Col + (Across ? k : 0) + 1, Piece.Row + (Across ? 0 : k) + 1, pkNone});
            }
            if (!Out.Wording())
                return true;
            const std::string Through = Fill(Piece.Len == 1 ? Words("Reasoning", "the part at %1") : Words("Reasoning", "the parts at %1"),
                                             {PieceText(Piece)});
            F.Sentence = Ways == 1
                             ? Fill(Words("Reasoning", "Only one ship fits through %1, so it must %2."),
                                    {Through, AgreementText(B, F, true)})
                             : Fill(Words("Reasoning", "There are %1 ways to complete the ship through %2, and all of them %3."),
                                    {std::to_string(Ways), Through, AgreementText(B, F, false)});
            return true;
        }
    }
    return Out.Changed();
}

bool EveryPlaceOfAShip(const TBoard& B, TOut& Out)
{
    const TFleetState& Fleet = B.FleetState();
    const TPlaces& Places = PlacesOf(B);
    for (int k = MaxShipLength; k >= 1; --k) {
        const int Left = Fleet.Remaining[At(k)];
        if (Left <= 0)
            continue;
        TCommon Common;
        for (int L = 0; L < B.Lines() && !Common.Nothing; ++L)
            for (TMask m = Places.Starts[At(L)][At(k)]; m && !Common.Nothing; m &= static_cast<TMask>(m - 1))
                Common.Add(B, PlaceAt(L, m, k));
        if (!Common.Any)
            return Out.Fail({.Fault = TFault::NoRoom, .N = k});
        if (Left > 1)
            Common.NoCover();  // two ships cannot share a square: only the water they agree on counts
        Common.Decide(B, Out);
        if (Out.Close() && Out.Explaining()) {
            if (!Out.Wording())
                return true;
            Out.Finding().Sentence =
                Fill(Left == 1 ? Words("Reasoning", "The %1 left can go in %2 places, and all of them %3.")
                               : Words("Reasoning", "Each %1 left can go in %2 places, and all of them %3."),
                     {ShipText(k), std::to_string(PlaceCount(B, Places, k)), AgreementText(B, Out.Finding(), false)});
            return true;
        }
    }
    return Out.Changed();
}

} // namespace skerrow::logic
