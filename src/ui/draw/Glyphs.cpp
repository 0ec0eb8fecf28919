#include "ui/draw/Glyphs.h"

#include "ui/draw/Theme.h"

#include <algorithm>

namespace skerrow {

namespace {

int Radius(TRect Rect)
{
    return (Rect.Width() * 4) / 10;
}

void BeginGlyph(TCanvas& Canvas)
{
    Canvas.SetBrushColor(Colors().ShipFill);
    Canvas.SetPenColor(Colors().ShipOutline);
    Canvas.SetPenWidth(2);
}

void EndGlyph(TCanvas& Canvas)
{
    Canvas.SetPenWidth(1);
    Canvas.SetPenColor(Colors().ShipOutline);
    Canvas.SetBrushColor(Colors().Square);
}

// Half of the circle of radius r around Centre, from the ray through ArcStart counter-clockwise
// to the ray through ArcEnd, closed by its diameter and filled from Seed. The fill only turns
// pixels of the square's colour gray, so on another background only the outline shows.
struct THalfDisc {
    QPoint Centre;
    QPoint ArcStart;
    QPoint ArcEnd;
    QPoint DiameterFrom;
    QPoint DiameterTo;
    QPoint Seed;
};

void DrawHalfDisc(TCanvas& Canvas, int r, const THalfDisc& Disc)
{
    const int cx = Disc.Centre.x();
    const int cy = Disc.Centre.y();
    BeginGlyph(Canvas);
    Canvas.Arc(cx - r, cy - r, cx + r, cy + r, Disc.ArcStart.x(), Disc.ArcStart.y(), Disc.ArcEnd.x(),
               Disc.ArcEnd.y());
    Canvas.MoveTo(Disc.DiameterFrom.x(), Disc.DiameterFrom.y());
    Canvas.LineTo(Disc.DiameterTo.x(), Disc.DiameterTo.y());
    Canvas.FloodFill(Disc.Seed.x(), Disc.Seed.y(), Colors().Square);
    EndGlyph(Canvas);
}

} // namespace

void DrawFront(char Dir, TCanvas& Canvas, TRect Rect)
{
    const int r = Radius(Rect);
    const int w = Rect.Width();
    const int h = Rect.Height();
    if (Dir == 'H') {
        const int cx = Rect.Left + (w * 8) / 10;
        const int cy = (Rect.Top + Rect.Bottom) / 2;
        const QPoint top(cx, cy - r), bottom(cx, cy + r);
        DrawHalfDisc(Canvas, r, {{cx, cy}, top, bottom, top, bottom, {cx - 4, cy}});
    } else {
        const int cx = Rect.Left + w / 2;
        const int cy = Rect.Top + (h * 8) / 10;
        const QPoint left(cx - r, cy), right(cx + r, cy);
        DrawHalfDisc(Canvas, r, {{cx, cy}, right, left, left, right, {cx, cy - 4}});
    }
}

void DrawLast(char Dir, TCanvas& Canvas, TRect Rect)
{
    const int r = Radius(Rect);
    const int w = Rect.Width();
    const int h = Rect.Height();
    if (Dir == 'H') {
        const int cx = Rect.Left + (w * 2) / 10;
        const int cy = (Rect.Top + Rect.Bottom) / 2;
        // The seed sits 2 pixels inside the flat side here, not 4 as in the other three halves.
        const QPoint top(cx, cy - r), bottom(cx, cy + r);
        DrawHalfDisc(Canvas, r, {{cx, cy}, bottom, top, top, bottom, {cx + 2, cy}});
    } else {
        const int cx = Rect.Left + w / 2;
        const int cy = Rect.Top + (h * 2) / 10;
        const QPoint left(cx - r, cy), right(cx + r, cy);
        DrawHalfDisc(Canvas, r, {{cx, cy}, left, right, left, right, {cx, cy + 4}});
    }
}

void DrawBlock(char PartLetter, TCanvas& Canvas, TRect Rect)
{
    const int r = Radius(Rect);
    const int cx = Rect.Left + (Rect.Width() * 5) / 10;
    const int cy = (Rect.Top + Rect.Bottom) / 2;
    BeginGlyph(Canvas);
    if (PartLetter == 'S')
        Canvas.Rectangle(cx - r, cy - r, cx + r, cy + r);
    else
        Canvas.Ellipse(cx - r, cy - r, cx + r, cy + r);
    EndGlyph(Canvas);
}

void DrawShipPart(TCanvas& Canvas, TRect Rect)
{
    const int r = Radius(Rect);
    const int cx = Rect.Left + (Rect.Width() * 5) / 10;
    const int cy = (Rect.Top + Rect.Bottom) / 2;
    BeginGlyph(Canvas);
    Canvas.MoveTo(cx, cy - r);
    Canvas.LineTo(cx + r, cy);
    Canvas.LineTo(cx, cy + r);
    Canvas.LineTo(cx - r, cy);
    Canvas.LineTo(cx, cy - r);
    Canvas.FloodFill(cx, cy, Colors().Square);
    EndGlyph(Canvas);
}

QColor WaterTint() { return Colors().WaterTint; }
QColor WaveBlue() { return Colors().Wave; }

void DrawWater(TCanvas& Canvas, TRect Rect)
{
    Canvas.SetBrushColor(WaterTint());
    Canvas.FillRect(Rect);
    Canvas.SetPenColor(WaveBlue());
    Canvas.SetPenWidth(2);
    // Each wave is a row of half circles, over the top and under the bottom by turns.
    const int r = std::max(2, Rect.Width() / 10);
    const int firstX = Rect.Left + Rect.Width() / 2 - 4 * r;
    for (int y : {Rect.Top + Rect.Height() / 3, Rect.Top + (Rect.Height() * 2) / 3}) {
        for (int k = 0; k < 4; ++k) {
            const int cx = firstX + r + 2 * k * r;
            if (k % 2 == 0)
                Canvas.Arc(cx - r, y - r, cx + r, y + r, cx + r, y, cx - r, y);  // over the top
            else
                Canvas.Arc(cx - r, y - r, cx + r, y + r, cx - r, y, cx + r, y);  // under the bottom
        }
    }
    EndGlyph(Canvas);
}

} // namespace skerrow
