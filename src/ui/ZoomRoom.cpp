/*
 * Zooms the board in fixed steps and keeps the main window just large enough for it. The player's
 * step (Chosen) is kept apart from the one on the board (Zoomed), so that a board opened at
 * another step does not change the choice. Both ways in, Choose for the actions and FollowTheBoard
 * for a new board shape, call Show and then FitToForm, in that order, since the window is measured
 * from the zoomed form.
 */
#include "ui/ZoomRoom.h"

#include "ui/Application.h"
#include "ui/Form1.h"
#include "ui/FormGeometry.h"
#include "ui/Language.h"
#include "ui/Settings.h"
#include "ui/StandardKeys.h"

#include <QAction>
#include <QDockWidget>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

namespace skerrow {

namespace {

// A window's frame as desktops commonly draw it, for as long as the desktop has not framed this
// one yet: a title bar and thin borders.
constexpr QMargins UsualFrame(2, 36, 2, 2);

constexpr int LastStep = static_cast<int>(ZoomSteps.size()) - 1;

// The zoom step nearest to Percent.
int StepOf(int Percent)
{
    // A stored percentage need not be one of the steps. Of two equally near, the earlier in the
    // list is taken.
    const auto nearest = std::min_element(ZoomSteps.begin(), ZoomSteps.end(), [Percent](int A, int B) {
        return std::abs(A - Percent) < std::abs(B - Percent);
    });
    return static_cast<int>(nearest - ZoomSteps.begin());
}

// Step must lie between 0 and LastStep; it is not checked here.
int Percent(int Step) { return ZoomSteps[static_cast<std::size_t>(Step)]; }

// Zoom in also on Ctrl+=, the key under Ctrl++ that needs no Shift.
QList<QKeySequence> ZoomInKeys()
{
    QList<QKeySequence> keys = StandardKeys(QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Plus));
    if (const QKeySequence equals(Qt::CTRL | Qt::Key_Equal); !keys.contains(equals))
        keys << equals;
    return keys;
}

} // namespace

// Only remembers the stored step; the form is first zoomed by FollowTheBoard or Choose.
TZoomRoom::TZoomRoom(QMainWindow& Window, TForm1& Form, TSettings& Settings)
    : QObject(&Window), Window(Window), Form(Form), Settings(Settings), Chosen(StepOf(Settings.Zoom()))
{
    const auto action = [this](const char* Name, const QString& Text, auto Step) {
        auto* made = new QAction(Text, &this->Window);
        made->setObjectName(QLatin1String(Name));
        // Step is called when the action is triggered, so it starts from the zoom shown at that
        // moment.
        connect(made, &QAction::triggered, this, Guarded([this, Step] { Choose(Step()); }));
        return made;
    };
    ZoomInAction = action("ZoomInAction", Tr("Menus", "Zoom &in"), [this] { return std::min(Zoomed + 1, LastStep); });
    ZoomInAction->setShortcuts(ZoomInKeys());
    ZoomOutAction = action("ZoomOutAction", Tr("Menus", "Zoom &out"), [this] { return std::max(Zoomed - 1, 0); });
    ZoomOutAction->setShortcuts(StandardKeys(QKeySequence::ZoomOut, QKeySequence(Qt::CTRL | Qt::Key_Minus)));
    ActualSizeAction = action("ActualSizeAction", Tr("Menus", "&Actual size"), [] { return ActualSizeStep; });
    ActualSizeAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(&Form, &TForm1::ShapeChanged, this, &TZoomRoom::FollowTheBoard);
}

QList<QAction*> TZoomRoom::Actions() const { return {ZoomInAction, ZoomOutAction, ActualSizeAction}; }

// The zoom is applied before it is saved, so a failed save is reported but the new size stays.
void TZoomRoom::Choose(int Step)
{
    Chosen = Step;
    Show(Step);
    FitToForm();
    emit Status(Tr("Status", "Zoom %1%").arg(Percent(Step)));
    if (const QString problem = Settings.SetZoom(Percent(Step)); !problem.isEmpty())
        emit SettingsProblem(problem);
}

void TZoomRoom::Show(int Step)
{
    Zoomed = Step;
    Form.SetZoom(Percent(Step));
    ZoomInAction->setEnabled(Step < LastStep);
    ZoomOutAction->setEnabled(Step > 0);
    ActualSizeAction->setEnabled(Step != ActualSizeStep);
}

void TZoomRoom::FollowTheBoard()
{
    // Starts from Chosen and not from Zoomed, so a step taken for one board does not carry over to
    // the next.
    Show(OpeningStep(Form.BoardShape(), Chosen, RoomForForm()));
    FitToForm();
}

int TZoomRoom::ChromeHeight() const
{
    return Window.menuBar()->sizeHint().height() + Window.statusBar()->sizeHint().height();
}

QSize TZoomRoom::RoomForForm() const
{
    // Before the window is shown, its screen is taken from the place where it is going to open.
    const QScreen* shown = Window.isVisible() ? Window.screen() : QGuiApplication::screenAt(StoredPlace);
    if (!shown)
        shown = QGuiApplication::primaryScreen();
    // With no screen at all, the room is as good as unlimited.
    if (!shown)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    // With 1920 x 1040 available and the usual frame, 1916 x 1002 is left before docks, menu bar
    // and status bar are taken off.
    return shown->availableGeometry().size().shrunkBy(Frame()) - QSize(DockedWidth(), ChromeHeight());
}

int TZoomRoom::DockedWidth() const
{
    int width = 0;
    // isHidden, unlike isVisible, also gives the right answer before the main window itself is
    // shown.
    for (const QDockWidget* dock : Window.findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly))
        if (!dock->isHidden())
            width += dock->width() + Window.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &Window);
    return width;
}

QMargins TZoomRoom::Frame() const
{
    const QMargins frame = Window.windowHandle() ? Window.windowHandle()->frameMargins() : QMargins();
    return frame.isNull() ? UsualFrame : frame;
}

void TZoomRoom::FitToForm()
{
    const QSize full = Form.minimumSize() + QSize(DockedWidth(), ChromeHeight());
    Window.setMinimumSize(full);
    // A maximized or full-screen window keeps its size and only takes the new minimum.
    if (Window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    Window.resize(full);
    if (!Window.isVisible())
        return;
    // Grown, the window stays on its screen: moved up and left as far as it must.
    const QRect available = Window.screen()->availableGeometry();
    // A window's pos() is the corner of its frame, so the size must include the frame too.
    const QRect framed(Window.pos(), full.grownBy(Frame()));
    if (available.contains(framed))
        return;
    // On a screen from 0 to 1919, a frame 800 wide at 1500 moves to 1919 + 1 - 800 = 1120. The
    // outer max lets the top left corner win when the window is larger than the screen, which
    // keeps its title bar in reach.
    Window.move(std::max(available.left(), std::min(framed.left(), available.right() + 1 - framed.width())),
                std::max(available.top(), std::min(framed.top(), available.bottom() + 1 - framed.height())));
}

} // namespace skerrow
