// Pixel helpers for the drawing tests. Coordinates are logical pixels unless a name says device.
#pragma once

#include "ui/draw/Canvas.h"

#include <QColor>
#include <QImage>
#include <QMetaType>

namespace skerrow::test {

inline const QColor White(255, 255, 255);
inline const QColor Black(0, 0, 0);
inline const QColor ShipGray(128, 128, 128);
inline const QColor Magenta(255, 0, 255);  // a background no drawing of ours uses

// An image of W x H logical pixels filled with Fill.
QImage FilledImage(int W, int H, const QColor& Fill, qreal Ratio = 1);

// The colour of the logical pixel (X, Y): its top-left device pixel.
QColor PixelAt(const QImage& Image, int X, int Y);

// Device pixels of exactly Color inside the logical rectangle Area.
int CountPixels(const QImage& Image, const QRect& Area, const QColor& Color);

// Which ship-part picture a 30 x 30 cell shows, told by a few pixels of each picture:
// 'F' / 'f' front (horizontal / vertical), 'L' / 'l' last end, 'S' square, 'C' circle, 'P' the
// diamond of a part of unknown kind, 'W' water, ' ' an all-white cell, '?' anything else.
char GlyphIn(const QImage& Image, TRect Cell);

} // namespace skerrow::test

Q_DECLARE_METATYPE(skerrow::TRect)
