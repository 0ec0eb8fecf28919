/*
 * Builds test images and reads them back to tell which ship-part picture a cell holds. Callers
 * give logical coordinates, and each helper scales them by the image's own device pixel ratio, so
 * the same probes serve every density. The classifier first counts white pixels to settle an empty
 * cell, then compares a few probe pixels per picture and returns the first match.
 */
#include "DrawTestSupport.h"

#include "ui/draw/Glyphs.h"

#include <initializer_list>
#include <utility>

namespace skerrow::test {

QImage FilledImage(int W, int H, const QColor& Fill, qreal Ratio)
{
    QImage image(qRound(W * Ratio), qRound(H * Ratio), QImage::Format_RGB32);
    // Only labels the image: its size stays in device pixels, so 30 logical pixels at ratio 1.5
    // are 45 stored ones.
    image.setDevicePixelRatio(Ratio);
    image.fill(Fill);
    return image;
}

QColor PixelAt(const QImage& Image, int X, int Y)
{
    const qreal ratio = Image.devicePixelRatio();
    return Image.pixelColor(qRound(X * ratio), qRound(Y * ratio));
}

int CountPixels(const QImage& Image, const QRect& Area, const QColor& Color)
{
    const qreal ratio = Image.devicePixelRatio();
    const QRect device(qRound(Area.left() * ratio), qRound(Area.top() * ratio), qRound(Area.width() * ratio),
                       qRound(Area.height() * ratio));
    int count = 0;
    // QRect's bottom() and right() are the last pixels inside, hence <=; an empty area counts 0.
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            count += Image.pixelColor(x, y) == Color;
    return count;
}

namespace {

using TProbe = std::pair<QPoint, QColor>;

// Probes are logical offsets from the cell's top-left corner, and the first mismatch ends the
// check.
bool Shows(const QImage& Image, TRect Cell, std::initializer_list<TProbe> Probes)
{
    for (const auto& [at, colour] : Probes)
        if (PixelAt(Image, Cell.Left + at.x(), Cell.Top + at.y()) != colour)
            return false;
    return true;
}

} // namespace

char GlyphIn(const QImage& Image, TRect Cell)
{
    const qreal ratio = Image.devicePixelRatio();
    // Rounds width and height separately, as CountPixels does, so the totals can match: at ratio
    // 1.25, 30 becomes 38 and the cell 1444.
    const int devicePixels = qRound(Cell.Width() * ratio) * qRound(Cell.Height() * ratio);
    if (CountPixels(Image, Cell.ToQRect(), White) == devicePixels)
        return ' ';
    // Flat side, rounded extreme, inside, and the opposite side that stays white.
    if (Shows(Image, Cell, {{{24, 15}, Black}, {{12, 15}, Black}, {{18, 15}, ShipGray}, {{6, 15}, White}}))
        return 'F';
    if (Shows(Image, Cell, {{{6, 15}, Black}, {{18, 15}, Black}, {{12, 15}, ShipGray}, {{24, 15}, White}}))
        return 'L';
    if (Shows(Image, Cell, {{{15, 24}, Black}, {{15, 12}, Black}, {{15, 18}, ShipGray}, {{15, 6}, White}}))
        return 'f';
    if (Shows(Image, Cell, {{{15, 6}, Black}, {{15, 18}, Black}, {{15, 12}, ShipGray}, {{15, 24}, White}}))
        return 'l';
    // Square and circle share their box; the box's corner tells them apart.
    if (Shows(Image, Cell, {{{3, 3}, Black}, {{26, 26}, Black}, {{15, 15}, ShipGray}, {{2, 2}, White}}))
        return 'S';
    // The circle and the diamond share their extremes; inside the circle's curve they differ.
    if (Shows(Image, Cell, {{{3, 3}, White}, {{15, 3}, Black}, {{3, 15}, Black}, {{15, 15}, ShipGray},
                            {{8, 8}, ShipGray}}))
        return 'C';
    // (7, 7) lies 8 + 8 = 16 steps from the centre, beyond the diamond's 12.
    if (Shows(Image, Cell, {{{3, 3}, White}, {{15, 3}, Black}, {{3, 15}, Black}, {{15, 15}, ShipGray},
                            {{7, 7}, White}}))
        return 'P';
    if (Shows(Image, Cell, {{{0, 0}, WaterTint()}, {{15, 15}, WaterTint()}, {{6, 6}, WaveBlue()}}))
        return 'W';
    return '?';
}

} // namespace skerrow::test
