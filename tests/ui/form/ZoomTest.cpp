// View ▸ Zoom in, Zoom out and Actual size through the real menu and keys, on a laptop's screen of
// 1366 x 768: the board, the fleet and their fonts scale in steps, Actual size gives back the
// 10 x 10 window pixel for pixel, the zoom is kept for the next run, a window enlarged by hand
// gives its board the room, and a 15 x 15 board opens whole on the screen.
#include "FormDriver.h"
#include "TestMain.h"

#include "ui/FormGeometry.h"
#include "ui/draw/StringGrid.h"

#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>

using namespace skerrow;
using namespace skerrow::test;

namespace {

// The side of the board's squares and of the fleet's pictures as the grids have them now.
int BoardCell(TFormDriver& Driver) { return Driver.BoardGrid()->CellRect(1, 1).Width(); }
int FleetCell(TFormDriver& Driver) { return Driver.ShipGrid()->RowHeight(0); }

int Chrome(TMainWindow& Main) { return Main.menuBar()->height() + Main.statusBar()->height(); }

// The window lies on the screen, and would fit on it as a desktop frames it.
bool FitsFramed(const QWidget& Window, const QRect& Available)
{
    const QSize framed = Window.size() + QSize(4, 38);
    return Available.contains(Window.geometry()) && framed.width() <= Available.width() &&
           framed.height() <= Available.height();
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT
private slots:
    void StepsScaleTheBoardTheFleetAndTheirFonts()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        TMainWindow& main = *driver.Main();
        driver.ClickSquare(2, 8, "Battleship (Vertical)");
        driver.BoardGrid()->setFocus();  // the board has the keys, the cursor where the click was
        driver.PressKeys(QKeySequence(Qt::Key_Right));
        driver.PressKeys(QKeySequence(Qt::Key_Left));
        const QImage actual = driver.Form().grab().toImage();
        const QSize actualSize = main.size();
        QVERIFY(!driver.MainAction("ActualSizeAction")->isEnabled());

        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("ViewMenu"), "Zoom in"));
        QCOMPARE(driver.Form().Zoom(), 110);
        QCOMPARE(BoardCell(driver), 33);
        QCOMPARE(FleetCell(driver), 33);
        QCOMPARE(driver.ShipGrid()->ColWidth(1), 55);
        QCOMPARE(driver.ShipGrid()->CanvasFont().pointSizeF(), 12 * 1.1);
        QCOMPARE(driver.BoardGrid()->CanvasFont().pointSizeF(), 8 * 1.1);
        QCOMPARE(driver.Form().findChild<QLabel*>("Label1")->font().pixelSize(), 14);
        QCOMPARE(driver.StatusText(), QString("Zoom 110%"));
        // The window takes the form's new size, and can be made no smaller.
        QCOMPARE(driver.Form().size(), LayOut(driver.Form().BoardShape(), 110).Form);
        QCOMPARE(main.size(), driver.Form().size() + QSize(0, Chrome(main)));
        QCOMPARE(main.minimumSize(), main.size());
        QVERIFY(driver.MainAction("ActualSizeAction")->isEnabled());
        QCOMPARE(driver.ScreenDiffersFromState(), QString());

        driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Minus));
        driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Minus));
        QCOMPARE(driver.Form().Zoom(), 90);
        QCOMPARE(BoardCell(driver), 27);
        QCOMPARE(driver.BoardGrid()->CanvasFont().pointSizeF(), 8 * 0.9);
        // Clicks find the squares at any zoom.
        QVERIFY(driver.ClickSquare(4, 8, "Cruiser (Horizontal)").contains("Cruiser (Horizontal)"));
        QVERIFY(driver.Puzzle().Cell(5, 8) == "2HL");
        driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        driver.BoardGrid()->setFocus();  // the cursor back where the first click left it
        driver.PressKeys(QKeySequence(Qt::Key_Left));
        driver.PressKeys(QKeySequence(Qt::Key_Left));

        driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_0));
        QCOMPARE(driver.Form().Zoom(), 100);
        QCOMPARE(main.size(), actualSize);
        QCOMPARE(driver.Form().grab().toImage(), actual);
        QCOMPARE(driver.BoardGrid()->geometry(), QRect(416, 224, 345, 345));
    }

    void TheStepsEndAtBothEnds()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        QAction* in = driver.MainAction("ZoomInAction");
        QAction* out = driver.MainAction("ZoomOutAction");
        std::vector<int> percents;
        while (out->isEnabled()) {
            driver.PressKeys(out->shortcut());
            percents.push_back(driver.Form().Zoom());
        }
        QCOMPARE(percents, (std::vector<int>{90, 80, 75, 67}));
        QCOMPARE(BoardCell(driver), 20);
        while (in->isEnabled())
            driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Equal));
        QCOMPARE(driver.Form().Zoom(), 200);
        QCOMPARE(BoardCell(driver), 60);
        QCOMPARE(FleetCell(driver), 60);
        QCOMPARE(driver.ScreenDiffersFromState(), QString());
    }

    void TheZoomIsKeptForTheNextRun()
    {
        QTemporaryDir dir;
        const QString settings = dir.filePath("view.conf");
        {
            TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, settings);
            QCOMPARE(driver.Form().Zoom(), 100);
            QVERIFY(driver.ChooseMenuItem(driver.MainMenu("ViewMenu"), "Zoom in"));
        }
        TFormDriver again(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, settings);
        QCOMPARE(again.Form().Zoom(), 110);
        QCOMPARE(BoardCell(again), 33);
        QCOMPARE(again.Main()->size(), again.Form().size() + QSize(0, Chrome(*again.Main())));
    }

    // Enlarged by hand, the window gives the room it gained to the board; the fleet stays.
    void AWindowEnlargedByHandGivesTheBoardTheRoom()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        TMainWindow& main = *driver.Main();
        const QSize natural = main.size();
        main.resize(natural + QSize(200, 110));  // 11 lines down: 10 pixels more a square
        QTRY_COMPARE(BoardCell(driver), 40);
        QCOMPARE(FleetCell(driver), 30);
        QCOMPARE(driver.BoardGrid()->size(), QSize(11 * 41 + 4, 11 * 41 + 4));
        QVERIFY(driver.ClickSquare(2, 8, "Battleship (Vertical)").contains("Battleship (Vertical)"));
        QCOMPARE(driver.ScreenDiffersFromState(), QString());
        main.resize(natural);
        QTRY_COMPARE(BoardCell(driver), 30);
        QCOMPARE(driver.BoardGrid()->geometry(), QRect(416, 224, 345, 345));
    }

    // On 1366 x 768 the 15 x 15 board opens at a zoom at which the whole window fits; a 10 x 10
    // board afterwards is at the zoom chosen again.
    void FifteenOpensWholeOnALaptop()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, "Easy 15x15 #5");
        TMainWindow& main = *driver.Main();
        QCOMPARE(driver.Puzzle().Width(), 15);
        const QRect screen = main.screen()->availableGeometry();
        QCOMPARE(screen.size(), QSize(1366, 768));
        QVERIFY2(FitsFramed(main, screen), qPrintable(QStringLiteral("%1 x %2").arg(main.width()).arg(main.height())));
        QVERIFY(driver.Form().Zoom() < 100);
        QCOMPARE(BoardCell(driver), CellAt(driver.Form().Zoom()));
        // A step larger would not have fitted.
        const QSize larger = LayOut(driver.Form().BoardShape(), ZoomSteps[static_cast<std::size_t>(main.ZoomStep() + 1)]).Form;
        QVERIFY(larger.height() + Chrome(main) + 38 > screen.height());
        QVERIFY(driver.Place(driver.Form().Game().SolutionMoves().front()));

        driver.SelectCase(0);
        QCOMPARE(driver.Form().Zoom(), 100);
        QCOMPARE(main.size(), QSize(854, 604 + Chrome(main)));
        driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));  // the 15 x 15 board again
        QCOMPARE(driver.Puzzle().Width(), 15);
        QVERIFY(FitsFramed(main, screen));
    }

    // Paused, the board stays covered whatever its size.
    void APausedBoardStaysCovered()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Pause"));
        const QWidget* cover = driver.Form().findChild<QWidget*>(QStringLiteral("PauseCover"));
        QVERIFY(cover && cover->isVisible());
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("ViewMenu"), "Zoom in"));
        QCOMPARE(cover->geometry(), driver.BoardGrid()->geometry());
        driver.Main()->resize(driver.Main()->size() + QSize(100, 100));
        QTRY_COMPARE(cover->geometry().size(), QSize(11 * 43 + 4, 11 * 43 + 4));
        QCOMPARE(cover->geometry(), driver.BoardGrid()->geometry());
        QVERIFY(!driver.BoardGrid()->isVisible());
    }

    // The kept game brings its 15 x 15 board back at start-up, before the first paint: the window
    // opens whole on the screen too.
    void AKeptFifteenOpensWholeOnALaptop()
    {
        QTemporaryDir dir;
        const QString kept = dir.filePath("game.skerrow-game");
        {
            TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, kept, "Easy 15x15 #5");
            QVERIFY(driver.Place(driver.Form().Game().SolutionMoves().front()));
            QVERIFY(driver.WaitUntilKept());
        }
        TFormDriver again(SampleCases(), TFormDriver::TShell::MainWindow, kept);
        QCOMPARE(again.Puzzle().Width(), 15);
        QVERIFY(FitsFramed(*again.Main(), again.Main()->screen()->availableGeometry()));
        QCOMPARE(again.Form().Zoom(), 80);
        QCOMPARE(again.Main()->size(), again.Form().size() + QSize(0, Chrome(*again.Main())));
        QCOMPARE(again.ScreenDiffersFromState(), QString());
    }
};

SKERROW_TEST_MAIN(ZoomTest)
#include "ZoomTest.moc"
