// A drawing surface over an image, with the few operations the cell painting needs.
//
// Coordinates are logical pixels; on an image with a device pixel ratio of 2 every logical pixel
// covers 2 x 2 device pixels. Nothing is smoothed, text included: every shape lands on whole
// pixels in exactly its colour, so the pictures can be checked pixel by pixel.
//
// How shapes map to pixels:
// - FillRect, Rectangle and Ellipse with the corners (X1, Y1) and (X2, Y2) cover the pixels
//   X1 <= x < X2, Y1 <= y < Y2. Rectangle and Ellipse draw their outline, PenWidth pixels thick,
//   inside that area and fill the rest with the brush.
// - Lines and arcs run along the mathematical points; a pen of even width covers as many pixels
//   on either side of them. LineTo leaves out the end point's pixel with a 1-pixel pen, so a line
//   to a rectangle's Right or Bottom stays inside it.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <optional>

namespace skerrow {

// A cell rectangle; Right and Bottom are the first column and row outside it.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    QRect ToQRect() const { return QRect(Left, Top, Width(), Height()); }
    static TRect FromQRect(const QRect& R)
    {
        return {R.left(), R.top(), R.left() + R.width(), R.top() + R.height()};
    }

    bool operator==(const TRect&) const = default;
};

struct TFontStyles {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;

    bool operator==(const TFontStyles&) const = default;
};

class TCanvas {
public:
    // Draws on Target, which must outlive the canvas. The canvas starts with a black 1-pixel pen,
    // a white brush and black text.
    explicit TCanvas(QImage& Target);
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    QColor BrushColor() const { return Brush; }
    void SetBrushColor(const QColor& Color) { Brush = Color; }
    QColor PenColor() const { return Pen; }
    void SetPenColor(const QColor& Color) { Pen = Color; }
    int PenWidth() const { return Width; }
    void SetPenWidth(int PixelWidth) { Width = PixelWidth; }

    const QFont& Font() const { return TextFont; }
    void SetFont(const QFont& Font) { TextFont = Font; }
    TFontStyles FontStyle() const;
    void SetFontStyle(TFontStyles Style);
    QColor FontColor() const { return TextColor; }
    void SetFontColor(const QColor& Color) { TextColor = Color; }

    // Device pixels per logical pixel of the target.
    qreal PixelRatio() const { return Ratio; }

    // Limits all drawing (FloodFill included) to Rect until ClearClip.
    void SetClipRect(TRect Rect);
    void ClearClip();

    void FillRect(TRect Rect);
    void MoveTo(int X, int Y);
    void LineTo(int X, int Y);
    // The part of the ellipse inscribed in the box (X1, Y1)-(X2, Y2) that runs counter-clockwise,
    // as seen on the screen, from the ray through (X3, Y3) to the ray through (X4, Y4), both rays
    // leaving the box's centre. Equal rays draw the whole ellipse.
    void Arc(int X1, int Y1, int X2, int Y2, int X3, int Y3, int X4, int Y4);
    void Ellipse(int X1, int Y1, int X2, int Y2);
    void Rectangle(int X1, int Y1, int X2, int Y2);
    // Paints with the brush the 4-connected pixels of exactly Color that contain (X, Y); nothing
    // when (X, Y) has another colour or lies outside the image or the clip.
    void FloodFill(int X, int Y, const QColor& Color);
    // Draws Text with its top-left corner at (X, Y) on a box of the brush colour.
    void TextOut(int X, int Y, const QString& Text);
    int TextWidth(const QString& Text) const;

    // For the grid's own frame and lines, which are not part of any cell.
    QPainter& Painter() { return Surface; }

private:
    QPen LinePen() const;
    // Text is drawn unsmoothed too, so its pixels have exactly the font colour.
    QFont DrawnFont() const;
    QRect DeviceBounds() const;

    QImage& Image;
    QPainter Surface;
    qreal Ratio;
    QColor Brush{Qt::white};
    QColor Pen{Qt::black};
    int Width = 1;
    QFont TextFont;
    QColor TextColor{Qt::black};
    QPoint PenPos;
    std::optional<QRect> DeviceClip;  // in device pixels
};

} // namespace skerrow
