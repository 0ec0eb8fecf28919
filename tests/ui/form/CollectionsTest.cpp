// Collections through the real window: a file of several puzzles opens the chooser, a click plays
// one, and each puzzle is found again as it was left, ships, notes and clock, also after the
// program was killed and started again; what is kept is set aside when it cannot be read.
#include "FormDriver.h"
#include "TestMain.h"

#include "ui/collections/PuzzleChooser.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>

using namespace skerrow;
using namespace skerrow::test;

namespace {

// Puzzle 229, Puzzle 202 and Easy #5 as codes: the puzzles take the file's name and their number.
const QByteArray Week = "# three puzzles of the week\n"
                        "10x10:2132224211/4160131211/qTzgLzdT\n"
                        "10x10:2423201141/5112030512/tTzkM\n"
                        "10x10:3141105140/3104321042/fWaRziOgBzbLaRdT\n";

// Gives back the full path, so a call can stand directly where a path is wanted. WriteFileBytes
// stops the run when it cannot write, so a returned path has its text in place. The file goes away
// with Dir, which has to outlive every driver that reads from it.
QString Write(const QTemporaryDir& Dir, const QString& Name, const QByteArray& Text)
{
    const QString path = Dir.filePath(Name);
    WriteFileBytes(path, Text);
    return path;
}

// The chooser once it is open, or null when none opened.
TPuzzleChooser* WaitForChooser()
{
    // Polls while events run, because the chooser may come up only after the menu or the start of
    // the window has returned. The cast gives null for another modal widget, such as a message
    // box, and the wait goes on. The last pointer seen may belong to a chooser that is not visible
    // yet, so it counts only if the wait succeeded.
    TPuzzleChooser* chooser = nullptr;
    const bool open = QTest::qWaitFor([&chooser] {
        chooser = qobject_cast<TPuzzleChooser*>(QApplication::activeModalWidget());
        return chooser && chooser->isVisible();
    });
    return open ? chooser : nullptr;
}

// Found by its object name, so renaming the table in the chooser breaks these tests. Callers use
// the result without a check.
QTableView* TableOf(TPuzzleChooser* Chooser) { return Chooser->findChild<QTableView*>("PuzzleTable"); }

// The text of a row of the list in the column of that title.
QString Cell(TPuzzleChooser* Chooser, int Row, const QString& Column)
{
    // The column is looked up by its header text, so the tests hold when columns are reordered or
    // added. An unknown title ends the run through qFatal, which does not return; that is why no
    // value follows it.
    const QAbstractItemModel* rows = TableOf(Chooser)->model();
    for (int column = 0; column < rows->columnCount(); ++column)
        if (rows->headerData(column, Qt::Horizontal).toString() == Column)
            return rows->index(Row, column).data().toString();
    qFatal("the chooser has no column %s", qPrintable(Column));
}

// The texts of one column from top to bottom, in the order of the model, so one comparison checks
// the rows, their count and their order together.
QStringList Column(TPuzzleChooser* Chooser, const QString& Title)
{
    QStringList texts;
    for (int row = 0; row < TableOf(Chooser)->model()->rowCount(); ++row)
        texts << Cell(Chooser, row, Title);
    return texts;
}

// A click on the row's name, as the player clicks it; true once the chooser closed.
bool ClickRow(TPuzzleChooser* Chooser, int Row)
{
    // Null is taken here so that ClickRow(WaitForChooser(), n) fails the test when no chooser
    // opened, rather than crashing it.
    if (!Chooser)
        return false;
    QTableView* table = TableOf(Chooser);
    const QModelIndex name = table->model()->index(Row, 1);
    // A row scrolled out of sight has its rectangle outside the viewport, where a click would miss
    // it. The rectangle is therefore asked for only after scrolling.
    table->scrollTo(name);
    const QPoint at = table->visualRect(name).center();
    // visualRect answers in viewport coordinates, and an item view gets its mouse events there, so
    // both the cursor and the click are given relative to the viewport and not to the table.
    QCursor::setPos(table->viewport()->mapToGlobal(at));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    const QPointer<TPuzzleChooser> open(Chooser);
    // Hidden and destroyed both count as closed. A chooser that refuses the puzzle stays open, and
    // the answer is then false after the full 2000 ms; the test of the refused puzzle counts on
    // that.
    return QTest::qWaitFor([&open] { return !open || !open->isVisible(); }, 2000);
}

// Game ▸ Choose puzzle…, and the chooser it opens.
TPuzzleChooser* ChoosePuzzle(TFormDriver& Driver)
{
    // Null has two causes: the item was not there to click, for instance because it is disabled,
    // or no chooser appeared in time. The title has to match the menu's text to the letter, with
    // the single ellipsis character.
    return Driver.ChooseMenuItem(Driver.MainMenu("GameMenu"), "Choose puzzle…") ? WaitForChooser() : nullptr;
}

// Reads the label the player sees rather than the game's own count, so these checks also cover the
// clock being redrawn when a puzzle changes.
QString ClockShown(TFormDriver& Driver) { return Driver.Main()->findChild<QLabel*>("Clock")->text(); }

} // namespace

