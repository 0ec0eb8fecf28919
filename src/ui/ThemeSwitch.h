// The theme the window shows: the player's choice of View ▸ Theme, and while that is to follow the
// desktop, the desktop's own palette.
//
// Qt 6.4 tells no colour scheme, so the desktop is taken to be dark when its palette's window
// colour is (ui/draw/Theme.h, IsDark). The choice is made at start-up and again whenever the
// desktop's palette changes while the program runs (ApplicationPaletteChange or ThemeChange at
// the window), whatever was chosen, since a desktop may set its palette over the one chosen here.
//
// The widgets take the theme's palette (ThemePalette), except that the light theme on a light
// desktop keeps the desktop's own palette: the window's usual look.
#pragma once

#include <QObject>
#include <QPalette>

#include <functional>
#include <optional>

class QWidget;

namespace skerrow {

enum class TThemeChoice { Desktop, Light, Dark };

class TThemeSwitch : public QObject {
public:
    // Hears the desktop's changes at Window; calls Changed after each change of the theme or the
    // palette, for what paints with the theme's colours outside the palette.
    TThemeSwitch(QWidget& Window, std::function<void()> Changed);
    // The application's palette goes back to the desktop's, and the theme to the light one.
    ~TThemeSwitch() override;

    // Shows the theme chosen, at once.
    void Choose(TThemeChoice Choice);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Apply();
    // Whether the application's palette is the one set here.
    bool Ours() const;
    // The desktop's palette: the application's, once a palette set here is taken off it.
    QPalette DesktopPalette();
    void GiveDesktopPaletteBack();
    void SetApplicationPalette(const QPalette& Palette);

    QWidget& Window;
    std::function<void()> Changed;
    TThemeChoice Chosen = TThemeChoice::Desktop;
    std::optional<QPalette> Set;      // the application's palette as set here
    std::optional<QPalette> Desktop;  // one the desktop had set on the application before ours
    bool Setting = false;             // the palette changes of our own setting are not the desktop's
    bool Pending = false;             // a change of the desktop waits to be followed
};

} // namespace skerrow
