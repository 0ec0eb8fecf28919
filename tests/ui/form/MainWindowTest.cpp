// The program's window: the form under a menu bar and over a status line, where it opens, its
// menus (real clicks on the menu bar) and the small news on the status line.
#include "FormDriver.h"
#include "TestMain.h"

#include "ui/Controls.h"
#include "ui/draw/StringGrid.h"

#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

using namespace skerrow;
using namespace skerrow::test;

namespace {

// Drives a real main window through TFormDriver and compares what a player would see with fixed
// expectations: geometry, captions, shortcuts, greyed items and status texts. Each test that needs
// a window builds its own driver, so no position passes from one test to the next. The opening
// place is checked without a window, as plain arithmetic in a static function. The undo and
// restart tests keep copies of the puzzle's state between clicks and compare later positions with
// them, so the order of their clicks matters. Captions makes a menu comparable as one list, with
// ampersands dropped and a separator shown as a dash.
QStringList Captions(const QMenu* Menu)
{
    QStringList captions;
    for (const QAction* action : Menu->actions())
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text().remove('&'));
    return captions;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table first, and the
// slot of the same name without the ending then runs once for each row.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void TheFormKeepsItsLayoutBetweenMenuBarAndStatusLine()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        TMainWindow& main = *driver.Main();
        // The heights of both bars depend on style and font, so they are measured here; only the
        // form's 854 x 604 is fixed.
        const int menuHeight = main.menuBar()->height();
        const int statusHeight = main.statusBar()->height();
        // A missing bar of height 0 would otherwise satisfy the sums below.
        QVERIFY(menuHeight > 0 && statusHeight > 0);
        QCOMPARE(driver.Form().geometry(), QRect(0, menuHeight, 854, 604));
        QCOMPARE(main.statusBar()->geometry().top(), menuHeight + 604);
        QCOMPARE(main.size(), QSize(854, menuHeight + 604 + statusHeight));
        // The window cannot be made smaller than it opens, so the form is never cut off by
        // resizing.
        QCOMPARE(main.minimumSize(), main.size());
        QCOMPARE(driver.BoardGrid()->geometry(), QRect(416, 224, 345, 345));
        QCOMPARE(main.windowTitle(), QString("Skerrow  V2.0"));
        QCOMPARE(main.menuBar()->font(), driver.Form().font());
    }

    void OpensWhereItFits_data()
    {
        // The window is 854 x 650; the middle of an area is QRect::center(), rounded down.
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("large screen: the stored place") << QRect(0, 0, 1280, 1024) << QPoint(335, 65);
        // The stored place is (335,65): 335 + 854 = 1189 and 65 + 650 = 715, so the window just
        // touches the right and bottom edges.
        QTest::newRow("exactly wide and high enough") << QRect(0, 0, 1189, 715) << QPoint(335, 65);
        // The bottom edge would need 715 rows and there are 714. The centre is (594,356), which
        // puts the window at (167,31).
        QTest::newRow("one pixel too low: centred") << QRect(0, 0, 1189, 714) << QPoint(594 - 427, 356 - 325);
        // The place becomes (-28,-26): a window larger than the screen hangs over on opposite
        // sides about equally and is not pushed to the corner.
        QTest::newRow("800 x 600: centred, as much as can be seen")
            << QRect(0, 0, 800, 600) << QPoint(399 - 427, 299 - 325);
        // The area's own offset counts: its middle column is (1280 + 3199) / 2 = 2239, so the
        // window opens at (1812,214), on that screen.
        QTest::newRow("a second screen to the right: centred on it")
            << QRect(1280, 0, 1920, 1080) << QPoint(2239 - 427, 539 - 325);
        QTest::newRow("a thin panel at the top: still fits") << QRect(0, 30, 1280, 994) << QPoint(335, 65);
        // The stored top of 65 lies above the area's top of 100, so the place is refused although
        // the area is large enough.
        QTest::newRow("a panel over the stored place: centred")
            << QRect(0, 100, 1280, 924) << QPoint(639 - 427, 561 - 325);
    }
    void OpensWhereItFits()
    {
        QFETCH(QRect, available);
        QFETCH(QPoint, place);
        QCOMPARE(TMainWindow::OpeningPlace(QSize(854, 650), available), place);
    }

    void MenusHoldTheirItems()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        TMainWindow& main = *driver.Main();
        QStringList titles;
        for (const QAction* menu : main.menuBar()->actions())
            titles << menu->text().remove('&');
        QCOMPARE(titles, QStringList({"Game", "Edit", "View", "Help"}));
        QCOMPARE(Captions(driver.MainMenu("EditMenu")), QStringList({"Undo", "Redo"}));
        QCOMPARE(Captions(driver.MainMenu("HelpMenu")), QStringList({"How to play", "About Skerrow"}));
        // Only this item and the last place of Quit are fixed, so other items may join the Game
        // menu without breaking the test.
        QVERIFY(Captions(driver.MainMenu("GameMenu")).contains("Restart puzzle"));
        QCOMPARE(Captions(driver.MainMenu("GameMenu")).last(), QString("Quit"));
        QCOMPARE(driver.MainAction("QuitAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        QCOMPARE(driver.FormAction("UndoAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    }

    void EditMenuUndoesAndIsGreyedWithNothingToUndo()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        const TPuzzleState start = driver.Puzzle().State();
        // ChooseMenuItem answers false here because the item cannot be chosen before a first step
        // has been made.
        QVERIFY(!driver.ChooseMenuItem(driver.MainMenu("EditMenu"), "Undo"));
        QVERIFY(!driver.FormAction("RedoAction")->isEnabled());

        driver.ClickSquare(2, 8, "Battleship (Vertical)");
        // Kept for the redo check: redo must bring back this whole state, not just the ship.
        const TPuzzleState placed = driver.Puzzle().State();
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("EditMenu"), "Undo"));
        QVERIFY(driver.Puzzle().State() == start);
        QVERIFY(!driver.FormAction("UndoAction")->isEnabled());
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("EditMenu"), "Redo"));
        QVERIFY(driver.Puzzle().State() == placed);
        // After the redo the history stands at its end again, so the two items have swapped their
        // enabled states.
        QVERIFY(!driver.FormAction("RedoAction")->isEnabled());
        QVERIFY(driver.FormAction("UndoAction")->isEnabled());
    }

    void RestartFromTheGameMenuIsAStep()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        driver.SelectCase(1);
        driver.ClickSquare(2, 6, "Cruiser (Horizontal)");
        const TPuzzleState played = driver.Puzzle().State();
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Restart puzzle"));
        // The cruiser started at (2,6) and lay across (3,6), so an empty square there shows that
        // it is gone.
        QCOMPARE(driver.Puzzle().Cell(3, 6), std::string());
        // Restarting empties the board but stays on the chosen case.
        QCOMPARE(driver.Puzzle().State().CaseName, std::string("Puzzle 229"));
        // One undo must be enough: the restart counts as a single step, however many moves it
        // cleared.
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("EditMenu"), "Undo"));
        QVERIFY(driver.Puzzle().State() == played);
    }

    void TheStatusLineSaysWhyNoMenuOpened()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        // ClickSquare returns the ships offered in the menu; an empty list means that no menu
        // opened.
        QCOMPARE(driver.ClickSquare(6, 2), QStringList());
        QCOMPARE(driver.StatusText(), QString("No ship can start at (6,2)."));
        driver.ClickSquare(2, 8, "Battleship (Vertical)");
        // (2,9) is the second square of the vertical battleship that starts at (2,8), so the
        // advice must come for a square inside a ship too.
        QCOMPARE(driver.ClickSquare(2, 9), QStringList());
        QCOMPARE(driver.StatusText(), QString("Double-click a ship to take it off the board."));
        driver.DoubleClickSquare(2, 9);  // done: the advice goes
        QCOMPARE(driver.Puzzle().Cell(2, 9), std::string());
        QCOMPARE(driver.StatusText(), QString());
    }

    // The headless platform has no web browser at all.
    void TheStatusLineSaysWhenNoBrowserOpensTheHomePage()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        driver.ClickWidget(driver.StaticText1());
        QCOMPARE(driver.StatusText(), QString("No web browser could open https://skerrow.example.org/"));
    }

    void HelpShowsTheRulesAndWhoMadeIt()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("HelpMenu"), "How to play"));
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("HelpMenu"), "About Skerrow"));
        // The driver collects the texts of message boxes in the order they appear, so index 0 is
        // the rules and index 1 the About text.
        QCOMPARE(driver.Messages.size(), 2);
        QVERIFY(driver.Messages[0].contains("never touch"));
        QVERIFY(driver.Messages[0].contains("Ctrl+Z"));
        QVERIFY(driver.Messages[1].contains("Skerrow 2.0.0"));
        QVERIFY(driver.Messages[1].contains("MIT licence"));
        QVERIFY(driver.Messages[1].contains("https://skerrow.example.org/"));
    }
};

SKERROW_TEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
