// The puzzle's clock through the real window, on a clock the test moves by hand: it runs while the
// window is active and the puzzle unsolved, P and minimising pause it and hide the board, the
// solve stops it, and the kept game carries its time into the next run.
#include "FormDriver.h"
#include "TestMain.h"

#include "ui/ClockRoom.h"
#include "ui/draw/StringGrid.h"

#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>

#include <memory>

using namespace skerrow;
using namespace skerrow::test;

namespace {

QLabel* ClockOf(TFormDriver& Driver) { return Driver.Main()->findChild<QLabel*>(QStringLiteral("Clock")); }

// The seconds on the window's clock, as the label shows them at its next tick.
double SecondsOf(TFormDriver& Driver)
{
    return Driver.Main()->findChild<TClockRoom*>(QStringLiteral("ClockRoom"))->Clock().Seconds();
}

QWidget* CoverOf(TFormDriver& Driver) { return Driver.Form().findChild<QWidget*>(QStringLiteral("PauseCover")); }

QByteArray Read(const QString& Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// Minimises the window or brings it back, and lets the platform answer, as a desktop's window
// manager does, before the test goes on.
bool Become(TFormDriver& Driver, Qt::WindowState State)
{
    Driver.Main()->setWindowState(State);
    QCoreApplication::processEvents();
    return Driver.Main()->windowState() == State;
}

// Places every ship of the solution not on the board yet with real clicks, the window active
// before each.
bool Solve(TFormDriver& Driver)
{
    for (const TMove& Ship : Driver.Form().Game().SolutionMoves())
        if (Driver.Form().Game().Fits(Ship) && (!Driver.Activate() || !Driver.Place(Ship)))
            return false;
    return Driver.Puzzle().IsSolved();
}

} // namespace

class ClockTest : public QObject {
    Q_OBJECT
private slots:
    void RunsWhileTheWindowIsActiveAndTheGameGoesOn()
    {
        auto time = std::make_shared<TFakeTime>();
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, {}, time->Outside());
        QVERIFY(driver.Activate());
        QLabel* clock = ClockOf(driver);
        QTRY_COMPARE(clock->text(), QString("0:00"));
        QVERIFY(clock->isVisible());
        time->Pass(7.4);
        QTRY_COMPARE(clock->text(), QString("0:07"));

        // Another window active: the time stands.
        QWidget other;
        other.show();
        other.activateWindow();
        QTRY_VERIFY(!driver.Main()->isActiveWindow());
        time->Pass(60);
        QCOMPARE(SecondsOf(driver), 7.4);
        QVERIFY(driver.Activate());
        time->Pass(3);
        QTRY_COMPARE(clock->text(), QString("0:10"));

        // P pauses and hides the board; P again goes on. (In the instructions box it is a letter.)
        driver.BoardGrid()->setFocus();
        driver.PressKeys(QKeySequence(Qt::Key_P));
        QVERIFY(driver.MainAction("PauseAction")->isChecked());
        QVERIFY(!driver.BoardGrid()->isVisible());
        QVERIFY(CoverOf(driver)->isVisible());
        time->Pass(100);
        QCOMPARE(SecondsOf(driver), 10.4);
        driver.PressKeys(QKeySequence(Qt::Key_P));
        QVERIFY(driver.BoardGrid()->isVisible());
        QVERIFY(!CoverOf(driver)->isVisible());
        time->Pass(2);
        QTRY_COMPARE(clock->text(), QString("0:12"));

        // Minimised, the game pauses, and stays paused when the window comes back, until the
        // player clicks the cover.
        QVERIFY(Become(driver, Qt::WindowMinimized));
        QVERIFY(driver.MainAction("PauseAction")->isChecked());
        QVERIFY(!driver.BoardGrid()->isVisible());
        time->Pass(50);
        QVERIFY(Become(driver, Qt::WindowNoState));
        QVERIFY(driver.Activate());
        time->Pass(50);
        QCOMPARE(SecondsOf(driver), 12.4);
        QVERIFY(!driver.BoardGrid()->isVisible());
        driver.ClickWidget(CoverOf(driver));
        QVERIFY(driver.BoardGrid()->isVisible());
        QVERIFY(!driver.MainAction("PauseAction")->isChecked());
        time->Pass(1);
        QTRY_COMPARE(clock->text(), QString("0:13"));

        // The solve stops it for good; the puzzle has no time left to pause.
        QVERIFY(Solve(driver));
        QCOMPARE(driver.Messages.size(), 1);
        time->Pass(30);
        QVERIFY(driver.Activate());
        QCOMPARE(SecondsOf(driver), 13.4);
        QCOMPARE(clock->text(), QString("0:13"));
        QVERIFY(!driver.MainAction("PauseAction")->isEnabled());
        // Undoing the last ship does not start it again.
        driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        time->Pass(30);
        QCOMPARE(SecondsOf(driver), 13.4);

        // Another puzzle starts from 0.
        const TPuzzleDefPtr first = driver.Form().Puzzle().Definition();
        driver.SelectCase(1);
        QVERIFY(driver.Activate());
        time->Pass(4);
        QCOMPARE(SecondsOf(driver), 4.0);
        QTRY_COMPARE(clock->text(), QString("0:04"));
        QVERIFY(driver.MainAction("PauseAction")->isEnabled());

