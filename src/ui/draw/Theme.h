// Every colour the window uses, one table per theme. The painting of the grids reads the current
// theme's table; the widgets take a palette made from it (ThemePalette).
//
// The light table is the window's usual look. Some of its colours are older than the dark theme
// and stay as they are although they do not reach the contrast the dark table keeps (the green
// and red of a header's numbers on its gray among them): View ▸ Show line status with marks
// tells the same as those colours by shape.
#pragma once

#include <QColor>
#include <QPalette>

namespace skerrow {

enum class TTheme { Light, Dark };

struct TThemeColors {
    // The board and the fleet.
    QColor Square;        // a square and a fleet cell
    QColor Header;        // the board's header cells
    QColor GridLine;      // the lines between cells
    QColor GridText;      // the fleet's names and numbers
    QColor LineShort;     // a header's numbers while its line lacks parts
    QColor LineComplete;  // ... while the line holds exactly its total
    QColor LineOver;      // ... while it holds more
    QColor LineMark;      // the tick and the bar of the line status marks
    QColor Cross;         // an unavailable square
    QColor ShipFill;      // the ship glyphs and the diamond of a part of unknown kind
    QColor ShipOutline;
    QColor WaterTint;     // a square of given water
    QColor Wave;
    QColor Note;          // pencil notes, paler than the game's own marks
    QColor Cursor;        // the keyboard's square
    QColor Reason;        // a hint's outlines: what it reasons from
    QColor DecidedWater;  // ... the water it decides, framed and marked with a wave
    QColor DecidedShip;   // ... the ship parts it decides, framed and marked with a dot
    QColor Mistake;       // a wrong ship or note
    QColor GivenMark;     // the pin of a given part (View ▸ Mark given parts), on the ship's fill
    // The rest of the window.
    QColor Face;          // the window, menus and the status line
    QColor FaceText;
    QColor Button;
    QColor Field;         // text boxes and lists
    QColor FieldText;
    QColor Highlight;     // the chosen menu item
    QColor HighlightText;
    QColor Disabled;      // greyed text
    QColor Paper;         // the instructions box
    QColor PaperText;
    QColor Link;          // the footer's home page
};

const TThemeColors& ThemeColors(TTheme Theme);

// The theme the window paints in; light until it is set.
TTheme CurrentTheme();
void SetCurrentTheme(TTheme Theme);
inline const TThemeColors& Colors() { return ThemeColors(CurrentTheme()); }

// The widgets' palette of a theme, every role set from its table.
QPalette ThemePalette(TTheme Theme);
// A palette is dark when its window colour is darker than the middle gray (HSL lightness).
bool IsDark(const QPalette& Palette);

} // namespace skerrow
