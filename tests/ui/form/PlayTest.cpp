// Playing with the mouse: the ship menu, placing, removing and the congratulation.
#include "FormDriver.h"
#include "TestMain.h"

#include "ui/draw/StringGrid.h"

#include <QMenu>

using namespace skerrow;
using namespace skerrow::test;

namespace {

// Compared whole with the message list in WholeGame, so any change of wording or line break in the
// program's text must be made here too.
const QString Congratulation =
    QStringLiteral("Congratulations!\nKeep up the good work and you will soon make Admiral!");

// The menu caption a player picks for a ship of the stored solution.
QString CaptionFor(int ShipClass, TPartKind Kind)
{
    // Indexed by ship class, 0 for the longest ship; the captions must equal the menu's item
    // texts, as ClickSquare is asked for them by name.
    static const char* const Names[] = {"Carrier", "Battleship", "Cruiser", "Destroyer"};
    if (ShipClass == 3)
        return QStringLiteral("Destroyer");
    // Any kind but pkVFront counts as horizontal: class 1 with pkVFront gives "Battleship
    // (Vertical)".
    return QStringLiteral("%1 (%2)").arg(Names[ShipClass], Kind == pkVFront ? "Vertical" : "Horizontal");
}

} // namespace

// Each test drives its own TFormDriver, so no ship or message carries over from one test or data
// row to the next.
class PlayTest : public QObject {
    Q_OBJECT
private slots:
    void NoMenuWhereNothingFits_data()
    {
        // Column 0 and row 0 hold the headers; (2, 9) is the middle of the ship the test places at
        // (2, 8) to (2, 10).
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::newRow("unavailable square") << 6 << 2;
        QTest::newRow("column header") << 3 << 0;
        QTest::newRow("row header") << 0 << 4;
        QTest::newRow("corner") << 0 << 0;
        QTest::newRow("placed ship") << 2 << 9;
    }
    void NoMenuWhereNothingFits()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        TFormDriver driver;
        driver.ClickSquare(2, 8, "Battleship (Vertical)");
        // Without a caption ClickSquare picks nothing and returns the items offered; an empty list
        // stands for no menu.
        QCOMPARE(driver.ClickSquare(col, row), QStringList());
    }

    void NoMenuOffTheSquares()
    {
        TFormDriver driver;
        const QRect frame = driver.BoardGrid()->rect();
        QCOMPARE(driver.ClickBoardAt(QPoint(1, 1)), QStringList());                       // the frame
        // QRect's bottomRight is the last pixel inside, so this point lies one pixel in from the
        // corner, as (1, 1) does at the other end.
        QCOMPARE(driver.ClickBoardAt(frame.bottomRight() - QPoint(1, 1)), QStringList());
    }

    void OffersWhatFitsAtTheSquare()
    {
        TFormDriver driver;
        // The given vertical front of the first case: only vertical ships of two or more squares.
        QCOMPARE(driver.ClickSquare(1, 3),
                 QStringList({"Cruiser (Vertical)"}));  // the Battleship would reach the full row 5
        // A ship starts at the clicked square and runs right or down; from the last corner only a
        // single square fits.
        QCOMPARE(driver.ClickSquare(10, 10), QStringList({"Destroyer"}));
        QCOMPARE(driver.ClickSquare(2, 8),
                 QStringList({"Carrier (Horizontal)", "Battleship (Horizontal)", "Battleship (Vertical)",
                              "Cruiser (Horizontal)", "Cruiser (Vertical)", "Destroyer"}));
        // Items hidden at (10, 10) come back here.
        QCOMPARE(driver.ClickSquare(2, 1),
                 QStringList({"Carrier (Horizontal)", "Battleship (Horizontal)",
                              "Cruiser (Horizontal)", "Destroyer"}));
        // The menu opens 4 pixels right of the cursor and 20 above it.
        QCOMPARE(driver.LastMenuPos(), driver.LastCursorPos() + QPoint(4, -20));
    }

    void ChoosingAnItemPlacesTheShip()
    {
        TFormDriver driver;
        driver.ClickSquare(2, 8, "Battleship (Vertical)");
        // The class number comes first, then V for vertical, then F, S or L for the front, middle
        // and last part.
        QCOMPARE(driver.Puzzle().Cell(2, 8), std::string("1VF"));
        QCOMPARE(driver.Puzzle().Cell(2, 9), std::string("1VS"));
        QCOMPARE(driver.Puzzle().Cell(2, 10), std::string("1VL"));
        // The fleet has two Battleships, so placing one leaves one.
        QCOMPARE(driver.Puzzle().Ships()[1].Available, 1);
        // A square beside the ship is closed to others as soon as the ship stands.
        QCOMPARE(driver.Puzzle().Cell(3, 9), std::string("X"));
        QVERIFY(driver.Messages.isEmpty());
    }

    void DoubleClickRemovesAPlacedShip_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("front") << 8;
        QTest::newRow("middle") << 9;
        QTest::newRow("last") << 10;
    }
    void DoubleClickRemovesAPlacedShip()
    {
        QFETCH(int, row);
        TFormDriver driver;
        // Taken before the ship is placed, so the removal must restore the whole state and not
        // just empty the three squares.
        const TPuzzleState start = driver.Puzzle().State();
        driver.ClickSquare(2, 8, "Battleship (Vertical)");
        QVERIFY2(!driver.DoubleClickSquare(2, row), "the first click opened the ship menu");
        QVERIFY(driver.Puzzle().State() == start);
    }

    void DoubleClickElsewhereChangesNothing_data()
    {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("row");
        QTest::newRow("given part") << 9 << 6;
        QTest::newRow("open square") << 4 << 4;
        QTest::newRow("unavailable square") << 6 << 1;
        QTest::newRow("header") << 2 << 0;
    }
    void DoubleClickElsewhereChangesNothing()
    {
        QFETCH(int, col);
        QFETCH(int, row);
        TFormDriver driver;
        driver.ClickSquare(2, 8, "Battleship (Vertical)");
        // Taken after the ship is placed, so losing that ship would also show as a change.
        const TPuzzleState before = driver.Puzzle().State();
        driver.DoubleClickSquare(col, row);
        QVERIFY(driver.Puzzle().State() == before);
    }

    void WholeGame_data()
    {
        QTest::addColumn<int>("caseIndex");
        QTest::newRow("Puzzle 202") << 0;
        QTest::newRow("Puzzle 229") << 1;
    }
    void WholeGame()
    {
        QFETCH(int, caseIndex);
        TFormDriver driver;
        if (caseIndex != 0)
            driver.SelectCase(caseIndex);
        const auto& solution = SampleCases()[static_cast<std::size_t>(caseIndex)]->Solution();
        // Ship class by position in the stored solution, which must list the fleet from longest to
        // shortest: one, two, three, then four ships.
        const int classOf[] = {0, 1, 1, 2, 2, 2, 3, 3, 3, 3};
        const int ships = static_cast<int>(solution.size());
        // Ends the test here if the count differs, before the loop could index past classOf.
        QCOMPARE(ships, 10);
        for (int j = 0; j < ships; ++j) {
            const TPlacement& ship = solution[static_cast<std::size_t>(j)];
            const QString caption = CaptionFor(classOf[j], ship.Kind);
            const QStringList offered = driver.ClickSquare(ship.Col, ship.Row, caption);
            QVERIFY2(offered.contains(caption), qPrintable(caption + " not offered"));
            // Messages add up over the game: none after ships 0 to 8, exactly one after ship 9.
            QCOMPARE(driver.Messages.size(), j == ships - 1 ? 1 : 0);
        }
        QCOMPARE(driver.Messages, QStringList{Congratulation});
        QVERIFY(driver.Puzzle().IsSolved());
    }

    void FullFleetThatIsWrongIsNotCongratulated()
    {
        // Ten ships that each fit where they go, but leave column 2, column 8, row 6 and row 10
        // with too many parts and the given parts uncovered.
        TFormDriver driver;
        const struct {
            int Col, Row;
            const char* Caption;
        } moves[] = {
            {1, 1, "Carrier (Horizontal)"}, {2, 6, "Battleship (Horizontal)"},
            {2, 8, "Battleship (Vertical)"}, {4, 8, "Cruiser (Horizontal)"},
            {8, 1, "Cruiser (Vertical)"},    {9, 10, "Cruiser (Horizontal)"},
            {5, 4, "Destroyer"},             {7, 8, "Destroyer"},
            {9, 4, "Destroyer"},             {9, 8, "Destroyer"},
        };
        // Order matters, as each ship must still be offered beside those already placed.
        for (const auto& move : moves)
            QVERIFY2(driver.ClickSquare(move.Col, move.Row, move.Caption).contains(move.Caption),
                     move.Caption);
        // Without a complete fleet the missing congratulation would prove nothing.
        QVERIFY(driver.Puzzle().AllShipsPlaced());
        // Row 6 has a total of 3 but holds 4 parts: the Battleship's three at columns 2 to 4 and
        // the given one at column 9.
        QCOMPARE(driver.Puzzle().Cell(0, 6), std::string("3/4"));
        QVERIFY(driver.Messages.isEmpty());
    }
};

SKERROW_TEST_MAIN(PlayTest)
#include "PlayTest.moc"
