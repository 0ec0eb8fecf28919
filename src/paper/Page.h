// A printed page as data: a few vector shapes and texts, measured in points (1/72 inch) from the
// page's top left corner, y growing downwards. The layout makes pages; the PDF writer and the
// window's printing each draw them in their own way.
//
// The shapes are kept few and plain so that any painter draws them alike: straight lines,
// rectangles, paths of straight and cubic Bézier segments (arcs are made of Béziers), each filled
// and/or stroked; and single-line texts in Helvetica or Helvetica Bold. Pens have flat caps and
// mitred joins.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace skerrow::paper {

struct TColor {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;

    constexpr bool operator==(const TColor&) const = default;
};

inline constexpr TColor Black{0, 0, 0};

struct TPoint {
    double X = 0;
    double Y = 0;

    constexpr bool operator==(const TPoint&) const = default;
};

// A rectangle by its top left corner and its size; also what the layout reports of its regions.
struct TBox {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;

    double Right() const { return Left + Width; }
    double Bottom() const { return Top + Height; }
    bool operator==(const TBox&) const = default;
};

struct TPen {
    TColor Color = Black;
    double Width = 1;

    constexpr bool operator==(const TPen&) const = default;
};

struct TLine {
    TPoint From{};
    TPoint To{};
    TPen Pen{};
};

struct TRectangle {
    TBox Box{};
    std::optional<TColor> Fill{};  // the inside, when set
    std::optional<TPen> Pen{};     // the outline, when set
};

enum class TSegmentKind : std::uint8_t { Move, Line, Cubic, Close };

// One step of a path: Move and Line go to To; Cubic goes to To with the control points C1 and C2;
// Close draws back to the start of the current subpath.
struct TSegment {
    TSegmentKind Kind = TSegmentKind::Move;
    TPoint To{};
    TPoint C1{};
    TPoint C2{};
};

struct TPath {
    std::vector<TSegment> Segments{};
    std::optional<TColor> Fill{};  // nonzero winding
    std::optional<TPen> Pen{};
};

enum class TAlign : std::uint8_t { Left, Centre, Right };

// One line of text. At is on the baseline: the text's left end, middle or right end by Align.
// Text is UTF-8; what Helvetica's Latin set cannot show is drawn as '?'.
struct TText {
    TPoint At{};
    std::string Text{};
    double Size = 10;  // in points
    bool Bold = false;
    TAlign Align = TAlign::Left;
    TColor Color = Black;
};

using TItem = std::variant<TLine, TRectangle, TPath, TText>;

struct TPage {
    double Width = 0;
    double Height = 0;
    std::vector<TItem> Items{};  // painted in order, later ones over earlier ones
};

// Builds a path; angles are in degrees, counter-clockwise as seen on the page, 0 pointing right.
class TPathBuilder {
public:
    TPathBuilder& MoveTo(TPoint To);
    // A move when no subpath is open; nothing when To is the current point.
    TPathBuilder& LineTo(TPoint To);
    // From the current point; from C1 when no subpath is open.
    TPathBuilder& CurveTo(TPoint C1, TPoint C2, TPoint To);
    // The arc of the circle around Centre from the angle From, turning by Sweep (negative:
    // clockwise): a line to its start when a subpath is open (a move otherwise), then Béziers of at
    // most a quarter turn each.
    TPathBuilder& Arc(TPoint Centre, double Radius, double From, double Sweep);
    TPathBuilder& Close();
    TPath Filled(TColor Fill, std::optional<TPen> Pen = std::nullopt) const;
    TPath Stroked(TPen Pen) const;

private:
    std::vector<TSegment> Segments{};
    bool Open = false;
    TPoint Current{};
};

// The point at Angle degrees on the circle around Centre.
TPoint OnCircle(TPoint Centre, double Radius, double Angle);

// A box that holds everything the item paints (for a path, its control points' hull; for a text,
// its advance width from the font's metrics and the height of its tallest letters and
// descenders). Pens widen a shape by half their width.
TBox Bounds(const TItem& Item);
// The smallest box holding both; a box of no size counts as nothing.
TBox United(const TBox& A, const TBox& B);

} // namespace skerrow::paper
