// The pictures of ship parts: a gray shape with a black outline two pixels wide, inside one cell
// that the caller has just filled white.
//
// Every size comes from the cell rectangle; the radius follows the cell's width alone, in both
// orientations. Each call leaves the canvas with a black 1-pixel pen and a white brush, which
// the cross of an unavailable square relies on.
#pragma once

#include "ui/draw/Canvas.h"

namespace skerrow {

// The rounded front end of a ship: its left end for Dir 'H', its top end for any other Dir.
void DrawFront(char Dir, TCanvas& Canvas, TRect Rect);
// The rounded last end of a ship: its right end for Dir 'H', its bottom end for any other Dir.
void DrawLast(char Dir, TCanvas& Canvas, TRect Rect);
// A middle segment (a square) for PartLetter 'S', a one-square ship (a circle) for any other.
void DrawBlock(char PartLetter, TCanvas& Canvas, TRect Rect);
// A given ship part of unknown kind: a gray diamond with the ships' black outline, its corners
// where the circle of a one-square ship would touch its box.
void DrawShipPart(TCanvas& Canvas, TRect Rect);
// Given water: the square tinted pale blue with two blue waves across it, nothing like the black
// cross of a square that is merely unavailable.
void DrawWater(TCanvas& Canvas, TRect Rect);

// The colours of the water glyph.
QColor WaterTint();
QColor WaveBlue();

} // namespace skerrow
