// Playing without the mouse (real key events): Tab to the board, the cursor square and its edges,
// the ship menu at the cursor with its first item chosen, Escape, Delete, and pencil notes by key
// and by right click; a whole game of each sample with keys alone.
#include "FormDriver.h"
#include "TestMain.h"

#include "ui/Controls.h"
#include "ui/draw/CellPainting.h"
#include "ui/draw/StringGrid.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace skerrow;
using namespace skerrow::test;

namespace {

// Builds the menu text for a solution move, which PlaceByKeys compares with the items' texts
// exactly, so the wording must match the English ship menu. A ship of size 1 has no direction and
// gets its name alone; for longer ships, any Dir other than 'H' counts as vertical.
QString Caption(const TPuzzle& Puzzle, const TMove& Ship)
{
    const std::string& name = Puzzle.Ships()[static_cast<std::size_t>(Ship.ShipIndex)].Name;
    if (Puzzle.Ships()[static_cast<std::size_t>(Ship.ShipIndex)].Size == 1)
        return QString::fromStdString(name);
    return QStringLiteral("%1 (%2)").arg(QString::fromStdString(name), Ship.Dir == 'H' ? "Horizontal" : "Vertical");
}

// Moves the cursor square to (ACol, ARow) with the arrow keys.
void Walk(TFormDriver& Driver, int ACol, int ARow)
{
    // The cursor is read again before each press, so the loop ends only once the form has really
    // moved it. The target must therefore lie on the board: the cursor stops at the edges, and a
    // column beyond them would keep this running forever. From (1,1) to (2,8) it sends one Right,
    // then seven Downs.
    while (Driver.Form().Cursor().Col != ACol)
        Driver.PressKeys(QKeySequence(Driver.Form().Cursor().Col < ACol ? Qt::Key_Right : Qt::Key_Left));
    while (Driver.Form().Cursor().Row != ARow)
        Driver.PressKeys(QKeySequence(Driver.Form().Cursor().Row < ARow ? Qt::Key_Down : Qt::Key_Up));
}

// Opens the ship menu at the cursor with Enter, goes down to the item captioned Choice and takes it
// with Enter. False when the menu did not open there with its first item chosen, or lacks Choice.
bool PlaceByKeys(TFormDriver& Driver, const QString& Choice)
{
    // Both start false, so a menu that never opens counts as a failure.
    bool firstChosen = false, found = false;
    Driver.PressOnBoard(Qt::Key_Return, [&](QMenu& Menu) {
        QList<QAction*> visible;
        // Down does not stop on hidden items, so they are left out; one press per entry of this
        // list then keeps the menu's choice in step with the loop.
        for (QAction* item : Menu.actions())
            if (item->isVisible())
                visible << item;
        firstChosen = Menu.activeAction() == visible.front();
        for (QAction* item : visible) {
            if (item->text() == Choice) {
                found = true;
                // Enter takes whatever item the menu has active, which is this one only if the
                // walk began on the first: the third visible item needs two Downs before it.
                QTest::keyClick(&Menu, Qt::Key_Return);
                return;
            }
            QTest::keyClick(&Menu, Qt::Key_Down);
        }
    });
    return firstChosen && found;
}

} // namespace

