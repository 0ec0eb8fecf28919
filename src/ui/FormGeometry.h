// Where the form's controls lie for a board and a fleet at a zoom, and how large the form is.
//
// The arrangement is always the form's own: the instructions, the cases and the buttons keep their
// stored places on the left; on the right the fleet's column heads, the fleet, the puzzle's name
// and the note on the numbers, and the board, one under the other; the footer along the bottom.
// Only the right-hand column changes: the fleet has a row per ship class and a picture column per
// square of the longest ship, the board a column and a row per line, and the form is as large as
// they need, never smaller than its stored 854 x 604. For 10 x 10 with four classes at actual size
// every rectangle is the stored one, pixel for pixel.
//
// The zoom scales the fleet, its heads and the board, with their fonts; the board may be larger
// still (a window enlarged by hand gives the board the room it gained).
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace skerrow {

// What the layout needs to know of a puzzle.
struct TBoardShape {
    int Width = 10;        // squares across
    int Height = 10;       // squares down
    int ShipClasses = 4;   // rows of the fleet grid
    int LongestShip = 4;   // picture columns of the fleet grid

    bool operator==(const TBoardShape&) const = default;
};

// The window's stored place on the desktop, where it opens when it fits there.
inline constexpr QPoint StoredPlace(335, 65);

// The zoom's steps, in percent of the actual size.
inline constexpr std::array<int, 10> ZoomSteps = {67, 75, 80, 90, 100, 110, 125, 150, 175, 200};
inline constexpr int ActualSizeStep = 4;
// The side of a square, and of a fleet picture, at a zoom: 30 pixels at actual size.
int CellAt(int Percent);
// The largest square the board is ever given.
inline constexpr int LargestCell = 150;

struct TFormGeometry {
    QRect Label1;                   // the fleet's column heads
    int Label1PixelSize = 13;       // their font's size
    QRect ShipGrid;
    // The name, total and available columns, then pictures of FleetCell. The name column may be
    // widened for a long name: the grid's blank past its cells takes that up.
    std::array<int, 3> FleetColumns{};
    int FleetCell = 30;             // the fleet's picture columns and its rows
    QPoint NameLbl;                 // the puzzle's name, sized to its text
    QRect Label2;                   // the note on the numbers
    QRect BoardGrid;
    int BoardCell = 30;             // every column and row of the board, headers included
    QSize Form;
    // Whether the board is what makes the form this wide and this high: something else (the
    // instructions, the fleet) needs as much room or more.
    bool BoardSetsWidth = false;
    bool BoardSetsHeight = false;

    bool operator==(const TFormGeometry&) const = default;
};

// The layout with the fleet at Percent and the board's squares BoardCell pixels wide.
TFormGeometry LayOut(const TBoardShape& Shape, int Percent, int BoardCell);
// The layout at a zoom: the board's squares as large as the zoom makes them.
TFormGeometry LayOut(const TBoardShape& Shape, int Percent);

// The board's square in a form of Room: the zoom's own, larger as far as the room the form has
// beyond what it needs at the zoom lets the board grow. The form then fits in Room.
int FittingBoardCell(const TBoardShape& Shape, int Percent, QSize Room);

// The zoom step to open at: Preferred when the form fits in Room there, else the largest step below
// it at which the form fits, or at which the board is no longer what makes it too wide or too high
// (a smaller board would not make the form any smaller there). The smallest step when none does.
int OpeningStep(const TBoardShape& Shape, int Preferred, QSize Room);

} // namespace skerrow
