// Tier 1 (Easy): the four rules every player starts with, and nothing more.
//   Line complete   a line whose parts reach its total is water elsewhere;
//   Line needs all  a line with just enough undecided squares for its total is ship on all of them;
//   Diagonals       the squares diagonal to a ship part are water (ships never touch);
//   Given shapes    a shown part fixes its side squares: a one-square ship has water all round (its
//                   diagonals too, so that its ring is one step), an end has ship where its ship
//                   continues and water on its other three sides.
// Lines with an unknown total take no part in the first two.
#include "engine/Techniques.h"
#include "engine/Wording.h"

#include <span>

namespace skerrow::logic {

bool LineComplete(const TBoard& B, TOut& Out)
{
    for (int L = 0; L < B.Lines(); ++L) {
        const int T = B.Total(L);
        if (T == UnknownTotal || B.OpenIn(L) == 0 || B.PartsIn(L) != T)
            continue;
        const TMask Open = B.Open(L);
        Out.WaterMask(L, Open);
        if (Out.Close() && Out.Explaining()) {
            TFinding& F = Out.Finding();
            F.Lines = {L};
            F.Reasons = LineSquares(B, L, B.ShipOf(L));
            if (Out.Wording()) {
                // The header counts the parts on the board; parts found before are named.
                const std::string Found = FoundText(B, L, B.ShipOf(L));
                F.Sentence = Capitalised(
                    T == 0 ? Fill(Words("Reasoning", "%1 has a total of 0, so all its squares are water."), {LineName(B, L)})
                    : Found.empty()
                        ? Fill(Words("Reasoning", "%1 already holds its %2, so its other squares are water."),
                               {LineName(B, L), PartsText(T)})
                        : Fill(Words("Reasoning", "%1 already has its %2, counting %3, so its other squares are water."),
                               {LineName(B, L), PartsText(T), Found}));
            }
            return true;
        }
    }
    return Out.Changed();
}

bool LineNeedsAll(const TBoard& B, TOut& Out)
{
    for (int L = 0; L < B.Lines(); ++L) {
        const int T = B.Total(L);
        if (T == UnknownTotal || B.OpenIn(L) == 0 || B.OpenIn(L) != T - B.PartsIn(L))
            continue;
        const TMask Open = B.Open(L);
        const int Needed = T - B.PartsIn(L);
        Out.ShipMask(L, Open);
        if (Out.Close() && Out.Explaining()) {
            TFinding& F = Out.Finding();
            F.Lines = {L};
            if (Out.Wording()) {
                const bool More = Needed != T;
                const std::string Found = FoundText(B, L, B.ShipOf(L));
                // [one part][more][parts found before]
                static constexpr const char* Sentences[2][2][2] = {
                    {{WordsNoop("Reasoning", "%1 needs %2 ship parts and has just %2 undecided squares left, so they are all ship."),
                      WordsNoop("Reasoning", "%1 needs %2 ship parts, besides %3, and has just %2 undecided squares left, so they are all ship.")},
                     {WordsNoop("Reasoning", "%1 needs %2 more ship parts and has just %2 undecided squares left, so they are all ship."),
                      WordsNoop("Reasoning", "%1 needs %2 more ship parts, besides %3, and has just %2 undecided squares left, so they are all ship.")}},
                    {{WordsNoop("Reasoning", "%1 needs %2 ship part and has just %2 undecided square left, so it is ship."),
                      WordsNoop("Reasoning", "%1 needs %2 ship part, besides %3, and has just %2 undecided square left, so it is ship.")},
                     {WordsNoop("Reasoning", "%1 needs %2 more ship part and has just %2 undecided square left, so it is ship."),
                      WordsNoop("Reasoning", "%1 needs %2 more ship part, besides %3, and has just %2 undecided square left, so it is ship.")}}};
                const char* Sentence = Sentences[Needed == 1][More][!Found.empty()];
                F.Sentence = Capitalised(Fill(Words("Reasoning", Sentence), {LineName(B, L), std::to_string(Needed), Found}));
            }
            return true;
        }
    }
    return Out.Changed();
}

namespace {

// The undecided squares of row r diagonal to a ship part of the rows beside it.
TMask DiagonalToShips(const TBoard& B, int r)
{
    TMask Near = 0;
    if (r > 0)
        Near |= Beside(B.ShipOf(r - 1), B.Full(r));
    if (r + 1 < B.H())
        Near |= Beside(B.ShipOf(r + 1), B.Full(r));
    return static_cast<TMask>(Near & B.Open(r));
}

bool ExplainDiagonals(const TBoard& B, TOut& Out)
{
    for (int r = 0; r < B.H(); ++r)
        for (TMask m = B.ShipOf(r); m; m &= static_cast<TMask>(m - 1)) {
            const int c = std::countr_zero(m);
            if (B.KindAt(c, r) == pkSingle)
                continue;  // its whole ring of water is one step of Given shapes
            for (int dc : {-1, 1})
                for (int dr : {-1, 1})
                    if (B.IsOpen(c + dc, r + dr))
                        Out.Water(c + dc, r + dr);
            if (Out.Close()) {
                TFinding& F = Out.Finding();
                F.Reasons = {{c + 1, r + 1, pkNone}};
                if (Out.Wording())
                    F.Sentence = Fill(Words("Reasoning", "Ships never touch, not even at a corner, so the squares "
                                                         "diagonal to the ship part at %1 are water."),
                                      {SquareText(c, r)});
                return true;
            }
        }
    return false;
}

} // namespace

bool Diagonals(const TBoard& B, TOut& Out)
{
    if (Out.Explaining())
        return ExplainDiagonals(B, Out);
    for (int r = 0; r < B.H(); ++r)
        Out.WaterMask(B.RowLine(r), DiagonalToShips(B, r));
    Out.Close();
    return Out.Changed();
}

namespace {

struct TShapeSides {
    int dc, dr;              // where the ship continues; 0, 0 for a one-square ship
    const char* Sentence;    // the step's words: %1 the part's square, %2 where the ship continues
};

TShapeSides SidesOf(TPartKind Kind)
{
    switch (Kind) {
    case pkHFront:
        return {1, 0, WordsNoop("Reasoning", "%1 is the west end of a ship, so its ship continues east into %2 and its other sides are water.")};
    case pkHLast:
        return {-1, 0, WordsNoop("Reasoning", "%1 is the east end of a ship, so its ship continues west into %2 and its other sides are water.")};
    case pkVFront:
        return {0, 1, WordsNoop("Reasoning", "%1 is the north end of a ship, so its ship continues south into %2 and its other sides are water.")};
    case pkVLast:
        return {0, -1, WordsNoop("Reasoning", "%1 is the south end of a ship, so its ship continues north into %2 and its other sides are water.")};
    default:
        return {0, 0, WordsNoop("Reasoning", "%1 is a one-square ship, so the squares around it, beside and diagonal, are water.")};
    }
}

} // namespace

bool GivenShapes(const TBoard& B, TOut& Out)
{
    const TFacts& Facts = B.Facts();
    for (int i = 0; i < Facts.ShapedCount; ++i) {
        const int c = Facts.Shaped[static_cast<std::size_t>(i)] % MaxSide;
        const int r = Facts.Shaped[static_cast<std::size_t>(i)] / MaxSide;
        const TPartKind Kind = B.KindAt(c, r);
        if (Kind == pkMiddle || Kind == pkShipPart)
            continue;
        const TShapeSides Sides = SidesOf(Kind);
        // A one-square ship has water all round it, its diagonals too (the rule of Diagonals,
        // told with the rest in one step).
        constexpr int Around[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        for (const auto& d : std::span(Around).first(Kind == pkSingle ? 8 : 4)) {
            const int nc = c + d[0], nr = r + d[1];
            if (!B.OnBoard(nc, nr))
                continue;
            if (d[0] == Sides.dc && d[1] == Sides.dr)
                Out.Ship(nc, nr);
            else
                Out.Water(nc, nr);
        }
        if (Out.Close() && Out.Explaining()) {
            TFinding& F = Out.Finding();
            F.Reasons = {{c + 1, r + 1, pkNone}};
            if (Out.Wording())
                F.Sentence = Capitalised(Fill(Words("Reasoning", Sides.Sentence),
                                              {SquareText(c, r), SquareText(c + Sides.dc, r + Sides.dr)}));
            return true;
        }
    }
    return Out.Changed();
}

} // namespace skerrow::logic
