// Hints and the check in the window: what the status line says, what is outlined on the board
// (pixel probes), the counts, and the line status marks of the View menu.
#include "FormDriver.h"
#include "TestMain.h"

#include "game/Aids.h"
#include "ui/Controls.h"
#include "ui/draw/StringGrid.h"

#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>

using namespace skerrow;
using namespace skerrow::test;

namespace {

using TOutline = TCellExtras::TOutline;

// The outline lies on a cell's edge, two pixels wide: probe the middle of its left side.
QColor Edge(TFormDriver& Driver, int ACol, int ARow) { return Driver.BoardPixel(ACol, ARow, 0, 15); }

const QKeySequence Hint(Qt::Key_H);

} // namespace

class AidsTest : public QObject {
    Q_OBJECT
private slots:
    void AHintOutlinesItsReasonsAndWhatItDecides()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        const THint expected = NextHint(driver.Puzzle());
        QCOMPARE(expected.Kind, THint::TKind::Step);
        driver.Form().BoardGrid->setFocus();
        driver.PressKeys(Hint);
        QCOMPARE(driver.StatusText(), QString::fromStdString(expected.Text));
        for (const TPlacement& square : expected.Step.Reasons)
            if (!std::count_if(expected.Step.Ship.begin(), expected.Step.Ship.end(), [&](const TPlacement& s) {
                    return s.Col == square.Col && s.Row == square.Row;
                }))
                QCOMPARE(Edge(driver, square.Col, square.Row), OutlineColor(TOutline::Reason));
        for (const TPlacement& square : Decided(expected.Step))
            QCOMPARE(Edge(driver, square.Col, square.Row), OutlineColor(TOutline::Decided));
        QCOMPARE(Edge(driver, 10, 10), QColor(Qt::white));
        QCOMPARE(driver.Main()->statusBar()->findChild<QLabel*>()->text(), QString("Hints: 1  Checks: 0"));

