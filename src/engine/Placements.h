// Where the ships that are left can still lie: every legal placement of every remaining length.
//
// A placement is legal when its squares are not water, no ship part lies just beyond its ends or
// beside it, the shapes shown on its squares are the parts it would put there, it is not a ship
// already finished, and making it (its parts, and water all round) leaves every line it touches
// able to meet its total without going over. Each condition holds for the real position of every
// ship of a solution, so a square no legal placement covers cannot be a part of a remaining ship.
#pragma once

#include "engine/LogicBoard.h"

#include <string>
#include <vector>

namespace skerrow::logic {

struct TPlace {
    std::int8_t Line;   // the row or column it lies along (a one-square ship: its row)
    std::int8_t Start;  // its first square in that line
    std::int8_t Len;
};

using TRows = std::array<TMask, MaxSide>;

struct TPlaces {
    static constexpr int Capacity = MaxSide * MaxSide + 2 * MaxSide * MaxSide * (MaxShipLength - 1);
    int Count = 0;
    std::array<int, MaxShipLength + 2> From{};  // the placements of length k: From[k] .. From[k + 1] - 1
    // Those of length k along line L: Along[k][L] .. Along[k][L + 1] - 1 (for k from 1 to the
    // longest, L up to the number of lines).
    std::array<std::array<std::int16_t, MaxLines + 1>, MaxShipLength + 1> Along{};
    // The same as masks of their first squares, [L][k]; [L][0]: the squares they cover, together.
    std::array<std::array<TMask, MaxShipLength + 1>, MaxLines> Starts{};
    std::array<TPlace, Capacity> Items;
};

// The last placements found, and the position they were found on (kept in the solve's TMemo).
// The tier 3 techniques all start from the same position until one of them succeeds, so they
// find the placements once.
struct TPlacesMemo {
    bool Valid = false;
    bool Listed = false;  // Places.Items, From and Along too, not only Starts
    std::array<TMask, MaxLines> Ship{}, Water{};
    TPlaces Places;

    // After what is known of a shape changed (the squares alone do not show it).
    void Forget() { Valid = false; }
};

// The legal placements of every length with a ship left, shortest first.
const TPlaces& PlacesOf(const TBoard& B);
// The same, but only their starts and the squares they cover (TPlaces::Starts).
const TPlaces& StartsOf(const TBoard& B);
// The squares a placement covers, and the squares around it that would be water, per row.
void ShapeOf(const TBoard& B, const TPlace& P, TRows& Cover, TRows& Halo);
// A line a ship would break: it would take more parts than the line's total leaves room for
// (Over), or turn to water squares the line needs to reach its total.
struct TLineFault {
    int Line = -1;
    bool Over = false;
    bool operator==(const TLineFault&) const = default;
};
// Why no legal placement covers the open square (c, r): as few lines as some placement over it
// that water, other ships and the shapes shown do not rule out would break, in line order (over
// before short). Empty when those rule every placement out.
std::vector<TLineFault> NoFitFaults(const TBoard& B, int c, int r);

// The squares some legal placement covers, per row.
TRows Coverable(const TBoard& B, const TPlaces& Places);
// Whether placement P holds the whole of the open run Piece.
bool Holds(const TBoard& B, const TPlace& P, const TPiece& Piece);
std::string PlaceText(const TBoard& B, const TPlace& P);  // "(2,1)-(5,1)"

} // namespace skerrow::logic
