#include "ui/draw/StringGrid.h"

#include "model/Checked.h"
#include "ui/draw/Theme.h"

#include <QGuiApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <qdrawutil.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace skerrow {

namespace {

constexpr int FrameWidth = 2;
constexpr int LineWidth = 1;

// A fresh drawing surface starts with the desktop's standard face at 8 points, whatever font the
// widget itself was given.
QFont DefaultCanvasFont()
{
    QFont font = QGuiApplication::font();
    font.setPointSize(8);
    return font;
}

// Index of the span under Offset, counting spans of the given sizes each followed by a line;
// -1 on a line or past the last span.
int SpanAt(const std::vector<int>& Sizes, int Offset)
{
    int start = FrameWidth;
    for (int i = 0; i < static_cast<int>(Sizes.size()); ++i) {
        if (Offset >= start && Offset < start + Sizes[i])
            return i;
        start += Sizes[i] + LineWidth;
    }
    return -1;
}

} // namespace

TStringGrid::TStringGrid(int ColCount, int RowCount, int FixedCols, int FixedRows, int DefaultColWidth,
                         int DefaultRowHeight, QWidget* Parent)
    : QWidget(Parent), FixedColCount(FixedCols), FixedRowCount(FixedRows), CellFont(DefaultCanvasFont())
{
    CheckCounts(ColCount, RowCount, DefaultColWidth, DefaultRowHeight);
    ColWidths.assign(static_cast<std::size_t>(ColCount), DefaultColWidth);
    RowHeights.assign(static_cast<std::size_t>(RowCount), DefaultRowHeight);
    // Every pixel is painted here, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void TStringGrid::CheckCounts(int ColCount, int RowCount, int ColWidth, int RowHeight) const
{
    CheckIndex(ColCount, 1, INT_MAX, "column count");
    CheckIndex(RowCount, 1, INT_MAX, "row count");
    CheckIndex(FixedColCount, 0, ColCount, "fixed columns");
    CheckIndex(FixedRowCount, 0, RowCount, "fixed rows");
    CheckIndex(ColWidth, 0, INT_MAX, "column width");
    CheckIndex(RowHeight, 0, INT_MAX, "row height");
}

void TStringGrid::SetCells(int ColCount, int RowCount, int ColWidth, int RowHeight)
{
    CheckCounts(ColCount, RowCount, ColWidth, RowHeight);
    std::vector<int> widths(static_cast<std::size_t>(ColCount), ColWidth);
    std::vector<int> heights(static_cast<std::size_t>(RowCount), RowHeight);
    if (widths == ColWidths && heights == RowHeights)
        return;
    ColWidths = std::move(widths);
    RowHeights = std::move(heights);
    update();
}

int TStringGrid::ColWidth(int ACol) const
{
    CheckIndex(ACol, 0, ColCount() - 1, "column");
    return ColWidths[static_cast<std::size_t>(ACol)];
}

void TStringGrid::SetColWidth(int ACol, int Width)
{
    CheckIndex(ACol, 0, ColCount() - 1, "column");
    CheckIndex(Width, 0, INT_MAX, "column width");
    int& stored = ColWidths[static_cast<std::size_t>(ACol)];
    if (stored == Width)
        return;
    stored = Width;
    update();
    if (OnColWidthChanged)
        OnColWidthChanged(ACol);
}

int TStringGrid::RowHeight(int ARow) const
{
    CheckIndex(ARow, 0, RowCount() - 1, "row");
    return RowHeights[static_cast<std::size_t>(ARow)];
}

int TStringGrid::ColLeft(int ACol) const
{
    int left = FrameWidth;
    for (int c = 0; c < ACol; ++c)
        left += ColWidths[static_cast<std::size_t>(c)] + LineWidth;
    return left;
}

int TStringGrid::RowTop(int ARow) const
{
    int top = FrameWidth;
    for (int r = 0; r < ARow; ++r)
        top += RowHeights[static_cast<std::size_t>(r)] + LineWidth;
    return top;
}

int TStringGrid::CellsRight() const
{
    return ColLeft(ColCount());
}

int TStringGrid::CellsBottom() const
{
    return RowTop(RowCount());
}

TGridCell TStringGrid::MouseToCell(QPoint Client) const
{
    // The frame on the right and bottom edges hides whatever cells would lie under it.
    if (!rect().adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth).contains(Client))
        return {};
    const int col = SpanAt(ColWidths, Client.x());
    const int row = SpanAt(RowHeights, Client.y());
    if (col < 0 || row < 0)
        return {};
    return {col, row};
}

