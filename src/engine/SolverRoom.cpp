// The room the exact solver's ships need and have: whether the ships left can all find room, and
// the places each ship length may take.
#include "engine/SolverBoard.h"

#include <bit>

namespace skerrow::solver {

bool Packs(const TBoard& B, const TShape& Shape)
{
    int Needed = 0;
    for (int n = 1; n <= MaxShipLength; ++n)
        Needed += B.Left[n] * ((n + 1) / 2);
    if (Needed == 0)
        return true;
    const int Rows = Shape.Lines[0];
    // The open squares of each row, the rows off the board empty.
    TBits Open[MaxBoardSize + 2]{};
    for (int r = 0; r < Rows; ++r)
        Open[r + 1] = Shape.Squares[0] & static_cast<TBits>(~B.Taken[0][r + 1]);
    for (int Down = 0; Down < 2; ++Down) {
        // The blocks' rows: r - Down and r - Down + 1, from r = 0 on, two at a time.
        TBits Pairs[MaxBoardSize / 2 + 1]{};
        int PairCount = 0;
        for (int r = -Down; r < Rows; r += 2)
            Pairs[PairCount++] = Open[r + 1] | Open[r + 2];
        for (int Across = 0; Across < 2; ++Across) {
            // Blocks of columns (2j - Across, 2j - Across + 1): shifted so that each starts at an
            // even bit.
            constexpr unsigned Even = 0x55555555u;
            int Blocks = 0;
            for (int i = 0; i < PairCount; ++i) {
                const unsigned Line = static_cast<unsigned>(Pairs[i]) << Across;
                Blocks += SquaresIn(static_cast<TBits>((Line | Line >> 1) & Even));
            }
            if (Blocks < Needed)
                return false;
        }
    }
    return true;
}

TRoom PartRoom(const TPuzzleDef& Def, const TKnown& Known)
{
    TRoom Room;
    for (auto& Part : Room.For)
        for (auto& View : Part)
            for (TBits& Line : View)
                Line = static_cast<TBits>(~0u);
    for (const TKnown* Squares : {&Def.Givens(), &Known})
    for (const TPlacement& Given : *Squares) {
        if (Given.Kind == pkWater || Given.Kind == pkShipPart)
            continue;
        const int Slot[Views] = {Given.Row, Given.Col};
        const TBits Square[Views] = {Span(Given.Col - 1, 1), Span(Given.Row - 1, 1)};
        for (int Part = 0; Part < RoomParts; ++Part)
            for (int v = 0; v < Views; ++v) {
                const bool Fits = Given.Kind == pkMiddle ? Part == rpMiddle
                                  : Given.Kind == pkSingle
                                      ? Part == rpSingle
                                      : (Part == rpFront && Given.Kind == (v == 0 ? pkHFront : pkVFront)) ||
                                            (Part == rpLast && Given.Kind == (v == 0 ? pkHLast : pkVLast));
                if (!Fits)
                    Room.For[Part][v][Slot[v]] &= static_cast<TBits>(~Square[v]);
            }
    }
    return Room;
}

void FindSpots(const TRoom& Room, const TShape& Shape, const TBoard& B, int Length, TSpotList& Spots)
{
    Spots.Size = 0;
    // A one-square ship has no direction: it is kept in the rows' view only.
    const int Directions = Length == 1 ? 1 : Views;
    for (int v = 0; v < Directions; ++v)
        for (int l = 0; l < Shape.Lines[v]; ++l) {
            if (B.Count[v][l] < Length)
                continue;
            const int i = l + 1;
            const unsigned Open = Shape.Squares[v] & ~B.Taken[v][i];
            auto May = [&](TRoomPart Part) { return Open & Room.For[Part][v][i]; };
            unsigned Starts = May(rpSingle);
            if (Length > 1) {
                Starts = May(rpFront);
                for (int k = 1; k < Length - 1; ++k)
                    Starts &= May(rpMiddle) >> k;
                Starts &= May(rpLast) >> (Length - 1);
            }
            for (; Starts; Starts &= Starts - 1) {
                const TSpot Spot{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(l),
                                 static_cast<std::uint8_t>(std::countr_zero(Starts)),
                                 static_cast<std::uint8_t>(Length)};
                if (Fits(B, Spot))
                    Spots.At[Spots.Size++] = Spot;
            }
        }
}

} // namespace skerrow::solver
