#include "ui/print/PaperPainter.h"

#include "paper/TextMetrics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace skerrow {

namespace {

QColor ColorOf(paper::TColor Color) { return {Color.R, Color.G, Color.B}; }

QPointF PointOf(paper::TPoint Point) { return {Point.X, Point.Y}; }

QRectF RectOf(const paper::TBox& Box) { return {Box.Left, Box.Top, Box.Width, Box.Height}; }

QPen PenOf(const std::optional<paper::TPen>& Pen)
{
    if (!Pen)
        return Qt::NoPen;
    return QPen(ColorOf(Pen->Color), Pen->Width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

QBrush BrushOf(const std::optional<paper::TColor>& Fill) { return Fill ? QBrush(ColorOf(*Fill)) : QBrush(Qt::NoBrush); }

// The face of a text at Size points, whatever the device's resolution: a point size is turned into
// the painter's units by the device's dots per inch, which the painter's units are not.
QFont FontOf(const paper::TText& Text, const QPaintDevice& Device)
{
    QFont Font(QStringLiteral("Helvetica"));
    Font.setStyleHint(QFont::Helvetica);
    Font.setBold(Text.Bold);
    Font.setPointSizeF(Text.Size * 72.0 / Device.logicalDpiY());
    // Widths as the font's metrics give them, as the layout measured them: no kerning, and no
    // hinting to the device's pixels, which a page drawn at any scale has nothing to do with.
    Font.setKerning(false);
    Font.setHintingPreference(QFont::PreferNoHinting);
    return Font;
}

class TItemPainter {
public:
    explicit TItemPainter(QPainter& Painter) : Painter(Painter) {}

    void operator()(const paper::TLine& Line) const
    {
        Painter.setPen(PenOf(Line.Pen));
        Painter.drawLine(PointOf(Line.From), PointOf(Line.To));
    }

    void operator()(const paper::TRectangle& Rectangle) const
    {
        Painter.setPen(PenOf(Rectangle.Pen));
        Painter.setBrush(BrushOf(Rectangle.Fill));
        Painter.drawRect(RectOf(Rectangle.Box));
    }

    void operator()(const paper::TPath& Path) const
    {
        QPainterPath Shape;
        Shape.setFillRule(Qt::WindingFill);
        for (const paper::TSegment& Segment : Path.Segments) {
            switch (Segment.Kind) {
            case paper::TSegmentKind::Move: Shape.moveTo(PointOf(Segment.To)); break;
            case paper::TSegmentKind::Line: Shape.lineTo(PointOf(Segment.To)); break;
            case paper::TSegmentKind::Cubic:
                Shape.cubicTo(PointOf(Segment.C1), PointOf(Segment.C2), PointOf(Segment.To));
                break;
            case paper::TSegmentKind::Close: Shape.closeSubpath(); break;
            }
        }
        Painter.setPen(PenOf(Path.Pen));
        Painter.setBrush(BrushOf(Path.Fill));
        Painter.drawPath(Shape);
    }

    void operator()(const paper::TText& Text) const
    {
        const std::u32string Characters = paper::PrintedCharacters(Text.Text);
        const QString Shown = QString::fromUcs4(Characters.data(), static_cast<qsizetype>(Characters.size()));
        const QFont Font = FontOf(Text, *Painter.device());
        // Aligned by the face drawn, so that a centred total stays centred in its square.
        const double Width = QFontMetricsF(Font, Painter.device()).horizontalAdvance(Shown);
        const double Left = Text.Align == paper::TAlign::Left     ? Text.At.X
                            : Text.Align == paper::TAlign::Centre ? Text.At.X - Width / 2
                                                                  : Text.At.X - Width;
        Painter.setFont(Font);
        Painter.setPen(ColorOf(Text.Color));
        Painter.drawText(QPointF(Left, Text.At.Y), Shown);
    }

private:
    QPainter& Painter;
};

} // namespace

void PaintPage(QPainter& Painter, const paper::TPage& Page)
{
    Painter.save();
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setRenderHint(QPainter::TextAntialiasing);
    const TItemPainter Paint(Painter);
    for (const paper::TItem& Item : Page.Items)
        std::visit(Paint, Item);
    Painter.restore();
}

QTransform PageToTarget(const paper::TPage& Page, const QRectF& Target)
{
    if (Page.Width <= 0 || Page.Height <= 0)
        return {};
    const double Scale = std::min(Target.width() / Page.Width, Target.height() / Page.Height);
    QTransform Transform;
    Transform.translate(Target.left() + (Target.width() - Page.Width * Scale) / 2,
                        Target.top() + (Target.height() - Page.Height * Scale) / 2);
    Transform.scale(Scale, Scale);
    return Transform;
}

} // namespace skerrow
