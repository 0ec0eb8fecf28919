// The desktop's colours for the few screen elements the window paints itself.
#pragma once

#include <QColor>

namespace skerrow {

// The face of buttons and dialogs: the palette's window colour (RGB 240, 240, 240 before an
// application object exists).
QColor ClBtnFace();
// The light gray of the board's header cells, RGB 227, 227, 227.
QColor Cl3DLight();
// Text on windows: the palette's window-text colour (black before an application object exists).
QColor ClWindowText();

} // namespace skerrow
