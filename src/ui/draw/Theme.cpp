/*
 * Holds the two colour tables and the one variable that says which of them is in force. Drawing
 * code goes through Colors(), which asks CurrentTheme and then ThemeColors, and so gets a
 * reference into a table. SetCurrentTheme only stores the choice: it repaints nothing and sets no
 * palette, so both are left to its caller. ThemePalette and IsDark work from their argument alone
 * and can be called for a theme that is not in force.
 */
#include "ui/draw/Theme.h"

namespace skerrow {

namespace {

// The initialisers must keep the order in which TThemeColors declares its fields. A field left out
// would still compile but hold an invalid QColor, so a new colour needs an entry in both tables.
const TThemeColors Light{
    .Square = {255, 255, 255},
    .Header = {227, 227, 227},
    .GridLine = {160, 160, 160},
    .GridText = {0, 0, 0},
    .LineShort = {0, 0, 0},
    .LineComplete = {0, 192, 0},
    .LineOver = {255, 0, 0},
    .LineMark = {0, 0, 0},
    .Cross = {0, 0, 0},
    .ShipFill = {128, 128, 128},
    .ShipOutline = {0, 0, 0},
    .WaterTint = {214, 234, 248},
    .Wave = {30, 110, 200},
    .Note = {150, 170, 200},
    .Cursor = {110, 0, 170},
    .Reason = {235, 140, 0},
    .DecidedWater = {0, 120, 230},
    .DecidedShip = {0, 135, 75},
    .Mistake = {220, 0, 0},
    .GivenMark = {0, 0, 0},
    .Face = {240, 240, 240},
    .FaceText = {0, 0, 0},
    .Button = {240, 240, 240},
    .Field = {255, 255, 255},
    .FieldText = {0, 0, 0},
    .Highlight = {0, 96, 180},
    .HighlightText = {255, 255, 255},
    .Disabled = {120, 120, 120},
    .Paper = {255, 255, 221},
    .PaperText = {0, 0, 0},
    .Link = {0, 0, 255},
};

// Dark grays with a little blue in them; marks light enough to keep 3:1 on the squares, text
// 4.5:1 on the headers, and the green and red of the headers far apart in hue.
const TThemeColors Dark{
    .Square = {30, 31, 34},
    .Header = {58, 60, 66},
    .GridLine = {112, 114, 120},
    .GridText = {228, 228, 228},
    .LineShort = {228, 228, 228},
    .LineComplete = {96, 214, 96},
    .LineOver = {255, 134, 134},
    .LineMark = {228, 228, 228},
    .Cross = {150, 152, 158},
    .ShipFill = {112, 114, 122},
    .ShipOutline = {222, 224, 230},
    .WaterTint = {22, 48, 78},
    .Wave = {110, 175, 240},
    .Note = {110, 130, 168},
    .Cursor = {205, 150, 255},
    .Reason = {255, 170, 60},
    .DecidedWater = {100, 170, 255},
    .DecidedShip = {90, 215, 150},
    .Mistake = {255, 100, 100},
    .GivenMark = {240, 240, 244},
    .Face = {48, 49, 53},
    .FaceText = {228, 228, 228},
    .Button = {62, 64, 69},
    .Field = {30, 31, 34},
    .FieldText = {228, 228, 228},
    .Highlight = {48, 104, 178},
    .HighlightText = {255, 255, 255},
    .Disabled = {130, 132, 138},
    .Paper = {54, 50, 34},
    .PaperText = {236, 232, 212},
    .Link = {128, 178, 255},
};

// Shared by the whole program and not locked, so it should be set and read on one thread.
TTheme Current = TTheme::Light;

} // namespace

// The reference stays good for the life of the program, but one kept across SetCurrentTheme goes
// on naming the old table.
const TThemeColors& ThemeColors(TTheme Theme)
{
    return Theme == TTheme::Dark ? Dark : Light;
}

TTheme CurrentTheme() { return Current; }

void SetCurrentTheme(TTheme Theme) { Current = Theme; }

QPalette ThemePalette(TTheme Theme)
{
    const TThemeColors& c = ThemeColors(Theme);
    // The bevels (light, midlight, mid, dark, shadow) are worked out from the button's colour.
    QPalette palette(c.Button, c.Face);
    // Active and Inactive get equal colours, so a window that loses the focus looks the same. Only
    // the Disabled group differs: in the light theme WindowText is black in the first two and 120,
    // 120, 120 in the third.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = group == QPalette::Disabled;
        palette.setColor(group, QPalette::Window, c.Face);
        palette.setColor(group, QPalette::WindowText, off ? c.Disabled : c.FaceText);
        palette.setColor(group, QPalette::Button, c.Button);
        palette.setColor(group, QPalette::ButtonText, off ? c.Disabled : c.FaceText);
        palette.setColor(group, QPalette::Base, c.Field);
        palette.setColor(group, QPalette::AlternateBase, c.Face);
        palette.setColor(group, QPalette::Text, off ? c.Disabled : c.FieldText);
        palette.setColor(group, QPalette::PlaceholderText, c.Disabled);
        // A disabled selection turns gray but keeps its light text, so it can still be told from
        // the rows around it.
        palette.setColor(group, QPalette::Highlight, off ? c.Disabled : c.Highlight);
        palette.setColor(group, QPalette::HighlightedText, c.HighlightText);
        palette.setColor(group, QPalette::ToolTipBase, c.Field);
        palette.setColor(group, QPalette::ToolTipText, c.FieldText);
        palette.setColor(group, QPalette::Link, c.Link);
        palette.setColor(group, QPalette::LinkVisited, c.Link);
    }
    return palette;
}

// Lightness is halfway between the largest and smallest channel: the dark Face 48, 49, 53 gives
// about 50, the light one 240. Exactly 128 counts as light.
bool IsDark(const QPalette& Palette)
{
    return Palette.color(QPalette::Window).lightness() < 128;
}

} // namespace skerrow