// Qt Test runs each private slot as a test of its own, and a slot ending in _data fills the table
// for the one it is named after. Every test builds its own driver, and those that need files their
// own temporary folder, so no kept game leaks from one into the next.
class CollectionsTest : public QObject {
    Q_OBJECT
private slots:
    // Plays week (2), leaves it for week (1), comes back, goes through undo and redo, then solves
    // and restarts it. The steps build on each other: the times checked at the end are sums of the
    // Pass calls on the way, so a step added in between must not pass time unnoticed.
    void EachPuzzleIsFoundAsItWasLeft()
    {
        QTemporaryDir dir;
        const QString file = Write(dir, "week.txt", Week);
        // Time moves only when the test calls Pass, so the clock can be compared to the second
        // however slowly the test runs.
        auto time = std::make_shared<TFakeTime>();
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, dir.filePath("game.skerrow-game"), {}, {},
                           time->Outside());
        // Has to come before the menu item: the file dialog blocks inside that click, and the
        // driver's timer answers it with what was set here.
        driver.AnswerFileDialog(file);
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Open puzzle…"));
        TPuzzleChooser* chooser = WaitForChooser();
        QVERIFY(chooser);
        QCOMPARE(driver.NameLbl()->text(), QString("Puzzle 202"));  // nothing plays before a click
        QCOMPARE(Column(chooser, "Name"), QStringList({"week (1)", "week (2)", "week (3)"}));
        QCOMPARE(Cell(chooser, 1, "Size"), QString("10 \u00d7 10"));
        // Sizes run from large to small, and a count is written only above one: one ship of 4, two
        // of 3, three of 2 and four of 1.
        QCOMPARE(Cell(chooser, 1, "Fleet"), QString("4, 3 \u00d72, 2 \u00d73, 1 \u00d74"));
        QCOMPARE(Column(chooser, "State"), QStringList({"Untouched", "Untouched", "Untouched"}));
        // The grades are found on a worker thread, and fill in as they come.
        QTRY_COMPARE(Column(chooser, "Grade"), QStringList({"Easy", "Medium", "Easy"}));

        QVERIFY(ClickRow(chooser, 1));
        QCOMPARE(driver.NameLbl()->text(), QString("week (2)"));
        QCOMPARE(driver.StatusText(), QString("week (2): Medium"));
        QVERIFY(driver.Activate());
        // The click returns the captions the menu offered, and the ship is placed only if its
        // caption was among them. Looking for the caption in the result therefore also proves that
        // the choice was made.
        QVERIFY(driver.ClickSquare(2, 8, "Battleship (Vertical)").contains("Battleship (Vertical)"));
        driver.RightClickSquare(4, 4);
        QCOMPARE(driver.Form().Game().Note(4, 4), TPencil::Water);
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Check"));
        QCOMPARE(driver.AidCounts()->text(), QString("Hints: 0  Checks: 1"));
        QVERIFY(driver.Activate());  // the ship menu took the activation with it
        // These 30 seconds are the whole playing time of week (2) so far; the list shows them
        // below as 0:30.
        time->Pass(30);
        // A copy, taken after the last change and before the puzzle leaves the board, to compare
        // with after each return.
        const TPosition left = driver.Form().Game().Position();

