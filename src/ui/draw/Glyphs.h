// The pictures of ship parts: a shape of the theme's ship fill with its ship outline two pixels
// wide (gray and black in the light theme), inside one cell that the caller has just filled with
// the theme's square colour.
//
// Every size comes from the cell rectangle; the radius follows the cell's width alone, in both
// orientations. Each call leaves the canvas with a 1-pixel pen of the outline's colour and a brush
// of the square's.
#pragma once

#include "ui/draw/Canvas.h"

namespace skerrow {

// The rounded front end of a ship: its left end for Dir 'H', its top end for any other Dir.
void DrawFront(char Dir, TCanvas& Canvas, TRect Rect);
// The rounded last end of a ship: its right end for Dir 'H', its bottom end for any other Dir.
void DrawLast(char Dir, TCanvas& Canvas, TRect Rect);
// A middle segment (a square) for PartLetter 'S', a one-square ship (a circle) for any other.
void DrawBlock(char PartLetter, TCanvas& Canvas, TRect Rect);
// A given ship part of unknown kind: a diamond filled and outlined as the ships are, its corners
// where the circle of a one-square ship would touch its box.
void DrawShipPart(TCanvas& Canvas, TRect Rect);
// Given water: the square tinted blue (pale in the light theme) with two waves across it, nothing
// like the cross of a square that is merely unavailable.
void DrawWater(TCanvas& Canvas, TRect Rect);

// The colours of the water glyph in the current theme.
QColor WaterTint();
QColor WaveBlue();

} // namespace skerrow