TRect TStringGrid::CellRect(int ACol, int ARow) const
{
    const int width = ColWidth(ACol);
    const int height = RowHeight(ARow);
    const int left = ColLeft(ACol);
    const int top = RowTop(ARow);
    return {left, top, left + width, top + height};
}

void TStringGrid::InvalidateCell(int ACol, int ARow)
{
    update(CellRect(ACol, ARow).ToQRect());
}

void TStringGrid::Invalidate()
{
    update();
}

void TStringGrid::SetCanvasFont(const QFont& Font)
{
    CellFont = Font;
    update();
}

QSize TStringGrid::sizeHint() const
{
    return {CellsRight() + FrameWidth, CellsBottom() + FrameWidth};
}

bool TStringGrid::PrepareBacking(QSize DeviceSize, qreal Ratio)
{
    if (Backing.size() == DeviceSize && Backing.devicePixelRatio() == Ratio)
        return false;
    Backing = QImage(DeviceSize, QImage::Format_RGB32);
    Backing.setDevicePixelRatio(Ratio);
    return true;
}

// The frame, the grid lines and the empty area past the last cells, which has the colour of a
// window's inside.
void TStringGrid::PaintChrome(TCanvas& Canvas)
{
    QPainter& painter = Canvas.Painter();
    const int right = CellsRight();
    const int bottom = CellsBottom();
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.fillRect(QRect(FrameWidth, FrameWidth, right - FrameWidth, bottom - FrameWidth), Colors().GridLine);
    qDrawWinPanel(&painter, rect(), palette(), true);
}

void TStringGrid::PaintCells(TCanvas& Canvas, const QRegion& Dirty)
{
    for (int row = 0; row < RowCount(); ++row) {
        for (int col = 0; col < ColCount(); ++col) {
            const TRect cell = CellRect(col, row);
            if (!Dirty.intersects(cell.ToQRect()))
                continue;
            Canvas.SetClipRect(cell);
            DrawCell(Canvas, col, row, cell);
        }
    }
    Canvas.ClearClip();
}

void TStringGrid::DrawCell(TCanvas& Canvas, int ACol, int ARow, TRect Rect)
{
    if (OnDrawCell) {
        OnDrawCell(Canvas, ACol, ARow, Rect);
    } else {
        Canvas.SetBrushColor(Colors().Square);
        Canvas.FillRect(Rect);
    }
}

