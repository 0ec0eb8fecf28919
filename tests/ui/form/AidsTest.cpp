// Hints and the check in the window: what the status line says, what is outlined on the board
// (pixel probes), the counts, and the line status marks of the View menu.
#include "FormDriver.h"
#include "Support.h"
#include "TestMain.h"

#include "game/Aids.h"
#include "ui/Controls.h"
#include "ui/draw/CellPainting.h"
#include "ui/draw/StringGrid.h"
#include "ui/draw/Theme.h"

#include <QFile>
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
// The mark of what a hint decided lies in the middle of the square.
QColor Mark(TFormDriver& Driver, int ACol, int ARow) { return Driver.BoardPixel(ACol, ARow, 15, 15); }
// A decided water's wave: some of the hint's water colour in the middle of the square.
bool WaveInk(TFormDriver& Driver, int ACol, int ARow)
{
    int ink = 0;
    for (int y = 9; y < 21; ++y)
        for (int x = 7; x < 23; ++x)
            ink += Driver.BoardPixel(ACol, ARow, x, y) == ThemeColors(TTheme::Light).DecidedWater;
    return ink > 3;
}

const QKeySequence Hint(Qt::Key_H);

// The north end at (8,2) goes on into (8,3), the second part of column 8.
const char ColumnCompleted[] = "    2 1 3 2 2 2 4 2 1 1\n"
                        " 4  . . . . . . . . . .\n"
                        " 1  . . . . . . . ^ . .\n"
                        " 6  . . . . . . . . . .\n"
                        " 0  . . . . . . . . . .\n"
                        " 1  . . . . ~ . . . . .\n"
                        " 3  . . > . . . . . . .\n"
                        " 1  . . . . . . . . . .\n"
                        " 2  . . . . . . . . . .\n"
                        " 1  . . ^ . . . . . . .\n"
                        " 1  . . . . . . . . . .\n";

