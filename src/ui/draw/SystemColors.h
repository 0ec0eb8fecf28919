// The classic name of the one system colour the board paints itself.
#pragma once

#include <QColor>

namespace skerrow {

// The gray of the board's header cells in the current theme: RGB 227, 227, 227 in the light one.
QColor Cl3DLight();

} // namespace skerrow