QRect TStringGrid::DeviceCellRect(int ACol, int ARow, qreal Ratio) const
{
    const int line = std::max(1, static_cast<int>(Ratio));
    auto span = [&](int Start, int Size, bool First) {
        const int from = First ? qRound(Start * Ratio) : qRound((Start - LineWidth) * Ratio) + line;
        return std::pair{from, qRound((Start + Size) * Ratio)};
    };
    const TRect cell = CellRect(ACol, ARow);
    const auto [left, right] = span(cell.Left, cell.Width(), ACol == 0);
    const auto [top, bottom] = span(cell.Top, cell.Height(), ARow == 0);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void TStringGrid::PaintCellsOnWholePixels(const QRegion& Dirty, qreal Ratio)
{
    const qreal backingRatio = Backing.devicePixelRatio();
    Backing.setDevicePixelRatio(1);  // laid on device pixel for device pixel
    QPainter backing(&Backing);
    for (int row = 0; row < RowCount(); ++row) {
        for (int col = 0; col < ColCount(); ++col) {
            const TRect cell = CellRect(col, row);
            const QRect device = DeviceCellRect(col, row, Ratio);
            if (!Dirty.intersects(cell.ToQRect()) || device.isEmpty() || cell.Width() == 0)
                continue;
            // The cell's logical rectangle covers every device pixel of the image, across and down
            // (a row or a column of it past the image's edge is cut off).
            QImage image(device.size(), QImage::Format_RGB32);
            image.fill(Colors().GridLine);
            image.setDevicePixelRatio(std::max(static_cast<qreal>(device.width()) / cell.Width(),
                                               static_cast<qreal>(device.height()) / std::max(1, cell.Height())));
            {
                TCanvas canvas(image);
                canvas.SetFont(CellFont);
                canvas.SetFontColor(Colors().GridText);
                DrawCell(canvas, col, row, TRect{0, 0, cell.Width(), cell.Height()});
            }
            image.setDevicePixelRatio(1);
            backing.drawImage(device.topLeft(), image);
        }
    }
    backing.end();
    Backing.setDevicePixelRatio(backingRatio);
}

void TStringGrid::paintEvent(QPaintEvent* Event)
{
    if (size().isEmpty())
        return;
    QPainter screen(this);
    // The ratio of the surface really painted on: the screen's backing store, or the image a
    // render() or grab() draws into, which the widget's own ratio does not tell.
    const qreal ratio = screen.paintEngine()->paintDevice()->devicePixelRatio();
    const QSize deviceSize = (QSizeF(size()) * ratio).toSize();
    const bool fresh = PrepareBacking(deviceSize, ratio);
    // Only the cells that were invalidated are painted again, not every cell of their bounding box.
    const QRegion dirty = fresh ? QRegion(rect()) : Event->region();
    // At a whole-number ratio every cell lands on whole device pixels; at a fractional one cells
    // laid out in logical pixels would leave lines of 1 and 2 device pixels by turns.
    const bool wholePixels = ratio == std::floor(ratio);
    {
        TCanvas canvas(Backing);
        canvas.Painter().setClipRegion(dirty);
        PaintChrome(canvas);
        canvas.ClearClip();
        canvas.SetFont(CellFont);
        canvas.SetFontColor(Colors().GridText);
        if (wholePixels)
            PaintCells(canvas, dirty);
    }
    if (!wholePixels)
        PaintCellsOnWholePixels(dirty, ratio);
    const QRect target = Event->rect();
    const QRectF source(QPointF(target.topLeft()) * ratio, QSizeF(target.size()) * ratio);
    screen.drawImage(target, Backing, source);
}

void TStringGrid::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::RightButton) {
        const TGridCell cell = MouseToCell(Event->position().toPoint());
        if (cell.Col >= FixedColCount && cell.Row >= FixedRowCount && OnRightClick)
            OnRightClick();
        return;
    }
    if (Event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(Event);
    const TGridCell cell = MouseToCell(Event->position().toPoint());
    ClickPending = cell.Col >= FixedColCount && cell.Row >= FixedRowCount;
}

void TStringGrid::mouseReleaseEvent(QMouseEvent* Event)
{
    if (Event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(Event);
    if (!ClickPending)
        return;
    ClickPending = false;
    if (OnClick)
        OnClick();
}

void TStringGrid::mouseDoubleClickEvent(QMouseEvent* Event)
{
    // The second press of a double-click arrives as this event alone; its release is no click.
    ClickPending = false;
    if (Event->button() != Qt::LeftButton)
        return QWidget::mouseDoubleClickEvent(Event);
    if (MouseToCell(Event->position().toPoint()).Col >= 0 && OnDblClick)
        OnDblClick();
}

void TStringGrid::keyPressEvent(QKeyEvent* Event)
{
    if (OnKey && OnKey(*Event))
        Event->accept();
    else
        QWidget::keyPressEvent(Event);
}

void TStringGrid::focusInEvent(QFocusEvent* Event)
{
    Event->accept();
    if (OnFocusChanged)
        OnFocusChanged();
}

void TStringGrid::focusOutEvent(QFocusEvent* Event)
{
    Event->accept();
    if (OnFocusChanged)
        OnFocusChanged();
}

} // namespace skerrow
