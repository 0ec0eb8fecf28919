#include "ui/ClockRoom.h"

#include "ui/Application.h"
#include "ui/Form1.h"
#include "ui/Language.h"
#include "ui/Settings.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>

#include <cmath>

namespace skerrow {

namespace {

// The board's control, found by the name the form gives it.
QWidget* BoardOf(TForm1& Form) { return Form.findChild<QWidget*>(QStringLiteral("BoardGrid")); }

} // namespace

TClockRoom::TClockRoom(QMainWindow& Shell, TForm1& Played, TSettings& Kept, TGameClock::TNow Now)
    : QObject(&Shell), Window(Shell), Form(Played), Settings(Kept), Timer(std::move(Now)),
      Time(new QLabel(&Shell)), Tick(new QTimer(this)), Pausing(new QAction(Tr("Menus", "&Pause"), &Shell)),
      Showing(new QAction(Tr("Menus", "Show &timer"), &Shell))
{
    setObjectName(QStringLiteral("ClockRoom"));
    Time->setObjectName(QStringLiteral("Clock"));
    Time->setAccessibleName(Tr("Form", "Time on this puzzle"));
    Window.statusBar()->addPermanentWidget(Time);

    Tick->setSingleShot(true);
    connect(Tick, &QTimer::timeout, this, [this] { Refresh(); });

    Pausing->setObjectName(QStringLiteral("PauseAction"));
    Pausing->setCheckable(true);
    Pausing->setShortcut(QKeySequence(Qt::Key_P));
    Pausing->setShortcutContext(Qt::WindowShortcut);
    Window.addAction(Pausing);
    connect(Pausing, &QAction::triggered, this, Guarded([this] { SetPaused(Pausing->isChecked()); }));

    Showing->setObjectName(QStringLiteral("ShowTimerAction"));
    Showing->setCheckable(true);
    Showing->setChecked(Settings.ShowTimer());
    connect(Showing, &QAction::triggered, this, Guarded([this] {
        Settings.SetShowTimer(Showing->isChecked());
        Refresh();
    }));

    connect(&Form, &TForm1::GameChanged, this, [this] { GameChanged(); });
    connect(&Form, &TForm1::AidsCounted, this, [this] { SetPaused(false); });
    connect(&Form, &TForm1::LaidOut, this, [this] {
        if (Cover && Cover->isVisible())
            Cover->setGeometry(BoardOf(Form)->geometry());  // the board zoomed or grew
    });
    Window.installEventFilter(this);
}

TClockRoom::~TClockRoom() = default;

void TClockRoom::GameChanged()
{
    const TPuzzleDefPtr& puzzle = Form.Puzzle().Definition();
    const int shows = Form.Game().ShowMeCount();
    if (puzzle != Seen) {
        if (Seen) {
            const TKeptClock clock = Kept();
            emit Left(Seen, clock);
            Earlier[Seen.get()] = {Seen, SeenAt, clock};
        }
        Seen = puzzle;
        ShowCount = shows;
        // A puzzle an undo or a redo brings back, to the step of the history where it was left,
        // goes on with its own time, and one solved before stays solved: its clock does not start
        // from 0 on the solved board again. Chosen anew, it starts from 0.
        const auto met = Earlier.find(puzzle.get());
        if (met != Earlier.end() && met->second.Puzzle.lock() == puzzle && met->second.At == Form.Game().UndoCount()) {
            Timer.Restore(met->second.Clock.Seconds, met->second.Clock.Stopped);
            ShowCount = met->second.Clock.Shows;
        } else if (Form.Puzzle().IsSolved()) {
            Timer.Restore(0, true);  // solved before this run: its time is not known
        } else {
            Timer.Start();
        }
        Pausing->setEnabled(!Timer.Stopped());
    } else if (shows > ShowsSeen) {
        ShowCount += shows - ShowsSeen;
    }
    ShowsSeen = shows;
    SeenAt = Form.Game().UndoCount();
    SetPaused(false);
    Refresh();
}

bool TClockRoom::Solve()
{
    const bool first = !Timer.Stopped();
    Timer.Stop();
    Pausing->setEnabled(false);
    Refresh();
    emit TimeStands();
    return first;
}

TKeptClock TClockRoom::Kept() const { return {Timer.Seconds(), Timer.Stopped(), ShowCount}; }

void TClockRoom::Restore(const std::optional<TKeptClock>& Kept)
{
    // A game kept before there was a clock: its time is lost, its solve is not.
    const TKeptClock clock = Kept ? *Kept : TKeptClock{0, Form.Puzzle().IsSolved(), Form.Game().ShowMeCount()};
    Timer.Restore(clock.Seconds, clock.Stopped);
    ShowCount = clock.Shows;
    ShowsSeen = Form.Game().ShowMeCount();
    Pausing->setEnabled(!clock.Stopped);
    Refresh();
}

void TClockRoom::SetActive(bool Active)
{
    if (Active == Timer.Active())
        return;
    const bool wasRunning = Timer.Running();
    Timer.SetActive(Active);
    Refresh();
    if (wasRunning)
        emit TimeStands();
}

void TClockRoom::SetPaused(bool Paused)
{
    if (Paused && Timer.Stopped())
        Paused = false;  // a solved puzzle has no time to stop
    Pausing->setChecked(Paused);
    if (Paused == Timer.Paused())
        return;
    const bool wasRunning = Timer.Running();
    Timer.SetPaused(Paused);
    QWidget* board = BoardOf(Form);
    if (Paused) {
        if (!Cover) {
            auto* cover = new QLabel(Tr("Form", "Paused\n\nPress P, or click here, to go on."), &Form);
            cover->setObjectName(QStringLiteral("PauseCover"));
            cover->setAlignment(Qt::AlignCenter);
            cover->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            cover->setFocusPolicy(Qt::StrongFocus);
            cover->setAccessibleName(Tr("Form", "Board, paused"));
            cover->installEventFilter(this);
            Cover = cover;
        }
        Cover->setGeometry(board->geometry());
        Cover->show();
        // The focus goes to the cover, where Enter or Space goes on, not to another control.
        BoardHadFocus = board->hasFocus();
        if (BoardHadFocus)
            Cover->setFocus();
        // Hidden, not merely covered: neither the eye nor a screen reader can read its squares.
        board->hide();
    } else {
        board->show();
        if (BoardHadFocus || Cover->hasFocus())
            board->setFocus();
        Cover->hide();
    }
    Refresh();
    if (wasRunning)
        emit TimeStands();
}

bool TClockRoom::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == &Window) {
        if (Event->type() == QEvent::ActivationChange)
            Guarded([this] { SetActive(Window.isActiveWindow()); })();
        else if (Event->type() == QEvent::WindowStateChange && Window.isMinimized())
            Guarded([this] { SetPaused(true); })();
    } else if (Watched == Cover && Event->type() == QEvent::MouseButtonRelease) {
        Guarded([this] { SetPaused(false); })();
        return true;
    } else if (Watched == Cover && Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            Guarded([this] { SetPaused(false); })();
            return true;
        }
    }
    return QObject::eventFilter(Watched, Event);
}

void TClockRoom::Refresh()
{
    const bool shown = Showing->isChecked();
    Time->setVisible(shown);
    const double seconds = Timer.Seconds();
    Time->setText(QString::fromStdString(ClockText(seconds)));
    if (!shown || !Timer.Running()) {
        Tick->stop();
        return;
    }
    // Just after the next whole second.
    const double left = std::floor(seconds) + 1 - seconds;
    Tick->start(static_cast<int>(std::ceil(left * 1000)) + 1);
}

} // namespace skerrow
