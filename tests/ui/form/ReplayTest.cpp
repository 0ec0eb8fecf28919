// "Show me": the stored solution on screen for one second more at every press.
#include "FormDriver.h"
#include "TestMain.h"

#include "ui/draw/StringGrid.h"

#include <QMouseEvent>
#include <QPushButton>

using namespace skerrow;
using namespace skerrow::test;

namespace {

// Lines are numbered from 1, and a single loop serves columns and rows because the board is
// square.
bool EveryLineAtItsTotal(const TPuzzle& Puzzle)
{
    for (int k = 1; k <= BoardSize; ++k)
        if (Puzzle.State().ColPlaced[k] != Puzzle.State().ColTotal[k] ||
            Puzzle.State().RowPlaced[k] != Puzzle.State().RowTotal[k])
            return false;
    return true;
}

bool NoShipLeft(const TPuzzle& Puzzle)
{
    for (const TShiprec& ship : Puzzle.Ships())
        if (ship.Available != 0)
            return false;
    return true;
}

// Does the painted header cell show any pixel of the "line complete" green?
bool HeaderIsGreen(TFormDriver& Driver, int ACol, int ARow)
{
    // CellRect is in logical pixels but the grab is in device pixels, hence the ratio: at 2, point
    // (10, 4) is looked up at (20, 8). One pixel of the exact colour is enough, since smoothed
    // edges of the text have other shades.
    const QImage board = Driver.BoardGrid()->grab().toImage();
    const TRect cell = Driver.BoardGrid()->CellRect(ACol, ARow);
    const qreal ratio = board.devicePixelRatio();
    for (int y = cell.Top; y < cell.Bottom; ++y)
        for (int x = cell.Left; x < cell.Right; ++x)
            if (board.pixelColor(QPoint(x, y) * ratio) == QColor(0, 192, 0))
                return true;
    return false;
}

} // namespace

// The driver calls DuringPause while the solution is on screen and notes the length of the pause,
// in milliseconds, in Pauses.
class ReplayTest : public QObject {
    Q_OBJECT
private slots:
    void ShowsTheSolutionDuringThePause()
    {
        TFormDriver driver;
        driver.ClickSquare(10, 10, "Destroyer");  // the player's own ship goes away
        const TPuzzle& puzzle = driver.Puzzle();
        // Counts the calls, since a hook that was never called would otherwise pass. A failing
        // QVERIFY inside the lambda leaves only the lambda, not the test.
        int checks = 0;
        driver.DuringPause = [&] {
            ++checks;
            QVERIFY(EveryLineAtItsTotal(puzzle));
            QVERIFY(NoShipLeft(puzzle));
            QVERIFY(puzzle.IsSolved());
            QVERIFY(HeaderIsGreen(driver, 3, 0));
            QVERIFY(HeaderIsGreen(driver, 0, 8));
        };
        driver.ClickWidget(driver.ShowMeBtn());
        QCOMPARE(checks, 1);

        TPuzzle fresh;
        fresh.LoadCase(0);
        TPuzzleState expected = fresh.State();
        // The press count is the one thing that may differ from a fresh load; the player's
        // Destroyer must be gone.
        expected.ShowMeCount = 1;
        QVERIFY(puzzle.State() == expected);
        QVERIFY(!HeaderIsGreen(driver, 3, 0));
        QVERIFY(driver.Messages.isEmpty());
    }

    void EachPressPausesOneSecondLonger()
    {
        TFormDriver driver;
        for (int press = 0; press < 3; ++press)
            driver.ClickWidget(driver.ShowMeBtn());
        driver.ClickWidget(driver.DefcaseBtn());
        driver.ClickWidget(driver.ShowMeBtn());
        driver.SelectCase(1);
        driver.ClickWidget(driver.ShowMeBtn());
        // Reloading the case and choosing another both start the count again, hence 1000 twice at
        // the end. The extra parentheses keep the macro from splitting the list at its commas.
        QCOMPARE(driver.Pauses, (std::vector<int>{1000, 2000, 3000, 1000, 1000}));
    }

    void APressQueuedDuringThePauseRunsAfterIt()
    {
        TFormDriver driver;
        QPushButton* button = driver.ShowMeBtn();
        driver.ClickWidget(button);
        bool queued = false;
        driver.DuringPause = [&] {
            // Queues one press only: the replay it starts pauses too and calls this hook again,
            // which would otherwise queue presses without end.
            if (std::exchange(queued, true))
                return;
            const QPointF centre = button->rect().center();
            const QPointF global = button->mapToGlobal(centre);
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(
                    button, new QMouseEvent(type, centre, global, Qt::LeftButton,
                                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                            Qt::NoModifier));
        };
        driver.ClickWidget(button);
        // The queued press replays inside the second one, counting from the reload: 1 s.
        QCOMPARE(driver.Pauses, (std::vector<int>{1000, 2000, 1000}));
        // The outer press leaves its own count, 2, and not the inner one's 1, so the next press
        // pauses for 3000.
        QCOMPARE(driver.Puzzle().State().ShowMeCount, 2);
        driver.ClickWidget(button);
        QCOMPARE(driver.Pauses.back(), 3000);
    }

    void ReportsStoredShipsThatDoNotFit()
    {
        // The second Cruiser moved next to the Battleship at (2, 8)-(2, 10), and the last
        // Destroyer onto the Carrier: both are refused, the other eight are shown.
        TPuzzleData broken = SampleCases()[0]->Data();
        // Data is copied into broken, so the shared sample stays intact. Indices start at 0: entry
        // 4 is Cruiser #2 and entry 9 is Destroyer #4, as the messages below name them.
        broken.Solution[4] = {3, 8, pkHFront};
        broken.Solution[9] = {3, 1, pkNone};
        TFormDriver driver({MakePuzzle(broken), SampleCases()[1]});
        // Starts at -1 so that a pause that never came cannot be mistaken for one with no ships
        // placed.
        int placedDuringPause = -1;
        driver.DuringPause = [&] {
            placedDuringPause = 0;
            for (const TShiprec& ship : driver.Puzzle().Ships())
                placedDuringPause += ship.Total - ship.Available;
        };
        driver.ClickWidget(driver.ShowMeBtn());
        QCOMPARE(driver.Messages, QStringList({"Can't place Cruiser #2 at(3,8} in dir, H\nCheck program",
                                               "Can't place Destroyer #4 at(3,1} in dir, ?\nCheck program"}));
        QCOMPARE(placedDuringPause, 8);
        // Refused ships do not cut the replay short: the pause still comes, at its usual first
        // length.
        QCOMPARE(driver.Pauses, std::vector<int>{1000});
    }
};

SKERROW_TEST_MAIN(ReplayTest)
#include "ReplayTest.moc"
