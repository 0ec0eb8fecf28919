#include "ui/draw/SystemColors.h"

#include "ui/draw/Theme.h"

namespace skerrow {

QColor Cl3DLight()
{
    // Qt has no role for this shade. Its Light role is the bevel highlight (white in the usual
    // palettes), which would make the headers as white as the squares, and Midlight lies between
    // the face and white. The headers need a gray a little darker than the face, so the theme's
    // table holds it.
    return Colors().Header;
}

} // namespace skerrow
