// Where the ships that are left can still lie: every legal placement of every remaining length.
//
// A placement is legal when its squares are not water, no ship part lies just beyond its ends or
// beside it, the shapes shown on its squares are the parts it would put there, it is not a ship
// already finished, and making it (its parts, and water all round) leaves every line it touches
// able to meet its total without going over. Each condition holds for the real position of every
// ship of a solution, so a square no legal placement covers cannot be a part of a remaining ship.
#pragma once

#include "engine/LogicBoard.h"
#include "engine/PlaceLists.h"

#include <string>
#include <vector>

namespace skerrow::logic {

// The legal placements of every length with a ship left.
const TPlaces& PlacesOf(const TBoard& B);
// How many of them have k squares (counted up to one more than Most), and those, line by line and
// along each by their starts.
int PlaceCount(const TBoard& B, const TPlaces& Places, int k, int Most = MaxSide * MaxSide);
std::vector<TPlace> PlacesOfLength(const TBoard& B, const TPlaces& Places, int k);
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
std::string PlaceText(const TBoard& B, const TPlace& P);  // "(2,1)-(5,1)"

} // namespace skerrow::logic
