// What a screen reader is told: the board and the fleet as tables of named cells, the cursor as
// the board's focused cell, and the buttons and menus by their names.
#include "FormDriver.h"
#include "TestMain.h"

#include "ui/draw/StringGrid.h"

#include <QAccessible>
#include <QMenuBar>
#include <QPushButton>

using namespace skerrow;
using namespace skerrow::test;

namespace {

// Cells are numbered row by row with the headers included, so column 1, row 3 of a table 11 wide
// is child 3 * 11 + 1 = 34. Cols must be the grid's real width. A missing table or cell gives
// "(none)", which fails the comparison legibly instead of crashing.
QString CellName(QWidget* Grid, int ACol, int ARow, int Cols)
{
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Grid);
    QAccessibleInterface* cell = table ? table->child(ARow * Cols + ACol) : nullptr;
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("(none)");
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void TheBoardNamesItsSquares()
    {
        TFormDriver driver;
        // One right click notes water at (4,4), and the next line places a ship from (2,8)
        // downwards. The names expected below depend on both moves.
        driver.RightClickSquare(4, 4);
        driver.ClickSquare(2, 8, "Battleship (Vertical)");
        QWidget* board = driver.BoardGrid();
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(board);
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), QString("Board"));
        // 11 by 11: ten squares and one header each way.
        QCOMPARE(table->childCount(), 121);
        QCOMPARE(CellName(board, 1, 3, 11), QString("column 1, row 3: given north end"));
        QCOMPARE(CellName(board, 9, 6, 11), QString("column 9, row 6: given middle part"));
        QCOMPARE(CellName(board, 2, 9, 11), QString("column 2, row 9: Battleship, middle part"));
        QCOMPARE(CellName(board, 2, 10, 11), QString("column 2, row 10: Battleship, south end"));
        QCOMPARE(CellName(board, 6, 2, 11), QString("column 6, row 2: unavailable"));
        QCOMPARE(CellName(board, 4, 4, 11), QString("column 4, row 4: open, noted water"));
        // Row 0 and column 0 are the headers, and their names give the line's counts instead of a
        // square's contents.
        QCOMPARE(CellName(board, 3, 0, 11), QString("column 3: 2 ship parts, 0 placed"));
        QCOMPARE(CellName(board, 0, 8, 11), QString("row 8: 5 ship parts, 1 placed"));
        QAccessibleInterface* cell = table->child(3 * 11 + 1);
        QCOMPARE(cell->role(), QAccessible::Cell);
        // Index, parent and position must all lead back to the same cell object, as a screen
        // reader moves between them in either direction.
        QCOMPARE(table->indexOfChild(cell), 3 * 11 + 1);
        QCOMPARE(cell->parent(), table);
        const QRect onScreen = cell->rect();
        // childAt takes screen coordinates, as rect returns them; the centre keeps the probe clear
        // of the cell's edges.
        QCOMPARE(table->childAt(onScreen.center().x(), onScreen.center().y()), cell);
    }

    // The cursor is the focused cell while the board has the focus (a screen reader also hears of
    // each move; the headless platform has none to tell).
    void TheCursorIsTheFocusedSquare()
    {
        TFormDriver driver;
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(driver.BoardGrid());
        // Without the keyboard focus the board reports no focused cell.
        QCOMPARE(table->focusChild(), nullptr);
        driver.BoardGrid()->setFocus();
        // One step right and one step down end at (2,2), so the cursor has started at (1,1).
        driver.PressKeys(QKeySequence(Qt::Key_Right));
        driver.PressKeys(QKeySequence(Qt::Key_Down));
        QAccessibleInterface* focused = table->focusChild();
        QVERIFY(focused);
        QCOMPARE(focused->text(QAccessible::Name), QString("column 2, row 2: unavailable"));
        QVERIFY(focused->state().focused);
        // Child 1 is the header of column 1. It stands for the cells without the cursor, which
        // must not claim the focus.
        QVERIFY(!table->child(0 * 11 + 1)->state().focused);
    }

    void TheFleetAndTheControlsHaveNames()
    {
        // The main window is asked for because the menu bar read below belongs to it.
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        // The fleet table is 7 columns wide, so column 2 of row 1 is child 1 * 7 + 2 = 9.
        QCOMPARE(CellName(driver.ShipGrid(), 2, 1, 7), QString("Battleship: 2 to place"));
        QCOMPARE(QAccessible::queryAccessibleInterface(driver.ShowMeBtn())->text(QAccessible::Name),
                 QString("Show me"));
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(driver.Main()->menuBar());
        QStringList titles;
        // Collected in the order of the children, so the comparison fixes the menus' order and
        // number as well as their names.
        for (int k = 0; k < bar->childCount(); ++k)
            titles << bar->child(k)->text(QAccessible::Name);
        QCOMPARE(titles, QStringList({"Game", "Edit", "View", "Help"}));
    }
};

SKERROW_TEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
