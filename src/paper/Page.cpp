/*
 * Turns drawing requests into path segments and measures the extent of page items. A path builder
 * remembers the current point and whether a subpath is open, so each step knows whether to draw on
 * or start afresh; arcs pass through the same line and curve steps. Bounds picks the measuring
 * function by the item's type, and United merges such boxes into one.
 */
#include "paper/Page.h"

#include "paper/TextMetrics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skerrow::paper {

namespace {

double Radians(double Degrees) { return Degrees * std::numbers::pi / 180.0; }

// The box of the points, grown by Margin on every side.
TBox Around(const std::vector<TPoint>& Points, double Margin)
{
    // The sizeless box returned for no points is one that United leaves out.
    if (Points.empty())
        return {};
    double Left = Points[0].X, Right = Points[0].X, Top = Points[0].Y, Bottom = Points[0].Y;
    for (const TPoint& Point : Points) {
        Left = std::min(Left, Point.X);
        Right = std::max(Right, Point.X);
        Top = std::min(Top, Point.Y);
        Bottom = std::max(Bottom, Point.Y);
    }
    return {Left - Margin, Top - Margin, Right - Left + 2 * Margin, Bottom - Top + 2 * Margin};
}

double HalfPen(const std::optional<TPen>& Pen) { return Pen ? Pen->Width / 2 : 0; }

TBox BoundsOf(const TLine& Line) { return Around({Line.From, Line.To}, Line.Pen.Width / 2); }

TBox BoundsOf(const TRectangle& Rectangle)
{
    // Two opposite corners are enough, as Around sorts out the least and greatest coordinates.
    const TBox& Box = Rectangle.Box;
    return Around({{Box.Left, Box.Top}, {Box.Right(), Box.Bottom()}}, HalfPen(Rectangle.Pen));
}

TBox BoundsOf(const TPath& Path)
{
    std::vector<TPoint> Points;
    for (const TSegment& Segment : Path.Segments) {
        if (Segment.Kind == TSegmentKind::Close)
            continue;
        // A cubic Bézier stays within the hull of its end and control points, so boxing them
        // encloses the curve without solving for its extremes; the box may be larger than the
        // curve.
        Points.push_back(Segment.To);
        if (Segment.Kind == TSegmentKind::Cubic) {
            Points.push_back(Segment.C1);
            Points.push_back(Segment.C2);
        }
    }
    return Around(Points, HalfPen(Path.Pen));
}

TBox BoundsOf(const TText& Text)
{
    const double Width = TextWidth(Text.Text, Text.Size, Text.Bold);
    const double Left = Text.Align == TAlign::Left     ? Text.At.X
                        : Text.Align == TAlign::Centre ? Text.At.X - Width / 2
                                                       : Text.At.X - Width;
    // At.Y is the baseline: at size 10 the box starts 7.3 above it and is 9.5 high.
    const double Top = Text.At.Y - TextAscent * Text.Size;
    return {Left, Top, Width, (TextAscent + TextDescent) * Text.Size};
}

} // namespace

TPoint OnCircle(TPoint Centre, double Radius, double Angle)
{
    // The sine is subtracted because y grows downwards: 90 degrees gives the point straight above
    // Centre.
    return {Centre.X + Radius * std::cos(Radians(Angle)), Centre.Y - Radius * std::sin(Radians(Angle))};
}

TPathBuilder& TPathBuilder::MoveTo(TPoint To)
{
    Segments.push_back({TSegmentKind::Move, To});
    Open = true;
    Current = To;
    return *this;
}

TPathBuilder& TPathBuilder::LineTo(TPoint To)
{
    if (!Open)
        return MoveTo(To);
    // A line of no length is dropped, so an arc that starts where the last one ended joins it
    // without an extra segment.
    if (std::abs(To.X - Current.X) > 1e-9 || std::abs(To.Y - Current.Y) > 1e-9)
        Segments.push_back({TSegmentKind::Line, To});
    Current = To;
    return *this;
}

TPathBuilder& TPathBuilder::CurveTo(TPoint C1, TPoint C2, TPoint To)
{
    if (!Open)
        MoveTo(C1);
    Segments.push_back({TSegmentKind::Cubic, To, C1, C2});
    Current = To;
    return *this;
}

// Each piece of at most 90 degrees is one Bézier whose control points lie on the tangents at its
// ends, 4/3 tan(piece / 4) of the radius away: the usual close fit of a circular arc.
TPathBuilder& TPathBuilder::Arc(TPoint Centre, double Radius, double From, double Sweep)
{
    LineTo(OnCircle(Centre, Radius, From));
    // The small subtraction keeps rounding noise just above a multiple of 90 from adding a piece;
    // 180 gives two pieces, and a sweep of 0 still gives one.
    const int Pieces = std::max(1, static_cast<int>(std::ceil(std::abs(Sweep) / 90.0 - 1e-9)));
    const double Piece = Sweep / Pieces;
    // About 0.552 of the radius for a quarter turn. A negative sweep makes it negative, which
    // turns the control points to the clockwise side.
    const double Reach = Radius * 4.0 / 3.0 * std::tan(Radians(Piece) / 4);
    // The direction in which the angle grows, at Angle, on a page whose y grows downwards.
    const auto Tangent = [](double Angle) { return TPoint{-std::sin(Radians(Angle)), -std::cos(Radians(Angle))}; };
    for (int i = 0; i < Pieces; ++i) {
        const double A = From + i * Piece, B = A + Piece;
        const TPoint P0 = OnCircle(Centre, Radius, A), P3 = OnCircle(Centre, Radius, B);
        const TPoint T0 = Tangent(A), T3 = Tangent(B);
        CurveTo({P0.X + Reach * T0.X, P0.Y + Reach * T0.Y}, {P3.X - Reach * T3.X, P3.Y - Reach * T3.Y}, P3);
    }
    return *this;
}

TPathBuilder& TPathBuilder::Close()
{
    Segments.push_back({TSegmentKind::Close});
    Open = false;
    return *this;
}

// The segments are copied, so the builder keeps its path and can go on.
TPath TPathBuilder::Filled(TColor Fill, std::optional<TPen> Pen) const { return {Segments, Fill, Pen}; }

TPath TPathBuilder::Stroked(TPen Pen) const { return {Segments, std::nullopt, Pen}; }

TBox Bounds(const TItem& Item)
{
    return std::visit([](const auto& Shape) { return BoundsOf(Shape); }, Item);
}

TBox United(const TBox& A, const TBox& B)
{
    // Both sizes must be missing: a level line with a zero-width pen has no height but still
    // counts.
    if (A.Width <= 0 && A.Height <= 0)
        return B;
    if (B.Width <= 0 && B.Height <= 0)
        return A;
    const double Left = std::min(A.Left, B.Left), Top = std::min(A.Top, B.Top);
    return {Left, Top, std::max(A.Right(), B.Right()) - Left, std::max(A.Bottom(), B.Bottom()) - Top};
}

} // namespace skerrow::paper