// Every test builds its own TFormDriver, so no test relies on the board, cursor or undo steps left
// by another.
class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void TabLeavesTheInstructionsForTheBoard()
    {
        TFormDriver driver;
        driver.Memo1()->setFocus();
        // An editable text box takes Tab as a typed character by default, so the unchanged text
        // shows that the key moved the focus and nothing else.
        const QString text = driver.Memo1()->toPlainText();
        driver.PressKeys(QKeySequence(Qt::Key_Tab));
        QVERIFY(driver.BoardGrid()->hasFocus());
        QCOMPARE(driver.Memo1()->toPlainText(), text);
        QCOMPARE(driver.Form().Cursor(), (TGridCell{1, 1}));
        // Read from the painted board, so the cursor must be drawn as well as set in the form's
        // state.
        QCOMPARE(driver.BoardPixel(1, 1, 3, 15), CursorColor());
    }

    void TheCursorStopsAtTheEdges()
    {
        TFormDriver driver;
        driver.BoardGrid()->setFocus();
        for (int key : {Qt::Key_Left, Qt::Key_Up})
            driver.PressKeys(QKeySequence(key));
        QCOMPARE(driver.Form().Cursor(), (TGridCell{1, 1}));
        driver.PressKeys(QKeySequence(Qt::Key_End));
        QCOMPARE(driver.Form().Cursor(), (TGridCell{10, 1}));
        driver.PressKeys(QKeySequence(Qt::Key_Right));
        QCOMPARE(driver.Form().Cursor(), (TGridCell{10, 1}));
        // Nine presses lead from row 1 to row 10; the other three must leave the cursor there.
        for (int k = 0; k < 12; ++k)
            driver.PressKeys(QKeySequence(Qt::Key_Down));
        QCOMPARE(driver.Form().Cursor(), (TGridCell{10, 10}));
        driver.PressKeys(QKeySequence(Qt::Key_Home));
        QCOMPARE(driver.Form().Cursor(), (TGridCell{1, 10}));
        // A click puts the cursor where it clicked.
        driver.ClickSquare(6, 4);
        QCOMPARE(driver.Form().Cursor(), (TGridCell{6, 4}));
    }

    void EscapeClosesTheMenuAndDeleteTakesAShipOff()
    {
        TFormDriver driver;
        driver.BoardGrid()->setFocus();
        Walk(driver, 2, 8);
        // The callback runs while the menu is open, and the item texts come back for the check
        // below. A failing QVERIFY in it leaves only the lambda, though the test is still marked
        // as failed.
        const QStringList offered = driver.PressOnBoard(Qt::Key_Space, [](QMenu& Menu) {
            QTest::keyClick(&Menu, Qt::Key_Escape);
            QVERIFY(!Menu.isVisible());
        });
        QVERIFY(offered.contains("Battleship (Vertical)"));
        QCOMPARE(driver.Puzzle().Cell(2, 8), std::string());
        QVERIFY(PlaceByKeys(driver, "Battleship (Vertical)"));
        QCOMPARE(driver.Puzzle().Cell(2, 10), std::string("1VL"));
        // The ship runs from (2,8) to (2,10), so one step down is between its ends. Delete there
        // must also empty (2,8), which shows that the whole ship goes and not just the square
        // under the cursor.
        driver.PressKeys(QKeySequence(Qt::Key_Down));
        driver.PressKeys(QKeySequence(Qt::Key_Delete));  // from its middle
        QCOMPARE(driver.Puzzle().Cell(2, 8), std::string());
    }

    // The menu opens below the cursor's square, not where the mouse pointer happens to be.
    void TheMenuOpensBelowTheCursorSquare()
    {
        TFormDriver driver;
        driver.BoardGrid()->setFocus();
        Walk(driver, 4, 6);
        QPoint at;
        driver.PressOnBoard(Qt::Key_Return, [&](QMenu& Menu) { at = Menu.pos(); });
        const TRect cell = driver.BoardGrid()->CellRect(4, 6);
        // A popup's position is in screen coordinates, so the point just under the square is
        // converted from the grid's own.
        QCOMPARE(at, driver.BoardGrid()->mapToGlobal(QPoint(cell.Left, cell.Bottom + 1)));
    }

    void AWholeGameWithKeysAlone_data()
    {
        QTest::addColumn<int>("caseIndex");
        QTest::newRow("Puzzle 202") << 0;
        QTest::newRow("Puzzle 229") << 1;
    }
    void AWholeGameWithKeysAlone()
    {
        QFETCH(int, caseIndex);
        TFormDriver driver;
        // The first row plays the case the form opens with, so only the second has to select one.
        if (caseIndex == 1)
            driver.SelectCase(1);
        driver.Memo1()->setFocus();
        driver.PressKeys(QKeySequence(Qt::Key_Tab));
        QVERIFY(driver.BoardGrid()->hasFocus());
        for (const TMove& ship : driver.Form().Game().SolutionMoves()) {
            Walk(driver, ship.Col, ship.Row);
            QVERIFY2(PlaceByKeys(driver, Caption(driver.Puzzle(), ship)), qPrintable(Caption(driver.Puzzle(), ship)));
        }
        QVERIFY(driver.Puzzle().IsSolved());
        // Comparing the whole list also demands that the congratulation appears exactly once, with
        // no other message before it.
        QCOMPARE(driver.Messages,
                 QStringList{"Congratulations!\nKeep up the good work and you will soon make Admiral!"});
    }

    void PencilNotesByKeyAndByRightClick()
    {
        TFormDriver driver;
        driver.BoardGrid()->setFocus();
        Walk(driver, 4, 4);
        driver.PressKeys(QKeySequence(Qt::Key_W));
        QCOMPARE(driver.Form().Game().Note(4, 4), TPencil::Water);
        driver.PressKeys(QKeySequence(Qt::Key_S));
        QCOMPARE(driver.Form().Game().Note(4, 4), TPencil::Ship);
        driver.PressKeys(QKeySequence(Qt::Key_0));
        QCOMPARE(driver.Form().Game().Note(4, 4), TPencil::None);

        // A right click goes water, ship part, nothing; each is a step.
        const TPencil cycle[] = {TPencil::Water, TPencil::Ship, TPencil::None};
        for (TPencil expected : cycle) {
            driver.RightClickSquare(7, 2);
            QCOMPARE(driver.Form().Game().Note(7, 2), expected);
        }
        QCOMPARE(driver.Form().Cursor(), (TGridCell{7, 2}));
        // The three clicks left three steps: the first undo turns nothing back into ship part, the
        // second ship part into water, and the redo restores ship part, the note whose colour is
        // checked below.
        driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(driver.Form().Game().Note(7, 2), TPencil::Ship);
        driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(driver.Form().Game().Note(7, 2), TPencil::Water);
        driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(driver.Form().Game().Note(7, 2), TPencil::Ship);
        // Drawn paler than the game's own marks: the note's colour shows in the square.
        QCOMPARE(driver.BoardPixel(7, 2, 15, 15), NoteColor());
        // Describes where the painted board and the game's state disagree; empty when they match.
        const QString stale = driver.ScreenDiffersFromState();
        QVERIFY2(stale.isEmpty(), qPrintable(stale));
    }

    void AShipCoversNotesAndARestartClearsThem()
    {
        TFormDriver driver;
        driver.RightClickSquare(3, 8);  // water, where the Cruiser will lie
        QCOMPARE(driver.BoardPixel(3, 8, 15, 15) == QColor(Qt::white), false);
        driver.ClickSquare(2, 8, "Battleship (Vertical)");
        driver.ClickSquare(10, 10, "Destroyer");
        driver.RightClickSquare(10, 10);  // a placed part takes no note
        QCOMPARE(driver.Form().Game().Note(10, 10), TPencil::None);
        driver.DoubleClickSquare(10, 10);
        // Placing ships on other squares and taking one off again must leave this note alone.
        QCOMPARE(driver.Form().Game().Note(3, 8), TPencil::Water);

        driver.ClickWidget(driver.DefcaseBtn());
        QCOMPARE(driver.Form().Game().Note(3, 8), TPencil::None);
        QCOMPARE(driver.BoardPixel(3, 8, 15, 15), QColor(Qt::white));
        // The restart is a single undo step, so one Ctrl+Z brings the cleared note back.
        driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(driver.Form().Game().Note(3, 8), TPencil::Water);
    }

    void NotesAreKeptWithTheGame()
    {
        QTemporaryDir dir;
        const QString kept = dir.filePath("game.skerrow-game");
        {
            // The inner block destroys the first window before the second opens the same file, and
            // the wait makes sure the notes have been written by then.
            TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, kept);
            driver.RightClickSquare(5, 5);
            driver.RightClickSquare(6, 9);
            driver.RightClickSquare(6, 9);
            QVERIFY(driver.WaitUntilKept());
        }
        TFormDriver again(SampleCases(), TFormDriver::TShell::MainWindow, kept);
        QCOMPARE(again.Form().Game().Note(5, 5), TPencil::Water);
        QCOMPARE(again.Form().Game().Note(6, 9), TPencil::Ship);
        // The undo steps are kept along with the notes: the last one before closing was the second
        // click on (6,9), from water to ship part.
        again.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(again.Form().Game().Note(6, 9), TPencil::Water);
    }
};

SKERROW_TEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