        chooser = ChoosePuzzle(driver);
        QVERIFY(chooser);
        QCOMPARE(Column(chooser, "State"), QStringList({"Untouched", "In progress", "Untouched"}));
        QCOMPARE(Cell(chooser, 1, "Time"), QString("0:30"));
        QVERIFY(ClickRow(chooser, 0));
        QCOMPARE(driver.NameLbl()->text(), QString("week (1)"));
        // Clock and aid counts belong to the puzzle and not to the window: week (1) starts at 0:00
        // with no counts, though week (2) was left at 0:30 with one check.
        QCOMPARE(ClockShown(driver), QString("0:00"));
        QCOMPARE(driver.AidCounts()->text(), QString());
        QVERIFY(driver.Activate());
        // Week (1) gets 10 seconds and no move. It shows later that time alone leaves a puzzle
        // Untouched, while the 10 seconds are still kept.
        time->Pass(10);

        chooser = ChoosePuzzle(driver);
        QVERIFY(chooser);
        QVERIFY(ClickRow(chooser, 1));
        QCOMPARE(driver.NameLbl()->text(), QString("week (2)"));
        QCOMPARE(driver.Form().Game().Position(), left);
        QCOMPARE(driver.Puzzle().Cell(2, 8), std::string("1VF"));
        QCOMPARE(driver.Form().Game().Note(4, 4), TPencil::Water);
        QCOMPARE(ClockShown(driver), QString("0:30"));
        QCOMPARE(driver.AidCounts()->text(), QString("Hints: 0  Checks: 1"));
        QCOMPARE(driver.StatusText(), QString("week (2), as you left it."));
        // None of the sample cases is marked, since the puzzle on the board comes from the
        // collection.
        QCOMPARE(driver.CasesGrp()->ItemIndex(), -1);

        // One undo brings back the puzzle before, as it stood, with its time; redo this one.
        driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        // Undo crosses the change of puzzle, and each side brings its own clock: 0:10 here for
        // week (1), and 0:30 again for week (2) after the redo.
        QCOMPARE(driver.NameLbl()->text(), QString("week (1)"));
        QCOMPARE(ClockShown(driver), QString("0:10"));
        driver.PressKeys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        QCOMPARE(driver.Form().Game().Position(), left);
        QCOMPARE(ClockShown(driver), QString("0:30"));
        // The time up to the moment it leaves the board, however it leaves.
        time->Pass(5);
        // Week (2) stood at 0:30 when it came back and 5 more seconds passed, so it must leave
        // with 0:35. Undo takes it off the board without the chooser, and the redo shows whether
        // those seconds were counted.
        driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        driver.PressKeys(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        QCOMPARE(ClockShown(driver), QString("0:35"));

        // Solved, it says so, and stays solved after a restart of the puzzle.
        for (const TMove& ship : driver.Form().Game().SolutionMoves())
            if (driver.Form().Game().Fits(ship))
                QVERIFY(driver.Activate() && driver.Place(ship));
        // The driver's timer closes the message box and records its text, so the text can arrive a
        // little after the last ship was placed.
        QTRY_VERIFY(!driver.Messages.isEmpty());
        QVERIFY2(driver.Messages.front().startsWith("Congratulations!"), qPrintable(driver.Messages.front()));
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Restart puzzle"));
        chooser = ChoosePuzzle(driver);
        QVERIFY(chooser);
        QCOMPARE(Column(chooser, "State"), QStringList({"Untouched", "Solved", "Untouched"}));
        // Week (1) has its 10 seconds, week (2) its 30 + 5, and week (3), which was never on the
        // board, an empty text instead of 0:00.
        QCOMPARE(Column(chooser, "Time"), QStringList({"0:10", "0:35", ""}));
        QCOMPARE(chooser->findChild<QLabel*>("ChooserSummary")->text(), QString("week.txt: 3 puzzles, 1 solved, 0 in progress"));
        chooser->reject();
    }

