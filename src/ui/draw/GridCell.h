// A cell of a grid by column and row. No Qt: the board's own state uses it too.
#pragma once

namespace skerrow {

// A cell of the grid, or -1, -1 for a point on no cell.
struct TGridCell {
    int Col = -1;
    int Row = -1;

    bool operator==(const TGridCell&) const = default;
};

} // namespace skerrow