        // An undo brings the solved puzzle back with its time, standing; a redo the other one with
        // its own, running on. Solved again, the first one's clock still stands.
        driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(driver.Form().Puzzle().Definition(), first);
        time->Pass(30);
        QCOMPARE(SecondsOf(driver), 13.4);
        QTRY_COMPARE(clock->text(), QString("0:13"));
        QVERIFY(!driver.MainAction("PauseAction")->isEnabled());
        driver.PressKeys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        QVERIFY(driver.Form().Puzzle().Definition() != first);
        QVERIFY(driver.Activate());
        time->Pass(2);
        QCOMPARE(SecondsOf(driver), 6.0);
        driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QVERIFY(Solve(driver));
        time->Pass(5);
        QCOMPARE(SecondsOf(driver), 13.4);
        // Chosen anew, a puzzle starts from 0 again.
        driver.SelectCase(1);
        driver.SelectCase(0);
        QVERIFY(driver.Activate());
        time->Pass(3);
        QCOMPARE(SecondsOf(driver), 3.0);
    }

    // Paused, the board's squares cannot be seen, while the rest of the window looks as it did;
    // any change of the game ends the pause.
    void ThePausedBoardCannotBeRead()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        driver.ClickSquare(2, 8, "Battleship (Vertical)");
        QVERIFY(driver.Activate());
        const QImage playing = driver.Form().grab().toImage();
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Pause"));
        QVERIFY(!driver.BoardGrid()->isVisible());
        QCOMPARE(CoverOf(driver)->geometry(), driver.BoardGrid()->geometry());
        const QImage paused = driver.Form().grab().toImage();
        QCOMPARE(paused.size(), playing.size());
        const QRect board(driver.BoardGrid()->geometry().topLeft() * paused.devicePixelRatio(),
                          driver.BoardGrid()->size() * paused.devicePixelRatio());
        int boardDiffers = 0;
        for (int y = 0; y < paused.height(); ++y)
            for (int x = 0; x < paused.width(); ++x) {
                const bool same = paused.pixel(x, y) == playing.pixel(x, y);
                if (board.contains(x, y))
                    boardDiffers += same ? 0 : 1;
                else if (!same)
                    QFAIL(qPrintable(QString("the window changed at (%1,%2), outside the board").arg(x).arg(y)));
            }
        QVERIFY(boardDiffers > board.width() * board.height() / 10);
        // The cover shows none of the board's pixels where its ship stands.
        const QRect ship = driver.BoardGrid()->CellRect(2, 8).ToQRect().translated(board.topLeft());
        QVERIFY(paused.copy(ship) != playing.copy(ship));

        driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));  // a change of the game goes on
        QVERIFY(driver.BoardGrid()->isVisible());
        QVERIFY(!driver.MainAction("PauseAction")->isChecked());
        QCOMPARE(driver.Puzzle().Cell(2, 8), std::string());
        driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(driver.Form().grab().toImage(), playing);
    }

    void SurvivesARestartThroughTheKeptGame()
    {
        QTemporaryDir dir;
        const QString kept = dir.filePath("game.skerrow-game");
        auto time = std::make_shared<TFakeTime>();
        {
            TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, kept, {}, {}, time->Outside());
            QVERIFY(driver.Activate());
            time->Pass(40);
            driver.ClickSquare(2, 8, "Battleship (Vertical)");
            QVERIFY(driver.Activate());
            time->Pass(5.5);
            driver.BoardGrid()->setFocus();
            driver.PressKeys(QKeySequence(Qt::Key_P));  // the time stands, and is kept
            QVERIFY(driver.WaitUntilKept());
            QVERIFY2(Read(kept).contains("\nclock 45.5 0 0\n"), Read(kept).constData());
        }  // gone as a killed program goes: nothing more is written

        {
            TFormDriver again(SampleCases(), TFormDriver::TShell::MainWindow, kept, {}, {}, time->Outside());
            QVERIFY(again.Activate());
            QTRY_COMPARE(ClockOf(again)->text(), QString("0:45"));
            QVERIFY(again.BoardGrid()->isVisible());  // a new run is not paused
            time->Pass(14.5);
            QTRY_COMPARE(ClockOf(again)->text(), QString("1:00"));
            QVERIFY(Solve(again));
            QVERIFY(again.WaitUntilKept());
        }

        // Solved, it stays stopped in the next run.
        TFormDriver third(SampleCases(), TFormDriver::TShell::MainWindow, kept, {}, {}, time->Outside());
        QVERIFY(third.Activate());
        time->Pass(100);
        QCOMPARE(SecondsOf(third), 60.0);
        QTRY_COMPARE(ClockOf(third)->text(), QString("1:00"));
        QVERIFY(!third.MainAction("PauseAction")->isEnabled());
    }

    // View ▸ Show timer hides the time, also in the next run.
    void TheTimerCanBeHidden()
    {
        QTemporaryDir dir;
        const QString settings = dir.filePath("view.conf");
        {
            TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, settings);
            QTRY_VERIFY(ClockOf(driver)->isVisible());
            QVERIFY(driver.MainAction("ShowTimerAction")->isChecked());
            QVERIFY(driver.ChooseMenuItem(driver.MainMenu("ViewMenu"), "Show timer"));
            QVERIFY(!ClockOf(driver)->isVisible());
        }
        TFormDriver again(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, settings);
        QTRY_VERIFY(!again.MainAction("ShowTimerAction")->isChecked());
        QVERIFY(!ClockOf(again)->isVisible());
        QVERIFY(again.ChooseMenuItem(again.MainMenu("ViewMenu"), "Show timer"));
        QVERIFY(ClockOf(again)->isVisible());
    }
};

SKERROW_TEST_MAIN(ClockTest)
#include "ClockTest.moc"