QString Write(const QTemporaryDir& Dir, const QByteArray& Text)
{
    const QString path = Dir.filePath("fixture.skerrow");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(Text) != Text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace

Q_DECLARE_METATYPE(skerrow::TGridCell)

class AidsTest : public QObject {
    Q_OBJECT
private slots:
    // Small puzzles whose first two steps are plain to see: a given end says where its ship goes
    // on, and that square completes a line. Each hint is a ladder of three presses of H: the place
    // (the given end, then the line's header), the reasoning with its reasons outlined in orange
    // and nothing decided yet, and the conclusion, each decided square framed and marked as water
    // or as a ship part. The second hint reasons from the first one's ship part, which keeps its
    // mark; a move that agrees with the hints keeps them and their marks.
    void TheLadderTellsPlaceReasoningAndConclusion_data()
    {
        QTest::addColumn<QByteArray>("puzzle");
        QTest::addColumn<QString>("first");
        QTest::addColumn<TGridCell>("givenEnd");
        QTest::addColumn<TGridCell>("shipTold");
        QTest::addColumn<TGridCell>("waterTold");
        QTest::addColumn<QString>("second");
        QTest::addColumn<TGridCell>("header");
        QTest::addColumn<TGridCell>("across");
        QTest::addColumn<QList<TGridCell>>("water");
        QTest::newRow("a row completed")
            << QByteArray(RowCompletedText)
            << "Given shapes: (6,3) is the south end of a ship, so its ship continues north into (6,2) and its "
               "other sides are water."
            << TGridCell{6, 3} << TGridCell{6, 2} << TGridCell{5, 3}
            << "Line complete: Row 2 already has its 1 ship part, counting (6,2), found before but not placed yet, "
               "so its other squares are water."
            << TGridCell{0, 2} << TGridCell{2, 0} << QList<TGridCell>{{1, 2}, {3, 2}, {10, 2}};
        QTest::newRow("a column completed")
            << QByteArray(ColumnCompleted)
            << "Given shapes: (8,2) is the north end of a ship, so its ship continues south into (8,3) and its "
               "other sides are water."
            << TGridCell{8, 2} << TGridCell{8, 3} << TGridCell{8, 1}
            << "Line complete: Column 8 already has its 2 ship parts, counting (8,3), found before but not placed "
               "yet, so its other squares are water."
            << TGridCell{8, 0} << TGridCell{0, 8} << QList<TGridCell>{{8, 5}, {8, 7}, {8, 10}};
    }
    void TheLadderTellsPlaceReasoningAndConclusion()
    {
        QFETCH(QByteArray, puzzle);
        QFETCH(QString, first);
        QFETCH(TGridCell, givenEnd);
        QFETCH(TGridCell, shipTold);
        QFETCH(TGridCell, waterTold);
        QFETCH(QString, second);
        QFETCH(TGridCell, header);
        QFETCH(TGridCell, across);
        QFETCH(QList<TGridCell>, water);
        const QColor reason = OutlineColor(TOutline::Reason), asWater = OutlineColor(TOutline::DecidedWater),
                     asShip = OutlineColor(TOutline::DecidedShip);
        const QColor paper(Qt::white);
        QTemporaryDir dir;
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, Write(dir, puzzle));

        driver.PressKeys(Hint);  // the board has the focus from the start
        QCOMPARE(driver.StatusText(), QStringLiteral("Look at (%1,%2).").arg(givenEnd.Col).arg(givenEnd.Row));
        QCOMPARE(Edge(driver, givenEnd.Col, givenEnd.Row), reason);
        QCOMPARE(Edge(driver, shipTold.Col, shipTold.Row), paper);
        QCOMPARE(driver.AidCounts()->text(), QString("Hints: 1  Checks: 0"));

        driver.PressKeys(Hint);
        QCOMPARE(driver.StatusText(), first);
        QCOMPARE(Edge(driver, givenEnd.Col, givenEnd.Row), reason);
        QCOMPARE(Edge(driver, shipTold.Col, shipTold.Row), paper);
        QCOMPARE(Edge(driver, waterTold.Col, waterTold.Row), paper);

        driver.PressKeys(Hint);
        QVERIFY2(driver.StatusText().endsWith(QStringLiteral("a ship part at (%1,%2).").arg(shipTold.Col).arg(shipTold.Row)),
                 qPrintable(driver.StatusText()));
        QCOMPARE(Edge(driver, shipTold.Col, shipTold.Row), asShip);
        QCOMPARE(Mark(driver, shipTold.Col, shipTold.Row), ThemeColors(TTheme::Light).DecidedShip);
        QCOMPARE(Edge(driver, waterTold.Col, waterTold.Row), asWater);
        QCOMPARE(WaveInk(driver, waterTold.Col, waterTold.Row), false);  // the board crosses it out already
        QVERIFY(Edge(driver, header.Col, header.Row) != reason);
        QCOMPARE(Edge(driver, 10, 10), paper);
        QCOMPARE(driver.AidCounts()->text(), QString("Hints: 3  Checks: 0"));

        driver.PressKeys(Hint);
        QVERIFY2(driver.StatusText().startsWith(QStringLiteral("Look at ")), qPrintable(driver.StatusText()));
        QCOMPARE(Edge(driver, header.Col, header.Row), reason);
        QVERIFY(Edge(driver, across.Col, across.Row) != reason);
        driver.PressKeys(Hint);
        QCOMPARE(driver.StatusText(), second);
        QCOMPARE(Edge(driver, shipTold.Col, shipTold.Row), reason);  // the second reasons from it
        QCOMPARE(Mark(driver, shipTold.Col, shipTold.Row), ThemeColors(TTheme::Light).DecidedShip);
        QCOMPARE(Edge(driver, waterTold.Col, waterTold.Row), paper);  // told, no longer framed
        QCOMPARE(Edge(driver, water.front().Col, water.front().Row), paper);
        QCOMPARE(WaveInk(driver, water.front().Col, water.front().Row), false);
        driver.PressKeys(Hint);
        for (const TGridCell& square : water)
            QCOMPARE(Edge(driver, square.Col, square.Row), asWater);
        QCOMPARE(WaveInk(driver, water.front().Col, water.front().Row), true);  // open on the board
        QCOMPARE(driver.AidCounts()->text(), QString("Hints: 6  Checks: 0"));

        driver.ClickSquare(10, 10, "Destroyer");
        QCOMPARE(driver.Puzzle().Cell(10, 10), std::string("3HC"));
        QCOMPARE(driver.Form().Hints().Hints().size(), std::size_t(2));
        QCOMPARE(Edge(driver, header.Col, header.Row), reason);
        QCOMPARE(Mark(driver, shipTold.Col, shipTold.Row), ThemeColors(TTheme::Light).DecidedShip);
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
        for (const TMove& ship : driver.Form().Game().SolutionMoves())
            QVERIFY(driver.Place(ship));
        driver.BoardGrid()->setFocus();
        driver.PressKeys(Hint);
        QCOMPARE(driver.StatusText(), QString("The puzzle is solved."));
        QCOMPARE(driver.Form().Game().HintsGiven(), 0);
        QCOMPARE(driver.AidCounts()->text(), QString());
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
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Check"));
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
            driver.BoardGrid()->setFocus();
            driver.PressKeys(Hint);
            driver.PressKeys(Hint);
            QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Check"));
            QVERIFY(driver.WaitUntilKept());
        }
        TFormDriver again(SampleCases(), TFormDriver::TShell::MainWindow, kept);
        QCOMPARE(again.AidCounts()->text(), QString("Hints: 2  Checks: 1"));
        again.SelectCase(1);
        QCOMPARE(again.AidCounts()->text(), QString());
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
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("ViewMenu"), "Show line status with marks"));
        QVERIFY(inkInCorner(0, 4) > 3);   // the tick
        QVERIFY(inkInCorner(0, 6) > 3);   // the bar
        QCOMPARE(inkInCorner(0, 3), 0);   // row 3 still lacks parts
        QCOMPARE(QSettings(settings, QSettings::IniFormat).value("view/line-marks").toBool(), true);

        TFormDriver again(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, settings);
        QVERIFY(again.MainAction("LineMarksAction")->isChecked());
        QVERIFY(again.Form().LineMarks());
    }
};

SKERROW_TEST_MAIN(AidsTest)
#include "AidsTest.moc"
