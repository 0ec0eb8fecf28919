// An owner-drawn grid of cells: a 2-pixel sunken frame around columns and rows of stored sizes,
// each cell followed by a 1-pixel grid line. The grid paints only its frame and lines; every
// cell is painted by OnDrawCell on a canvas at the screen's pixel ratio, so a scaled screen
// stays sharp.
#pragma once

#include "ui/draw/Canvas.h"
#include "ui/draw/GridCell.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

namespace skerrow {

class TStringGrid : public QWidget {
public:
    TStringGrid(int ColCount, int RowCount, int FixedCols, int FixedRows, int DefaultColWidth,
                int DefaultRowHeight, QWidget* Parent = nullptr);

    int ColCount() const { return static_cast<int>(ColWidths.size()); }
    int RowCount() const { return static_cast<int>(RowHeights.size()); }

    // Column and row indexes outside the grid throw std::out_of_range, as does a negative width.
    int ColWidth(int ACol) const;
    // A new width repaints the whole grid.
    void SetColWidth(int ACol, int Width);
    int RowHeight(int ARow) const;
    // ColCount x RowCount cells, every column ColWidth wide and every row RowHeight high; the fixed
    // columns and rows stay as many as they were (std::out_of_range when fewer cells are left).
    // Repaints the whole grid when anything changed.
    void SetCells(int ColCount, int RowCount, int ColWidth, int RowHeight);

    // The cell under a point in client coordinates; -1, -1 on a grid line, on the frame or
    // outside the cells.
    TGridCell MouseToCell(QPoint Client) const;
    // The cell's rectangle in client coordinates.
    TRect CellRect(int ACol, int ARow) const;
    // Has the cell painted again at the next paint, and nothing else.
    void InvalidateCell(int ACol, int ARow);
    // Has every cell painted again at the next paint.
    void Invalidate();

    // The font of the canvas handed to OnDrawCell; the widget's own font is not used for cells.
    const QFont& CanvasFont() const { return CellFont; }
    void SetCanvasFont(const QFont& Font);

    // Paints one cell; Rect is the cell's rectangle on the canvas. Drawing stays inside it.
    std::function<void(TCanvas& Canvas, int ACol, int ARow, TRect Rect)> OnDrawCell;
    // A left-button click on a cell that is not fixed; not raised by the release that ends a
    // double-click.
    std::function<void()> OnClick;
    // A left-button double-click on any cell, fixed ones included.
    std::function<void()> OnDblClick;
    // A press of the right button on a cell that is not fixed.
    std::function<void()> OnRightClick;
    // A key pressed while the grid has the focus; true when it was used.
    std::function<bool(const QKeyEvent& Key)> OnKey;
    // The grid took or lost the focus.
    std::function<void()> OnFocusChanged;
    // SetColWidth changed a column's width (also while cells are painted, to make room for one).
    std::function<void(int ACol)> OnColWidthChanged;
    // For screen readers (GridAccessibility.h): what a cell shows, in words, and which cell has
    // the keyboard's focus while the grid has it.
    std::function<QString(int ACol, int ARow)> OnDescribeCell;
    std::function<TGridCell()> OnFocusCell;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    // The grid draws no focus of its own, so taking or losing the focus repaints nothing.
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    int ColLeft(int ACol) const;
    void CheckCounts(int ColCount, int RowCount, int ColWidth, int RowHeight) const;
    int RowTop(int ARow) const;
    int CellsRight() const;
    int CellsBottom() const;
    bool PrepareBacking(QSize DeviceSize, qreal Ratio);
    void PaintChrome(TCanvas& Canvas);
    void PaintCells(TCanvas& Canvas, const QRegion& Dirty);
    // At a fractional pixel ratio: each dirty cell painted on an image of its own, at its device
    // rectangle, and laid onto the backing pixel for pixel.
    void PaintCellsOnWholePixels(const QRegion& Dirty, qreal Ratio);
    // The device pixels of a cell at Ratio: lines between cells are all one whole number of
    // pixels thick, and the cells take what is left between them.
    QRect DeviceCellRect(int ACol, int ARow, qreal Ratio) const;
    void DrawCell(TCanvas& Canvas, int ACol, int ARow, TRect Rect);

    std::vector<int> ColWidths;
    std::vector<int> RowHeights;
    int FixedColCount;
    int FixedRowCount;
    QFont CellFont;
    QImage Backing;  // what was painted last, at the pixel ratio of the last paint
    bool ClickPending = false;
};

} // namespace skerrow