    // Two drivers in turn work on the same folder. The first leaves a ship on week (3) and one on
    // week (2), which stays on the board; the second has to find both, one on the board and the
    // other through the chooser.
    void TheCollectionAndItsPositionsOutliveTheProgram()
    {
        QTemporaryDir dir;
        const QString file = Write(dir, "week.txt", Week);
        const QString kept = dir.filePath("game.skerrow-game");
        // Declared outside the block because it is compared after the first window is gone.
        TPosition third;
        {
            TFormDriver first(SampleCases(), TFormDriver::TShell::MainWindow, kept);
            first.AnswerFileDialog(file);
            QVERIFY(first.ChooseMenuItem(first.MainMenu("GameMenu"), "Open puzzle…"));
            QVERIFY(ClickRow(WaitForChooser(), 2));
            QVERIFY(first.Activate());
            QVERIFY(first.Place(first.Form().Game().SolutionMoves().front()));
            third = first.Form().Game().Position();
            TPuzzleChooser* chooser = ChoosePuzzle(first);
            QVERIFY(chooser);
            QVERIFY(ClickRow(chooser, 1));
            QVERIFY(first.Activate());
            QVERIFY(first.ClickSquare(2, 8, "Battleship (Vertical)").contains("Battleship (Vertical)"));
            // The game on the board and the positions of the collection are kept in different
            // files, so each needs its own wait. Without them the window could go before its
            // writing was done, and the second half would fail by chance.
            QVERIFY(first.WaitUntilKept());
            QTRY_VERIFY(FileBytes(dir.filePath("progress.skerrow-progress")).contains("name 0 week (3)"));
        }  // killed: nothing is written at the end

        TFormDriver again(SampleCases(), TFormDriver::TShell::MainWindow, kept);
        // The puzzle last on the board is back at once, from the kept game; the collection follows
        // a little later, hence the wait before the chooser is asked for.
        QCOMPARE(again.NameLbl()->text(), QString("week (2)"));
        // Read after the first paint.
        QTRY_VERIFY(again.MainAction("ChoosePuzzleAction")->isEnabled());
        TPuzzleChooser* chooser = ChoosePuzzle(again);
        QVERIFY(chooser);
        QCOMPARE(TableOf(chooser)->currentIndex().row(), 1);  // the puzzle on the board
        QCOMPARE(Column(chooser, "State"), QStringList({"Untouched", "In progress", "In progress"}));
        QVERIFY(ClickRow(chooser, 2));
        QCOMPARE(again.Form().Game().Position(), third);
    }

