// The fleet laid out on a board: at random, as the generator begins each attempt, and the
// question whether it fits there at all, which a fleet of the player's own may not.
#pragma once

#include "engine/Random.h"
#include "model/Squares.h"

#include <optional>
#include <vector>

namespace skerrow {

// A board and its fleet, longest ship first.
struct TFleetBoard {
    int W;
    int H;
    std::vector<int> Fleet;
};

// The fleet placed at random, longest ship first, each ship drawn from every place it still fits
// (not touching the ships before it); nullopt when a ship finds no place.
std::optional<std::vector<TPlacement>> LayFleet(const TFleetBoard& Board, TRandom& R);

// Whether the fleet has any layout on the board, by trying every one (ships of one length in
// increasing order of place, so each set of places once) until one fits or a budget of places has been
// tried; nullopt when the budget ran out first.
std::optional<bool> FleetFits(const TFleetBoard& Board);

} // namespace skerrow