        // Again: the step after it, which builds on the first: what the first decided stays
        // outlined, in orange where the second reasons from it.
        const THint second = NextHint(driver.Puzzle(), Decided(expected.Step));
        driver.PressKeys(Hint);
        QCOMPARE(driver.StatusText(), QString::fromStdString(second.Text));
        for (const TPlacement& square : Decided(expected.Step)) {
            const QColor edge = Edge(driver, square.Col, square.Row);
            QVERIFY2(edge == OutlineColor(TOutline::Decided) || edge == OutlineColor(TOutline::Reason),
                     qPrintable(QString("(%1,%2)").arg(square.Col).arg(square.Row)));
        }
        // A move ends the hints: their outlines go.
        const TPlacement decided = Decided(second.Step).front();
        driver.ClickSquare(10, 10, "Destroyer");
        QVERIFY(Edge(driver, decided.Col, decided.Row) != OutlineColor(TOutline::Decided));
        for (const TPlacement& square : Decided(expected.Step))
            QVERIFY(Edge(driver, square.Col, square.Row) != OutlineColor(TOutline::Decided));
        const QString stale = driver.ScreenDiffersFromState();
        QVERIFY2(stale.isEmpty(), qPrintable(stale));
    }

    void AWrongShipIsNamedAndOutlinedFirst()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        driver.ClickSquare(7, 1, "Cruiser (Horizontal)");
        driver.PressKeys(Hint);
        QCOMPARE(driver.StatusText(), QString("The Cruiser at row 1, columns 7\u20138 is not part of the solution."));
        QCOMPARE(Edge(driver, 7, 1), OutlineColor(TOutline::Mistake));
        QCOMPARE(Edge(driver, 8, 1), OutlineColor(TOutline::Mistake));
        driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));  // undo takes it away
        QCOMPARE(driver.Puzzle().Cell(7, 1), std::string());
        driver.PressKeys(Hint);
        QVERIFY2(!driver.StatusText().startsWith("The Cruiser"), qPrintable(driver.StatusText()));
    }

    void NoHintOnASolvedPuzzle()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        TGame& game = driver.Form().Game();
        for (const TMove& ship : game.SolutionMoves())
            QVERIFY(game.Apply(ship));
        driver.Form().BoardGrid->setFocus();
        driver.PressKeys(Hint);
        QCOMPARE(driver.StatusText(), QString("The puzzle is solved."));
        QCOMPARE(game.HintsGiven(), 0);
        QCOMPARE(driver.Main()->statusBar()->findChild<QLabel*>()->text(), QString());
    }

    void TheCheckOutlinesEveryMistake_data()
    {
        QTest::addColumn<bool>("wrongShip");
        QTest::addColumn<bool>("wrongNote");
        QTest::addColumn<QString>("said");
        QTest::newRow("no mistakes") << false << false << "No mistakes so far.";
        QTest::newRow("a wrong ship") << true << false << "1 ship is not right: it is outlined.";
        QTest::newRow("a wrong note") << false << true << "1 pencil note is not right: it is outlined.";
        QTest::newRow("both") << true << true << "1 ship and 1 pencil note are not right: they are outlined.";
    }
    void TheCheckOutlinesEveryMistake()
    {
        QFETCH(bool, wrongShip);
        QFETCH(bool, wrongNote);
        QFETCH(QString, said);
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        driver.ClickSquare(2, 8, "Battleship (Vertical)");  // right
        driver.RightClickSquare(1, 1);                      // water: right
        if (wrongShip)
            driver.ClickSquare(7, 1, "Cruiser (Horizontal)");
        if (wrongNote) {
            driver.RightClickSquare(4, 4);
            driver.RightClickSquare(4, 4);  // a ship part noted where the solution has water
        }
        QVERIFY(driver.ChooseMenuItem(driver.Main()->GameMenu, "Check"));
        QCOMPARE(driver.StatusText(), said);
        const QColor mistake = OutlineColor(TOutline::Mistake);
        QCOMPARE(Edge(driver, 7, 1) == mistake, wrongShip);
        QCOMPARE(Edge(driver, 8, 1) == mistake, wrongShip);
        QCOMPARE(Edge(driver, 4, 4) == mistake, wrongNote);
        QVERIFY(Edge(driver, 2, 8) != mistake);
        QVERIFY(Edge(driver, 1, 1) != mistake);
        QCOMPARE(driver.Form().Game().ChecksMade(), 1);
    }

    // The counts belong to the puzzle: kept with the game, and started again on another one.
    void TheCountsAreKeptWithThePuzzle()
    {
        QTemporaryDir dir;
        const QString kept = dir.filePath("game.skerrow-game");
        {
            TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, kept);
            driver.Form().BoardGrid->setFocus();
            driver.PressKeys(Hint);
            driver.PressKeys(Hint);
            QVERIFY(driver.ChooseMenuItem(driver.Main()->GameMenu, "Check"));
            QTest::qWait(20);
        }
        TFormDriver again(SampleCases(), TFormDriver::TShell::MainWindow, kept);
        QCOMPARE(again.Main()->statusBar()->findChild<QLabel*>()->text(), QString("Hints: 2  Checks: 1"));
        again.SelectCase(1);
        QCOMPARE(again.Main()->statusBar()->findChild<QLabel*>()->text(), QString());
    }

    // A tick in the corner of a complete line's header, a bar in one with too many parts, and
    // nothing while the option is off; the option is kept.
    void LineStatusMarksAreAnOption()
    {
        QTemporaryDir dir;
        const QString settings = dir.filePath("view.conf");
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, settings);
        driver.SelectCase(1);
        driver.ClickSquare(2, 6, "Carrier (Horizontal)");  // row 6 now holds 4 of 3
        auto inkInCorner = [&](int ACol, int ARow) {
            int ink = 0;
            for (int y = 21; y < 29; ++y)
                for (int x = 21; x < 29; ++x)
                    ink += driver.BoardPixel(ACol, ARow, x, y) == QColor(Qt::black);
            return ink;
        };
        QCOMPARE(inkInCorner(0, 4), 0);  // row 4, complete, without marks
        QVERIFY(driver.ChooseMenuItem(driver.Main()->ViewMenu, "Show line status with marks"));
        QVERIFY(inkInCorner(0, 4) > 3);   // the tick
        QVERIFY(inkInCorner(0, 6) > 3);   // the bar
        QCOMPARE(inkInCorner(0, 3), 0);   // row 3 still lacks parts
        QCOMPARE(QSettings(settings, QSettings::IniFormat).value("view/line-marks").toBool(), true);

        TFormDriver again(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, settings);
        QVERIFY(again.Main()->LineMarksAction->isChecked());
        QVERIFY(again.Form().LineMarks());
    }
};

SKERROW_TEST_MAIN(AidsTest)
#include "AidsTest.moc"
