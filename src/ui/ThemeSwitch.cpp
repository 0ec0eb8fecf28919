#include "ui/ThemeSwitch.h"

#include "ui/draw/Theme.h"

#include <QApplication>
#include <QEvent>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

namespace skerrow {

TThemeSwitch::TThemeSwitch(QWidget& Watched, std::function<void()> OnChange)
    : Window(Watched), Changed(std::move(OnChange))
{
    Window.installEventFilter(this);
}

TThemeSwitch::~TThemeSwitch()
{
    Window.removeEventFilter(this);
    if (Ours())
        GiveDesktopPaletteBack();
    SetCurrentTheme(TTheme::Light);
}

void TThemeSwitch::Choose(TThemeChoice Choice)
{
    Chosen = Choice;
    Apply();
}

bool TThemeSwitch::eventFilter(QObject* Watched, QEvent* Event)
{
    // The toolkit tells a palette set here by a late ApplicationPaletteChange too: a change of the
    // desktop's palette is one that leaves another palette on the application, or a ThemeChange,
    // which says the palette under ours may have changed.
    const bool desktopChange = Event->type() == QEvent::ThemeChange ||
                               (Event->type() == QEvent::ApplicationPaletteChange && !Ours());
    if (Watched == &Window && desktopChange && !Setting && !Pending) {
        // Once the toolkit has finished spreading the change: a desktop tells it by several events.
        Pending = true;
        QTimer::singleShot(0, this, [this] {
            Pending = false;
            Apply();
        });
    }
    return false;
}

void TThemeSwitch::Apply()
{
    const bool desktopDark = IsDark(DesktopPalette());
    const bool dark = Chosen == TThemeChoice::Dark || (Chosen == TThemeChoice::Desktop && desktopDark);
    const TTheme theme = dark ? TTheme::Dark : TTheme::Light;
    SetCurrentTheme(theme);
    if (dark || desktopDark) {
        SetApplicationPalette(ThemePalette(theme));
        Set = QGuiApplication::palette();
    }
    Changed();
}

bool TThemeSwitch::Ours() const
{
    return Set && QGuiApplication::palette() == *Set;
}

QPalette TThemeSwitch::DesktopPalette()
{
    if (Ours()) {
        GiveDesktopPaletteBack();
    } else {
        // The desktop's own, or one it has set over ours.
        Desktop.reset();
        if (QCoreApplication::testAttribute(Qt::AA_SetPalette))
            Desktop = QGuiApplication::palette();
    }
    Set.reset();
    return QGuiApplication::palette();
}

void TThemeSwitch::GiveDesktopPaletteBack()
{
    SetApplicationPalette(Desktop.value_or(QPalette()));  // an empty palette: the desktop's own
}

void TThemeSwitch::SetApplicationPalette(const QPalette& Palette)
{
    const QScopedValueRollback<bool> ours(Setting, true);
    QApplication::setPalette(Palette);
}

} // namespace skerrow