    // Each row gives the name of a kept file, the bytes put there and the start of the message
    // expected. Empty bytes stand for a folder of that name. The messages stop at "unreadable-"
    // because what follows in the name is not fixed.
    void WhatCannotBeReadIsSetAside_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        QTest::newRow("the collection") << "collection.skerrow-collection" << QByteArray("skerrow-collection 1\ntitle x\n")
                                        << "The collection you chose from last could not be read (line 3: the kept "
                                           "collection ends before its last line); it was set aside as "
                                           "collection.skerrow-collection.unreadable-";
        // The literal is split because E is a hexadecimal digit: written in one piece, \x7fE would
        // be read as a single escape. The length is 1 + 3 + 2 = 6 bytes.
        QTest::newRow("the positions") << "progress.skerrow-progress" << QByteArray("\x7f" "ELF\x02\x01", 6)
                                       << "The positions of your collections' puzzles could not be read (line 1: this "
                                          "is no kept Skerrow progress); it was set aside as "
                                          "progress.skerrow-progress.unreadable-";
        QTest::newRow("a folder") << "progress.skerrow-progress" << QByteArray()
                                  << "The positions of your collections' puzzles could not be read (it is a folder); "
                                     "it was set aside as progress.skerrow-progress.unreadable-";
    }
    // Puts the unreadable thing in place, starts the window, and checks the message, the renamed
    // original and that a new file can be written under the old name.
    void WhatCannotBeReadIsSetAside()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // Has to be there before the driver is built, as the window reads its kept files on its
        // own after starting.
        if (bytes.isEmpty())
            QVERIFY(QDir().mkdir(path));
        else
            Write(dir, name, bytes);
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, dir.filePath("game.skerrow-game"));
        QTRY_VERIFY2(driver.StatusText().startsWith(why), qPrintable(driver.StatusText()));
        // Folders are listed as well as files, or the row with the folder would find nothing.
        // Exactly one match is wanted: the original moved once, with no second copy.
        const QStringList aside = QDir(dir.path()).entryList({name + ".unreadable-*"}, QDir::Files | QDir::Dirs);
        QCOMPARE(aside.size(), 1);
        if (!bytes.isEmpty())
            QCOMPARE(FileBytes(dir.filePath(aside.front())), bytes);  // byte for byte, never deleted
        QVERIFY(!QFileInfo::exists(path));

        // New ones are begun where it was.
        driver.AnswerFileDialog(Write(dir, "week.txt", Week));
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Open puzzle…"));
        QVERIFY(ClickRow(WaitForChooser(), 0));
        // The new file is written some time after the choice, so it is waited for. isFile, rather
        // than mere existence, matters for the row where a folder had that name.
        QTRY_VERIFY(QFileInfo(path).isFile());
    }

    // The refusal has to leave three things alone: the chooser stays open, the game on the board
    // keeps its state, and the reason is shown in the chooser as well as in the status bar.
    void APuzzleTheWindowCannotPlayIsRefusedWhenChosen()
    {
        QTemporaryDir dir;
        // A 6 x 6 puzzle, shown with its size and fleet, and a 10 x 10 one without a solution.
        const QString file = Write(dir, "odd.txt",
                                   "6x6f322111:-12--2/-30-3-/eWlL\n"
                                   "10x10:2423201141/5112030512/znO\n");
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        // A ship on the board makes the state differ from a fresh puzzle, so the comparison at the
        // end would notice a board that was merely reset.
        QVERIFY(driver.ClickSquare(2, 8, "Battleship (Vertical)").contains("Battleship (Vertical)"));
        const TPuzzleState before = driver.Puzzle().State();
        QVERIFY(driver.Main()->OpenPuzzleFile(file));
        TPuzzleChooser* chooser = WaitForChooser();
        QVERIFY(chooser);
        QCOMPARE(Column(chooser, "Size"), QStringList({"6 \u00d7 6", "10 \u00d7 10"}));
        QCOMPARE(Cell(chooser, 0, "Fleet"), QString("3, 2 \u00d72, 1 \u00d73"));
        QTRY_COMPARE(Column(chooser, "Grade"), QStringList({"Hard", "No solution"}));
        QVERIFY(!ClickRow(chooser, 1));  // the chooser stays open, and says why
        const QString why = "Cannot play the puzzle from odd.txt: the puzzle has no solution";
        QCOMPARE(chooser->findChild<QLabel*>("ChooserNote")->text(), why);
        QCOMPARE(driver.StatusText(), why);
        QVERIFY(driver.Puzzle().State() == before);
        chooser->reject();
    }

    void APuzzleOfAnotherSizeComesBackAsItWasLeft()
    {
        QTemporaryDir dir;
        const QString file = Write(dir, "mixed.txt",
                                   "6x6f3,3,2,1:-,1,2,-,-,2,-,3,0,-,3,-,eWlL\n"
                                   "10x10:2423201141/5112030512/tTzkM\n");
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        QVERIFY(driver.Main()->OpenPuzzleFile(file));
        QVERIFY(ClickRow(WaitForChooser(), 0));
        // One column more than the puzzle is wide: 7 for a 6 x 6 puzzle and 11 for a 10 x 10 one.
        // The count shows that the grid was rebuilt for the new size.
        QCOMPARE(driver.BoardGrid()->ColCount(), 7);
        QVERIFY(driver.Activate());
        QVERIFY(driver.Place(driver.Form().Game().SolutionMoves().front()));
        const TPosition left = driver.Form().Game().Position();

        QVERIFY(ClickRow(ChoosePuzzle(driver), 1));
        QCOMPARE(driver.BoardGrid()->ColCount(), 11);
        QVERIFY(ClickRow(ChoosePuzzle(driver), 0));
        QCOMPARE(driver.BoardGrid()->ColCount(), 7);
        QCOMPARE(driver.Form().Game().Position(), left);
        // The undo goes back to the 10 x 10 board, grids and all.
        driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(driver.NameLbl()->text(), QString("mixed (2)"));
        QCOMPARE(driver.BoardGrid()->ColCount(), 11);
    }

    // The file is handed over as the start argument, and the chooser must open without any menu
    // being used, as a child of the main window.
    void TheCommandLineOpensTheChooser()
    {
        QTemporaryDir dir;
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, Write(dir, "week.txt", Week));
        TPuzzleChooser* chooser = WaitForChooser();
        QVERIFY(chooser);
        QCOMPARE(chooser->parentWidget(), driver.Main());
        QVERIFY(ClickRow(chooser, 1));
        QCOMPARE(driver.NameLbl()->text(), QString("week (2)"));
    }

    // Pasted text has no file name to take, so the puzzles are called Shared puzzle with their
    // number. The menu item must be enabled afterwards, so that the pasted ones can be chosen from
    // again.
    void PastingSeveralPuzzlesOpensTheChooser()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        QGuiApplication::clipboard()->setText(QString::fromLatin1(Week));
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Paste puzzle code"));
        TPuzzleChooser* chooser = WaitForChooser();
        QVERIFY(chooser);
        QCOMPARE(Column(chooser, "Name"), QStringList({"Shared puzzle (1)", "Shared puzzle (2)", "Shared puzzle (3)"}));
        QVERIFY(ClickRow(chooser, 2));
        QCOMPARE(driver.NameLbl()->text(), QString("Shared puzzle (3)"));
        QVERIFY(driver.MainAction("ChoosePuzzleAction")->isEnabled());
    }

    // A list long enough to scroll still shows each name whole, not cut short with an ellipsis.
    void TheNamesShowWholeInALongList()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        QString codes;
        // 20 copies of three puzzles make 60, and the comment line repeated in each copy must not
        // count as one. The last is row 59, named with 60, as rows count from 0 and names from 1.
        for (int copy = 0; copy < 20; ++copy)
            codes += QString::fromLatin1(Week);
        QGuiApplication::clipboard()->setText(codes);
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Paste puzzle code"));
        TPuzzleChooser* chooser = WaitForChooser();
        QVERIFY(chooser);
        QTableView* table = TableOf(chooser);
        QCOMPARE(Cell(chooser, 59, "Name"), QString("Shared puzzle (60)"));
        // Where they came from heads the list as a title does, and the news as a sentence does.
        QVERIFY2(chooser->findChild<QLabel*>("ChooserSummary")->text().startsWith("The clipboard: 60 puzzles"),
                 qPrintable(chooser->findChild<QLabel*>("ChooserSummary")->text()));
        QCOMPARE(driver.StatusText(), QString("The clipboard holds 60 puzzles: choose one to play."));
        // The scroll bar takes its width from the columns. Were the list to fit without one, the
        // check of the width below would pass without testing the case it is for.
        QVERIFY(table->verticalScrollBar()->isVisible());
        // Qt's styles draw an item's text with the focus frame margin plus one pixel on either
        // side. With a margin of 2 that makes 2 * (2 + 1) = 6 pixels the name cannot use.
        const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
        const int wanted = table->fontMetrics().horizontalAdvance(QString("Shared puzzle (60)")) + margins;
        QVERIFY2(table->columnWidth(1) >= wanted, qPrintable(QString("%1 pixels for a name of %2").arg(table->columnWidth(1)).arg(wanted)));
        chooser->reject();
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be
// included at the end, after the full definition.
SKERROW_TEST_MAIN(CollectionsTest)
#include "CollectionsTest.moc"
