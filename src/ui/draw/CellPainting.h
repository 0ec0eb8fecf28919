// Painting the cells of the board grid and the fleet grid from the puzzle state, in the colours
// of the current theme (Theme.h). Painting only reads the state; the one lasting effect is that
// the fleet grid's first column may widen to fit a class name.
#pragma once

#include "model/Puzzle.h"
#include "ui/draw/Canvas.h"
#include "ui/draw/CellExtras.h"

#include <vector>

namespace skerrow {

class TStringGrid;

// A board cell (ACol, ARow), from 0 to the board's width and height: the header cells of column 0
// and row 0 show their text in bold, red when the line holds more parts than its total, green when
// it holds exactly its total, black otherwise (always for a total not told), narrowed to fit on a
// board of more than 10 squares a line; a square shows the glyph of its part, the water glyph when
// it is given water, or a cross while ShowUnavailable is set and the square is marked "X".
void BoardGridDrawCell(TCanvas& Canvas, const TPuzzleState& State, bool ShowUnavailable, int ACol,
                       int ARow, TRect Rect);

// Paints Extras over a board cell that BoardGridDrawCell has just painted.
void BoardGridDrawExtras(TCanvas& Canvas, const TPuzzleState& State, int ACol, int ARow, TRect Rect,
                         const TCellExtras& Extras);

// The colours of the extras, for the window's legend and for tests.
QColor NoteColor();
QColor CursorColor();
QColor OutlineColor(TCellExtras::TOutline Outline);

// The room a class name takes in the fleet's first column, in the canvas's font Font, with its
// insets in a row Height high: the column widens to it as the name is painted.
int FleetNameWidth(const QFont& Font, const QString& Name, int Height);

// A fleet cell: row ARow shows the class Ships[ARow] (name, total, available, then its picture in
// columns 3 on). A row with no class stays empty. Column 0 of Grid widens to fit the name.
void ShipGridDrawCell(TCanvas& Canvas, const std::vector<TShiprec>& Ships, TStringGrid& Grid, int ACol,
                      int ARow, TRect Rect);

} // namespace skerrow
