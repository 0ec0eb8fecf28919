#include "ui/FormGeometry.h"

#include <algorithm>
#include <cmath>

namespace skerrow {

namespace {

// The stored form, client pixels at 96 dpi.
constexpr QSize StoredForm(854, 604);
constexpr int RightColumn = 416;        // the left edge of the fleet, the name and the board
constexpr int HeadsTop = 24;            // the fleet's column heads
constexpr QSize Heads(209, 16);
constexpr int HeadsPixelSize = 13;
constexpr int NameBelowFleet = 31;      // from the fleet's bottom edge: the name (at 200 below 169) ...
constexpr int NoteBelowFleet = 15;      // ... the note on the numbers (184) ...
constexpr int BoardBelowFleet = 55;     // ... and the board (224)
constexpr QSize Note(177, 40);
constexpr int NoteLeft = 584;           // the note ends where the 10 x 10 board does, at 761
constexpr int FleetRightMargin = 53;    // the fleet ends at 801, the form at 854
constexpr int BoardRightMargin = 93;    // the board ends at 761
constexpr int BelowBoard = 35;          // the board ends at 569, as do the buttons; then the footer
constexpr int FleetBlank = 64;          // the fleet grid is wider than its cells by this much
constexpr int FleetExtraHeight = 1;     // and higher by one pixel
constexpr int GridFrame = 2;            // a grid's frame on each side
constexpr int GridLine = 1;             // and the line after each cell
constexpr int StoredCell = 30;
constexpr std::array<int, 3> StoredFleetColumns = {90, 50, 50};

int Scaled(int Pixels, int Percent) { return static_cast<int>(std::lround(Pixels * Percent / 100.0)); }

// The width or height of a grid of Count cells of Cell pixels each.
int GridExtent(int Count, int Cell) { return Count * (Cell + GridLine) + 2 * GridFrame; }

bool Fits(QSize Size, QSize Room) { return Size.width() <= Room.width() && Size.height() <= Room.height(); }

} // namespace

int CellAt(int Percent) { return Scaled(StoredCell, Percent); }

TFormGeometry LayOut(const TBoardShape& Shape, int Percent, int BoardCell)
{
    TFormGeometry g;
    g.Label1PixelSize = Scaled(HeadsPixelSize, Percent);
    g.Label1 = QRect(QPoint(RightColumn, HeadsTop), QSize(Scaled(Heads.width(), Percent), Scaled(Heads.height(), Percent)));

    g.FleetCell = CellAt(Percent);
    for (std::size_t k = 0; k < g.FleetColumns.size(); ++k)
        g.FleetColumns[k] = Scaled(StoredFleetColumns[k], Percent);
    const int pictures = std::max(1, Shape.LongestShip);
    const int rows = std::max(1, Shape.ShipClasses);
    int cellsWide = 2 * GridFrame + pictures * (g.FleetCell + GridLine);
    for (int width : g.FleetColumns)
        cellsWide += width + GridLine;
    g.ShipGrid = QRect(RightColumn, g.Label1.bottom() + 1, cellsWide + FleetBlank,
                       GridExtent(rows, g.FleetCell) + FleetExtraHeight);

    const int fleetBottom = g.ShipGrid.bottom() + 1;
    g.BoardCell = BoardCell;
    g.BoardGrid = QRect(RightColumn, fleetBottom + BoardBelowFleet, GridExtent(Shape.Width + 1, BoardCell),
                        GridExtent(Shape.Height + 1, BoardCell));
    const int boardRight = g.BoardGrid.right() + 1;
    g.NameLbl = QPoint(RightColumn, fleetBottom + NameBelowFleet);
    g.Label2 = QRect(QPoint(std::max(NoteLeft, boardRight - Note.width()), fleetBottom + NoteBelowFleet), Note);

    const int othersWide = std::max(StoredForm.width(), g.ShipGrid.right() + 1 + FleetRightMargin);
    const int boardWide = boardRight + BoardRightMargin;
    const int othersHigh = StoredForm.height();  // the instructions, the cases and the buttons
    const int boardHigh = g.BoardGrid.bottom() + 1 + BelowBoard;
    g.Form = QSize(std::max(othersWide, boardWide), std::max(othersHigh, boardHigh));
    g.BoardSetsWidth = boardWide > othersWide;
    g.BoardSetsHeight = boardHigh > othersHigh;
    return g;
}

TFormGeometry LayOut(const TBoardShape& Shape, int Percent) { return LayOut(Shape, Percent, CellAt(Percent)); }

int FittingBoardCell(const TBoardShape& Shape, int Percent, QSize Room)
{
    const TFormGeometry natural = LayOut(Shape, Percent);
    const QSize extra = (Room - natural.Form).expandedTo(QSize(0, 0));
    const QSize most = natural.BoardGrid.size() + extra;
    int cell = natural.BoardCell;
    while (cell < LargestCell && Fits(LayOut(Shape, Percent, cell + 1).BoardGrid.size(), most))
        ++cell;
    return cell;
}

int OpeningStep(const TBoardShape& Shape, int Preferred, QSize Room)
{
    for (int step = std::clamp(Preferred, 0, static_cast<int>(ZoomSteps.size()) - 1); step >= 0; --step) {
        const TFormGeometry g = LayOut(Shape, ZoomSteps[static_cast<std::size_t>(step)]);
        const bool wideEnough = g.Form.width() <= Room.width() || !g.BoardSetsWidth;
        const bool highEnough = g.Form.height() <= Room.height() || !g.BoardSetsHeight;
        if (wideEnough && highEnough)
            return step;
    }
    return 0;
}

} // namespace skerrow
