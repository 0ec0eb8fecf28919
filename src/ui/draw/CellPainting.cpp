#include "ui/draw/CellPainting.h"

#include "ui/Language.h"
#include "ui/draw/Glyphs.h"
#include "ui/draw/StringGrid.h"
#include "ui/draw/SystemColors.h"
#include "ui/draw/Theme.h"

#include <algorithm>

namespace skerrow {

namespace {

// Text starts 4 pixels in from a cell's corner when the cell is 30 high, and as much more or less
// as the cell is higher or lower.
int TextInset(TRect Rect) { return std::max(1, (Rect.Height() * 4 + 15) / 30); }

void DrawPart(TCellCode Code, TCanvas& Canvas, TRect Rect)
{
    const char orientation = static_cast<char>(Code.Dir);
    switch (Code.Part) {
    case TPart::Front: DrawFront(orientation, Canvas, Rect); break;
    case TPart::Middle: DrawBlock('S', Canvas, Rect); break;
    case TPart::Last: DrawLast(orientation, Canvas, Rect); break;
    case TPart::Single: DrawBlock('C', Canvas, Rect); break;
    case TPart::Unknown: DrawShipPart(Canvas, Rect); break;
    default: break;
    }
}

void DrawCross(TCanvas& Canvas, TRect Rect)
{
    Canvas.SetPenColor(Colors().Cross);
    Canvas.MoveTo(Rect.Left, Rect.Top);
    Canvas.LineTo(Rect.Right, Rect.Bottom);
    Canvas.MoveTo(Rect.Left, Rect.Bottom);
    Canvas.LineTo(Rect.Right, Rect.Top);
}

// Too many parts is tested first: it is the one the player must act on.
QColor HeaderColor(std::int32_t Total, std::int32_t Placed)
{
    const TLineState state = LineState(Total, Placed);
    if (state == TLineState::OverFull)
        return Colors().LineOver;
    if (state == TLineState::Complete)
        return Colors().LineComplete;
    return Colors().LineShort;
}

void DrawHeaderText(TCanvas& Canvas, const TPuzzleState& State, int ACol, int ARow, TRect Rect)
{
    const bool columnHeader = ARow == 0;
    const std::int32_t total = columnHeader ? State.ColTotal[ACol] : State.RowTotal[ARow];
    const std::int32_t placed = columnHeader ? State.ColPlaced[ACol] : State.RowPlaced[ARow];
    const QString text = QString::fromStdString(State.Cells[ACol][ARow]);
    const int inset = TextInset(Rect);
    Canvas.SetFontStyle({.Bold = true});
    Canvas.SetFontColor(HeaderColor(total, placed));
    // Lines of more than 10 squares may have totals of two digits ("13/12"), as wide as a header:
    // there the text moves left, and narrows when even that is not enough.
    const QFont font = Canvas.Font();
    int left = inset;
    if (State.Width() > BoardSize || State.Height() > BoardSize) {
        const int room = Rect.Width() - 2;
        if (const int wide = Canvas.TextWidth(text); wide > room && font.pointSizeF() > 0) {
            QFont narrow = font;
            narrow.setPointSizeF(font.pointSizeF() * room / wide);
            Canvas.SetFont(narrow);
        }
        left = std::clamp(Rect.Width() - Canvas.TextWidth(text), 1, inset);
    }
    Canvas.TextOut(Rect.Left + left, Rect.Top + inset, text);
    Canvas.SetFont(font);
    Canvas.SetFontColor(Colors().GridText);
    Canvas.SetFontStyle({});
}

// Column 0 grows to the widest name painted so far, plus the text's inset on both sides.
void FitNameColumn(TCanvas& Canvas, TStringGrid& Grid, const QString& Name, TRect Rect)
{
    const int needed = Canvas.TextWidth(Name) + 2 * TextInset(Rect);
    if (Grid.ColWidth(0) < needed)
        Grid.SetColWidth(0, needed);
}

void DrawShipPicture(TCanvas& Canvas, const TShiprec& Ship, int ACol, TRect Rect)
{
    if (ACol == 3) {
        if (Ship.Size > 1)
            DrawFront('H', Canvas, Rect);
        else
            DrawBlock('C', Canvas, Rect);
        return;
    }
    const int part = ACol - 2;  // 2 for the first part after the front
    if (part < Ship.Size)
        DrawBlock('S', Canvas, Rect);
    else if (part == Ship.Size)
        DrawLast('H', Canvas, Rect);
}

void DrawFrame(TCanvas& Canvas, const QColor& Colour, TRect Rect, int Inset, int Width)
{
    Canvas.SetBrushColor(Colour);
    Canvas.FillRect({Rect.Left + Inset, Rect.Top + Inset, Rect.Right - Inset, Rect.Top + Inset + Width});
    Canvas.FillRect({Rect.Left + Inset, Rect.Bottom - Inset - Width, Rect.Right - Inset, Rect.Bottom - Inset});
    Canvas.FillRect({Rect.Left + Inset, Rect.Top + Inset, Rect.Left + Inset + Width, Rect.Bottom - Inset});
    Canvas.FillRect({Rect.Right - Inset - Width, Rect.Top + Inset, Rect.Right - Inset, Rect.Bottom - Inset});
}

// A pencil note is small and pale, so it never reads as the game's own cross or part: a short
// wave for water, a dot for a ship part.
void DrawNote(TCanvas& Canvas, char Note, TRect Rect)
{
    const int cx = Rect.Left + Rect.Width() / 2;
    const int cy = Rect.Top + Rect.Height() / 2;
    const int r = std::max(2, Rect.Width() / 8);
    Canvas.SetPenColor(NoteColor());
    Canvas.SetBrushColor(NoteColor());
    if (Note == 's') {
        const int dot = std::max(3, Rect.Width() / 6);
        Canvas.SetPenWidth(1);
        Canvas.Ellipse(cx - dot, cy - dot, cx + dot, cy + dot);
    } else {
        Canvas.SetPenWidth(2);
        Canvas.Arc(cx - 2 * r, cy - r, cx, cy + r, cx, cy, cx - 2 * r, cy);   // over the top
        Canvas.Arc(cx, cy - r, cx + 2 * r, cy + r, cx, cy, cx + 2 * r, cy);   // under the bottom
    }
    Canvas.SetPenWidth(1);
    Canvas.SetPenColor(Colors().Cross);
    Canvas.SetBrushColor(Colors().Square);
}

// What a hint decided, where nothing else shows it: the shapes of the pencil notes, a wave for
// water and a dot for a ship part, in the hint's own colours and bolder, so that they never read
// as the player's pale notes.
void DrawTold(TCanvas& Canvas, char Told, TRect Rect)
{
    const int cx = Rect.Left + Rect.Width() / 2;
    const int cy = Rect.Top + Rect.Height() / 2;
    const QColor colour = Told == 's' ? Colors().DecidedShip : Colors().DecidedWater;
    Canvas.SetPenColor(colour);
    Canvas.SetBrushColor(colour);
    if (Told == 's') {
        const int dot = std::max(3, Rect.Width() / 6);
        Canvas.SetPenWidth(1);
        Canvas.Ellipse(cx - dot, cy - dot, cx + dot, cy + dot);
    } else {
        const int r = std::max(2, Rect.Width() / 7);
        Canvas.SetPenWidth(3);
        Canvas.Arc(cx - 2 * r, cy - r, cx, cy + r, cx, cy, cx - 2 * r, cy);
        Canvas.Arc(cx, cy - r, cx + 2 * r, cy + r, cx, cy, cx + 2 * r, cy);
    }
    Canvas.SetPenWidth(1);
    Canvas.SetPenColor(Colors().Cross);
    Canvas.SetBrushColor(Colors().Square);
}

// A given part's pin, in the middle of its picture, which every part's picture covers.
void DrawGivenPin(TCanvas& Canvas, TRect Rect)
{
    const int cx = Rect.Left + (Rect.Width() * 5) / 10;
    const int cy = (Rect.Top + Rect.Bottom) / 2;
    const int r = std::max(2, Rect.Width() / 10);
    Canvas.SetPenColor(Colors().GivenMark);
    Canvas.SetBrushColor(Colors().GivenMark);
    Canvas.SetPenWidth(1);
    Canvas.Ellipse(cx - r, cy - r, cx + r, cy + r);
    Canvas.SetPenColor(Colors().Cross);
    Canvas.SetBrushColor(Colors().Square);
}

bool IsGivenPart(const TPuzzleState& State, int ACol, int ARow)
{
    return std::any_of(State.Givens.begin(), State.Givens.end(), [&](const TPlacement& Given) {
        return Given.Col == ACol && Given.Row == ARow && Given.Kind != pkWater;
    });
}

// Beside the header's numbers, in its right-hand corner: a tick for a complete line, a bar for a
// line with too many parts. The shape tells what the colour of the numbers tells.
void DrawLineMark(TCanvas& Canvas, std::int32_t Total, std::int32_t Placed, TRect Rect)
{
    const TLineState state = LineState(Total, Placed);
    if (state == TLineState::Open)
        return;
    const int x = Rect.Right - 8;
    const int y = Rect.Bottom - 9;
    Canvas.SetPenColor(Colors().LineMark);
    Canvas.SetPenWidth(2);
    if (state == TLineState::Complete) {
        Canvas.MoveTo(x, y + 3);
        Canvas.LineTo(x + 2, y + 6);
        Canvas.LineTo(x + 6, y);
    } else {
        Canvas.MoveTo(x, y + 3);
        Canvas.LineTo(x + 6, y + 3);
    }
    Canvas.SetPenWidth(1);
}

} // namespace

QColor NoteColor() { return Colors().Note; }
QColor CursorColor() { return Colors().Cursor; }

QColor OutlineColor(TCellExtras::TOutline Outline)
{
    switch (Outline) {
    case TCellExtras::TOutline::Reason: return Colors().Reason;
    case TCellExtras::TOutline::DecidedWater: return Colors().DecidedWater;
    case TCellExtras::TOutline::DecidedShip: return Colors().DecidedShip;
    case TCellExtras::TOutline::Mistake: return Colors().Mistake;
    case TCellExtras::TOutline::None: break;
    }
    return Qt::transparent;
}

void BoardGridDrawExtras(TCanvas& Canvas, const TPuzzleState& State, int ACol, int ARow, TRect Rect,
                         const TCellExtras& Extras)
{
    const bool header = ACol * ARow == 0;
    if (header && ACol + ARow > 0 && Extras.LineMarks) {
        const bool columnHeader = ARow == 0;
        DrawLineMark(Canvas, columnHeader ? State.ColTotal[ACol] : State.RowTotal[ARow],
                     columnHeader ? State.ColPlaced[ACol] : State.RowPlaced[ARow], Rect);
    }
    if (!header && Extras.GivenMarks && IsPart(State.Cells[ACol][ARow]) && IsGivenPart(State, ACol, ARow))
        DrawGivenPin(Canvas, Rect);
    if (!header && Extras.Told && !IsPart(State.Cells[ACol][ARow]))
        DrawTold(Canvas, Extras.Told, Rect);
    else if (!header && Extras.Note && !IsPart(State.Cells[ACol][ARow]))
        DrawNote(Canvas, Extras.Note, Rect);
    if (Extras.Outline != TCellExtras::TOutline::None)
        DrawFrame(Canvas, OutlineColor(Extras.Outline), Rect, 0, 2);
    if (Extras.Cursor)
        DrawFrame(Canvas, CursorColor(), Rect, 3, 2);
    Canvas.SetBrushColor(Colors().Square);
}

void BoardGridDrawCell(TCanvas& Canvas, const TPuzzleState& State, bool ShowUnavailable, int ACol,
                       int ARow, TRect Rect)
{
    const bool header = ACol * ARow == 0;
    Canvas.SetBrushColor(header ? Cl3DLight() : Colors().Square);
    Canvas.SetPenColor(Colors().Cross);
    Canvas.FillRect(Rect);
    if (ACol + ARow == 0)
        return;
    if (header) {
        DrawHeaderText(Canvas, State, ACol, ARow, Rect);
        return;
    }
    const std::string& code = State.Cells[ACol][ARow];
    if (IsPart(code))
        DrawPart(TCellCode::Read(code), Canvas, Rect);
    else if (code == WaterCode)
        DrawWater(Canvas, Rect);
    else if (ShowUnavailable && code == Unavailable)
        DrawCross(Canvas, Rect);
}

int FleetNameWidth(const QFont& Font, const QString& Name, int Height)
{
    QImage image(1, 1, QImage::Format_RGB32);
    TCanvas canvas(image);
    canvas.SetFont(Font);
    return canvas.TextWidth(Name) + 2 * TextInset({0, 0, Height, Height});
}

void ShipGridDrawCell(TCanvas& Canvas, const std::vector<TShiprec>& Ships, TStringGrid& Grid, int ACol,
                      int ARow, TRect Rect)
{
    Canvas.SetBrushColor(Colors().Square);
    Canvas.FillRect(Rect);
    if (ARow < 0 || ARow >= static_cast<int>(Ships.size()))
        return;
    const TShiprec& ship = Ships[static_cast<std::size_t>(ARow)];
    const int inset = TextInset(Rect);
    const int textX = Rect.Left + inset;
    const int textY = Rect.Top + inset;
    switch (ACol) {
    case 0: {
        const QString name = ShipName(ship.Name);
        FitNameColumn(Canvas, Grid, name, Rect);
        Canvas.TextOut(textX, textY, name);
        break;
    }
    case 1: Canvas.TextOut(textX, textY, QString::number(ship.Total)); break;
    case 2: Canvas.TextOut(textX, textY, QString::number(ship.Available)); break;
    default: DrawShipPicture(Canvas, ship, ACol, Rect); break;
    }
}

} // namespace skerrow
