#include "ui/draw/Canvas.h"

#include <QFontMetrics>
#include <QPainterPath>

#include <cmath>
#include <numbers>
#include <vector>

namespace skerrow {

namespace {

// The angle (degrees, counter-clockwise on screen from 3 o'clock) of the point where the ray from
// the centre of Box through (X, Y) meets the ellipse inscribed in Box, as QPainterPath counts it
// for an ellipse: the angle of the matching point on the unit circle before it is stretched.
qreal EllipseAngle(const QRectF& Box, int X, int Y)
{
    const qreal dx = (X - Box.center().x()) / (Box.width() / 2);
    const qreal dy = (Box.center().y() - Y) / (Box.height() / 2);
    return std::atan2(dy, dx) * 180 / std::numbers::pi;
}

// The counter-clockwise sweep from Start to End, in (0, 360].
qreal CounterClockwiseSweep(qreal Start, qreal End)
{
    const qreal sweep = std::fmod(End - Start + 720, 360);
    return sweep == 0 ? 360 : sweep;
}

QRectF Box(int X1, int Y1, int X2, int Y2)
{
    return QRectF(QPointF(X1, Y1), QPointF(X2, Y2)).normalized();
}

// A row of pixels, Left to Right inclusive.
struct TSpan {
    int Left;
    int Right;
    int Y;
};

// The runs of the 4-connected area of Target pixels around Seed, within Bounds. The image is only
// read: the caller paints the runs, so that the painter's clip applies to the writing too.
std::vector<TSpan> ConnectedSpans(const QImage& Image, QRect Bounds, QPoint Seed, QRgb Target)
{
    auto index = [&](int x, int y) {
        return static_cast<std::size_t>(y - Bounds.top()) * static_cast<std::size_t>(Bounds.width()) +
               static_cast<std::size_t>(x - Bounds.left());
    };
    const auto pixels = static_cast<std::size_t>(Bounds.width()) * static_cast<std::size_t>(Bounds.height());
    std::vector<bool> seen(pixels);
    auto open = [&](int x, int y) {
        return Bounds.contains(x, y) && !seen[index(x, y)] && Image.pixel(x, y) == Target;
    };

    std::vector<TSpan> spans;
    std::vector<QPoint> todo{Seed};
    while (!todo.empty()) {
        const int x = todo.back().x();
        const int y = todo.back().y();
        todo.pop_back();
        if (!open(x, y))
            continue;
        int left = x;
        int right = x;
        while (open(left - 1, y))
            --left;
        while (open(right + 1, y))
            ++right;
        for (int i = left; i <= right; ++i) {
            seen[index(i, y)] = true;
            todo.emplace_back(i, y - 1);
            todo.emplace_back(i, y + 1);
        }
        spans.push_back({left, right, y});
    }
    return spans;
}

} // namespace

TCanvas::TCanvas(QImage& Target)
    : Image(Target), Surface(&Target), Ratio(Target.devicePixelRatio()), TextFont(Surface.font())
{
    Surface.setRenderHint(QPainter::Antialiasing, false);
    Surface.setRenderHint(QPainter::TextAntialiasing, false);
}

TFontStyles TCanvas::FontStyle() const
{
    return {TextFont.bold(), TextFont.italic(), TextFont.underline(), TextFont.strikeOut()};
}

void TCanvas::SetFontStyle(TFontStyles Style)
{
    TextFont.setBold(Style.Bold);
    TextFont.setItalic(Style.Italic);
    TextFont.setUnderline(Style.Underline);
    TextFont.setStrikeOut(Style.StrikeOut);
}

void TCanvas::SetClipRect(TRect Rect)
{
    Surface.setClipRect(Rect.ToQRect());
    DeviceClip = QRect(QPoint(qRound(Rect.Left * Ratio), qRound(Rect.Top * Ratio)),
                       QPoint(qRound(Rect.Right * Ratio) - 1, qRound(Rect.Bottom * Ratio) - 1));
}

void TCanvas::ClearClip()
{
    Surface.setClipping(false);
    DeviceClip.reset();
}

QRect TCanvas::DeviceBounds() const
{
    return DeviceClip ? Image.rect().intersected(*DeviceClip) : Image.rect();
}

QPen TCanvas::LinePen() const
{
    return QPen(Pen, Width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

void TCanvas::FillRect(TRect Rect)
{
    Surface.fillRect(Rect.ToQRect(), Brush);
}

void TCanvas::MoveTo(int X, int Y)
{
    PenPos = {X, Y};
}

void TCanvas::LineTo(int X, int Y)
{
    Surface.setPen(LinePen());
    Surface.drawLine(PenPos, QPoint(X, Y));
    PenPos = {X, Y};
}

void TCanvas::Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4)
{
    const QRectF box = Box(X1, Y1, X2, Y2);
    if (box.width() == 0 || box.height() == 0)
        return;
    const qreal start = EllipseAngle(box, X3, Y3);
    QPainterPath path;
    path.arcMoveTo(box, start);
    path.arcTo(box, start, CounterClockwiseSweep(start, EllipseAngle(box, X4, Y4)));
    Surface.strokePath(path, LinePen());
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2)
{
    const QRectF outer = Box(X1, Y1, X2, Y2);
    QPainterPath ring;
    ring.addEllipse(outer);
    Surface.fillPath(ring, Pen);
    const QRectF inner = outer.adjusted(Width, Width, -Width, -Width);
    if (inner.width() <= 0 || inner.height() <= 0)
        return;
    QPainterPath inside;
    inside.addEllipse(inner);
    Surface.fillPath(inside, Brush);
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2)
{
    const QRect outer = Box(X1, Y1, X2, Y2).toRect();
    Surface.fillRect(outer, Pen);
    const QRect inner = outer.adjusted(Width, Width, -Width, -Width);
    if (inner.width() > 0 && inner.height() > 0)
        Surface.fillRect(inner, Brush);
}

void TCanvas::FloodFill(int X, int Y, const QColor& Color)
{
    // The fill works on device pixels: on a HiDPI image a logical pixel is several of them.
    const QPoint seed(qFloor((X + 0.5) * Ratio), qFloor((Y + 0.5) * Ratio));
    const QRect bounds = DeviceBounds();
    if (!bounds.contains(seed) || Image.pixel(seed) != Color.rgba())
        return;
    const std::vector<TSpan> spans = ConnectedSpans(Image, bounds, seed, Color.rgba());
    // The painter works in logical pixels; a device run is a fraction of them, which the unsmoothed
    // fill still maps onto exactly those device pixels.
    for (const TSpan& span : spans)
        Surface.fillRect(
            QRectF(span.Left / Ratio, span.Y / Ratio, (span.Right - span.Left + 1) / Ratio, 1 / Ratio), Brush);
}

QFont TCanvas::DrawnFont() const
{
    QFont font = TextFont;
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void TCanvas::TextOut(int X, int Y, const QString& Text)
{
    const QFont font = DrawnFont();
    const QFontMetrics metrics(font, &Image);
    Surface.fillRect(QRect(X, Y, metrics.horizontalAdvance(Text), metrics.height()), Brush);
    Surface.setFont(font);
    Surface.setPen(TextColor);
    Surface.drawText(QPoint(X, Y + metrics.ascent()), Text);
}

int TCanvas::TextWidth(const QString& Text) const
{
    return QFontMetrics(DrawnFont(), &Image).horizontalAdvance(Text);
}

} // namespace skerrow
