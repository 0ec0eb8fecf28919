// Pages of paper (paper/Page.h) painted with QPainter, so that the pages the PDF writer writes
// also go to a printer, to the print preview and to the screen, drawn alike.
//
// Helvetica is asked for by name; the desktop's fonts set it as a face of the same widths
// (Nimbus Sans, Liberation Sans), and the pages' texts were measured with those widths.
#pragma once

#include "paper/Page.h"

#include <QRectF>
#include <QTransform>

class QPainter;

namespace skerrow {

// Paints Page with its top left corner at the painter's origin, one unit a point, on what is
// there already (a printer's paper is white; an image may need filling first).
void PaintPage(QPainter& Painter, const paper::TPage& Page);

// The transform that puts Page, as large as it fits, in the middle of Target (in the painter's
// units): for a printer's paper, or a preview on the screen.
QTransform PageToTarget(const paper::TPage& Page, const QRectF& Target);

} // namespace skerrow
