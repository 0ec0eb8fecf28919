// Games and puzzles going out and coming back through the real menus: a game saved to a file and
// opened again with its undo, a damaged one refused; the puzzle copied in each format and pasted
// back; the files opened last under Game ▸ Open recent.
#include "FormDriver.h"
#include "TestMain.h"

#include "engine/PuzzleCode.h"
#include "game/SavedGame.h"
#include "ui/collections/GameFiles.h"

#include <QClipboard>
#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QTemporaryDir>

using namespace skerrow;
using namespace skerrow::test;

namespace {

// Checks that puzzles and games survive a trip through a file or the clipboard, comparing
// PuzzleCode and SaveGame texts from before and after. A test queues its answer with
// AnswerFileDialog before choosing the menu item that opens the dialog; an answer set later would
// come too late. What happened is then read from the status line, the name label, the recent menu
// or the driver's recorded messages. State that outlives a window is the files, the clipboard, the
// settings file and HOME, so the tests use temporary folders and one puts HOME back. This constant
// is Puzzle 229 as a code: size, column totals, row totals, then the rest.
const char Puzzle229Code[] = "10x10:2132224211/4160131211/qTzgLzdT";

// Puzzle 229 played: two ships and a note, after a load from Puzzle 202. Fresh tells the board
// before the ships.
void Play229(TFormDriver& Driver, TPuzzleState* Fresh = nullptr)
{
    // Index 1 is Puzzle 229. Loading it from Puzzle 202 is itself an undo step, so this helper
    // leaves four in the history: the load, two ships and a note.
    Driver.SelectCase(1);
    // Taken after the load and before the first click, so it is the state that three undos must
    // bring back.
    if (Fresh)
        *Fresh = Driver.Puzzle().State();
    // QVERIFY returns from the function it stands in, so this helper has to return void.
    QVERIFY(Driver.ClickSquare(2, 6, "Cruiser (Horizontal)").contains("Cruiser (Horizontal)"));
    QVERIFY(Driver.ClickSquare(10, 10, "Destroyer").contains("Destroyer"));
    // One right click on an unmarked square notes water there, which the saved game test reads
    // back at (5,5).
    Driver.RightClickSquare(5, 5);
}

// Reads the captions straight from the menu's actions without opening it. The '&' that marks a
// shortcut letter is dropped, and a disabled item gets " (greyed)" so that one comparison covers
// order, numbering and state.
QStringList RecentItems(TFormDriver& Driver)
{
    QStringList items;
    for (const QAction* action : Driver.MainMenu("RecentMenu")->actions())
        items << action->text().remove('&') + (action->isEnabled() ? "" : " (greyed)");
    return items;
}

} // namespace

// Qt Test runs each private slot as a test, except those ending in _data, which supply the rows
// for the test of the same name. Tests that need a window build their own, so no game carries over
// from one to the next.
class GameFilesTest : public QObject {
    Q_OBJECT
private slots:
    // Every file dialog opens in the folder of the file opened last, and first in the home folder,
    // never in the folder the program was started from.
    void FileDialogsOpenWhereTheLastFileWas()
    {
        QTemporaryDir home, elsewhere;
        const QByteArray realHome = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        // Declared after the folders and before the driver, so on leaving, even by a failed check,
        // the window goes first, then HOME is put back, then the folders are deleted.
        const auto restore = qScopeGuard([&] { qputenv("HOME", realHome); });
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, home.filePath("view.conf"));
        // An empty answer cancels the dialog, so only the folder it opened in is recorded and no
        // file counts as opened.
        driver.AnswerFileDialog({});
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Open puzzle…"));
        QCOMPARE(driver.LastFileDialogFolder(), QDir(home.path()).absolutePath());

        const QString puzzle = elsewhere.filePath("mine.skerrow");
        QFile file(puzzle);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("10x10:2132224211/4160131211/qTzgLzdT\n");
        // Closing writes out what QFile still buffers; the window must find the whole line when it
        // opens the file.
        file.close();
        driver.AnswerFileDialog(puzzle);
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Open puzzle…"));
        QTRY_VERIFY(driver.StatusText().contains("mine"));
        // All three dialogs are cancelled, so none of them can move the remembered folder before
        // the next one is checked.
        for (const char* item : {"Open puzzle…", "Save puzzle as…", "Save game as…"}) {
            driver.AnswerFileDialog({});
            QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), item));
            QCOMPARE(driver.LastFileDialogFolder(), QDir(elsewhere.path()).absolutePath());
        }
    }

    // A name typed without its suffix stands for the file with it: when that file is there, the
    // dialog asks before it is replaced, as it asks for a name typed whole (Export PDF…: PrintTest).
    void ANameWithoutItsSuffixAsksBeforeAFileIsReplaced_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("told");
        // The window starts on Puzzle 202, so no case is selected first. %1 stays open because the
        // path is known only once the test has made its temporary folder.
        QTest::newRow("puzzle") << "Save puzzle as…" << ".skerrow" << "Saved Puzzle 202 to %1";
        QTest::newRow("game") << "Save game as…" << ".skerrow-game" << "Saved the game of Puzzle 202 to %1";
    }
    void ANameWithoutItsSuffixAsksBeforeAFileIsReplaced()
    {
        QFETCH(QString, item);
        QFETCH(QString, suffix);
        QFETCH(QString, told);
        QTemporaryDir dir;
        const QString path = dir.filePath("mine" + suffix);
        WriteFileBytes(path, "what was there\n");
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        driver.AnswerFileDialog(dir.filePath("mine"));
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), item));
        QCOMPARE(driver.StatusText(), told.arg(path));
        // Comparing the whole list also proves that exactly one box appeared. It names the file
        // with its suffix added, though the dialog was given plain "mine".
        QCOMPARE(driver.Messages, QStringList{QString("mine%1 already exists.\nDo you want to replace it?").arg(suffix)});
        QVERIFY(FileBytes(path) != "what was there\n");  // replaced, as the answer was yes
    }

    void ASavedGameOpensAgainWithItsUndo()
    {
        QTemporaryDir dir;
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        TPuzzleState fresh;
        Play229(driver, &fresh);
        const TPuzzleState played = driver.Puzzle().State();
        // This text has no clock line while the file has one, hence WithoutClock in the comparison
        // with the file below.
        const std::string saved = SaveGame(driver.Form().Game());

        driver.AnswerFileDialog(dir.filePath("mine"));  // without a suffix
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Save game as…"));
        const QString path = dir.filePath("mine.skerrow-game");
        QCOMPARE(driver.StatusText(), QString("Saved the game of Puzzle 229 to %1").arg(path));
        QCOMPARE(WithoutClock(FileBytes(path)).toStdString(), saved);

        // Elsewhere meanwhile, then the file again: the game as it was, its history included.
        driver.SelectCase(0);
        // A move on another puzzle, so that reopening has something to replace. It must leave no
        // trace in the history undone below.
        QVERIFY(!driver.ClickSquare(2, 8, "Battleship (Vertical)").isEmpty());
        // With the suffix gone, only the first line, "skerrow-game 1", can tell that this is a
        // game and not a puzzle.
        QVERIFY(QFile::rename(path, dir.filePath("mine.txt")));  // known by its first line
        driver.AnswerFileDialog(dir.filePath("mine.txt"));
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Open puzzle…"));
        QCOMPARE(driver.StatusText(), QString("Puzzle 229, as saved in mine.txt."));
        QVERIFY(driver.Puzzle().State() == played);
        QCOMPARE(driver.Form().Game().Note(5, 5), TPencil::Water);
        QCOMPARE(SaveGame(driver.Form().Game()), saved);
        for (int step = 0; step < 3; ++step)  // the note and the two ships
            driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QVERIFY(driver.Puzzle().State() == fresh);
        QCOMPARE(driver.Form().Game().Note(5, 5), TPencil::None);
        driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));  // the load from Puzzle 202
        QCOMPARE(driver.NameLbl()->text(), QString("Puzzle 202"));
        // Four undos use up the history, so neither the battleship placed meanwhile nor the
        // opening of the file was added to it.
        QVERIFY(!driver.MainAction("UndoAction")->isEnabled());
    }

    void ADamagedGameIsRefusedAndNothingChanges_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("why");
        QTest::newRow("cut short") << QByteArray("skerrow-game 1\npuzzle 0 10x10:2132224211/4160131211/qTzgLzdT\nboard 0\n")
                                   << "Cannot open the game from bad.txt: line 3: 'shows' expected";
        // Complete down to "end", so the refusal comes from taking the one listed step back, not
        // from reading the lines.
        QTest::newRow("a history that does not replay")
            << QByteArray("skerrow-game 1\npuzzle 0 10x10:2132224211/4160131211/qTzgLzdT\nboard 0\nshows 0\ndone 1\n"
                          "move P3?10,10 R10,10\nend\n")
            << "Cannot open the game from bad.txt: the history cannot be replayed: step 1 of 1 cannot be taken back";
        QTest::newRow("from a newer Skerrow") << QByteArray("skerrow-game 9\n")
                                              << "Cannot open the game from bad.txt: line 1: kept by a newer Skerrow (format 9)";
    }
    void ADamagedGameIsRefusedAndNothingChanges()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString path = dir.filePath("bad.txt");
        WriteFileBytes(path, text);
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        Play229(driver);
        const std::string before = SaveGame(driver.Form().Game());
        QVERIFY(!driver.Main()->OpenPuzzleFile(path));
        // Only the start is compared, which leaves the message free to say more after the reason.
        QVERIFY2(driver.StatusText().startsWith(why), qPrintable(driver.StatusText()));
        QCOMPARE(SaveGame(driver.Form().Game()), before);
    }

    void CopyAsEachFormatAndPasteBack_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("copied");
        QTest::newRow("puzz.link") << "puzz.link URL" << "https://puzz.link/p?battleship/10/10/21322242114160131211w1zs3zp1w//d";
        // After the 'f' come the longest ship and then the number of ships of each length from one
        // up: 4 of one square, 3 of two, 2 of three and 1 of four, which is 4+6+6+4 = 20 squares,
        // the sum of the column totals and of the row totals.
        QTest::newRow("Boats") << "Boats ID" << "10x10f4,4,3,2,1:2,1,3,2,2,2,4,2,1,1,4,1,6,0,1,3,1,2,1,1,qTzgLzdT";
        QTest::newRow("code") << "Skerrow code" << Puzzle229Code;
    }
    void CopyAsEachFormatAndPasteBack()
    {
        QFETCH(QString, item);
        QFETCH(QString, copied);
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        driver.SelectCase(1);
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), {"Copy puzzle as", item}));
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        QVERIFY2(driver.StatusText().startsWith("Copied Puzzle 229 as "), qPrintable(driver.StatusText()));

        // Leaves Puzzle 229 first, so the checks below can pass only if the paste really loaded
        // it.
        driver.SelectCase(0);
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Paste puzzle code"));
        QCOMPARE(PuzzleCode(*driver.Puzzle().Definition()), std::string(Puzzle229Code));
        // The copied text carries no name, so the puzzle comes back under a general one.
        QCOMPARE(driver.NameLbl()->text(), QString("Shared puzzle"));
    }

    void AFormatThatCannotHoldThePuzzleLeavesTheClipboard()
    {
        // A fleet puzz.link has no letter for: five ships of one square.
        TPuzzleData data;
        data.Name = "Five";
        data.Width = data.Height = 6;
        data.Fleet = {1, 1, 1, 1, 1};
        // Both lists add up to 5, the squares of the five ships, so the puzzle is consistent and
        // only its fleet stands in the way.
        data.ColTotals = {1, 0, 1, 0, 1, 2};
        data.RowTotals = {1, 0, 1, 0, 1, 2};
        const TPuzzleDefPtr five = MakePuzzle(data);
        QGuiApplication::clipboard()->setText("keep me");
        const QString news = TGameFiles::CopyAs(TPuzzleFormat::PuzzLink, *five);
        QVERIFY2(news.startsWith("Five cannot be copied as a puzz.link URL: a puzz.link URL holds only the fleets"),
                 qPrintable(news));
        QVERIFY2(news.endsWith("; the clipboard is as it was."), qPrintable(news));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("keep me"));
        // Has to follow the clipboard check, since this copy succeeds and replaces "keep me".
        // "f1,5" reads as longest ship 1, five of them.
        QVERIFY(TGameFiles::CopyAs(TPuzzleFormat::Boats, *five).startsWith("Copied Five as a Boats game ID: 6x6f1,5:"));
    }

    void OpenRecentListsTheFilesOpenedLast()
    {
        QTemporaryDir dir;
        const QString settings = dir.filePath("view.conf");
        QStringList files;
        for (const char* name : {"a.skerrow", "b.skerrow", "c.skerrow"}) {
            files << dir.filePath(name);
            WriteFileBytes(files.back(), Puzzle229Code);
        }
        {
            // The inner block ends this window before the next one starts, so the list can reach
            // the second only through the settings file.
            TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, settings);
            QVERIFY(!driver.MainAction("RecentMenuAction")->isEnabled());  // nothing opened yet
            for (const QString& file : {files[0], files[1], files[2], files[0]}) {
                driver.AnswerFileDialog(file);
                QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Open puzzle…"));
            }
        }
        QVERIFY(QFile::remove(files[1]));

        TFormDriver again(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, settings);
        QVERIFY(!again.ChooseMenuItem(again.MainMenu("GameMenu"), {"Open recent", "2 " + files[1]}));  // greyed
        // Opening a, b, c and a again gives a, c, b: a file opened twice moves to the front and is
        // listed once. The deleted b keeps its place but is greyed.
        QCOMPARE(RecentItems(again), QStringList({"1 " + files[0], "2 " + files[2], "3 " + files[1] + " (greyed)"}));
        QVERIFY(again.ChooseMenuItem(again.MainMenu("GameMenu"), {"Open recent", "2 " + files[2]}));
        QCOMPARE(again.NameLbl()->text(), QString("c"));
        // Opening c from second place has moved it to the front, so its caption now starts with 1.
        QVERIFY(again.ChooseMenuItem(again.MainMenu("GameMenu"), {"Open recent", "1 " + files[2]}));

        // Eight at the most, the latest first.
        for (int n = 0; n < 9; ++n) {
            const QString file = dir.filePath(QString("more-%1.skerrow").arg(n));
            WriteFileBytes(file, Puzzle229Code);
            QVERIFY(again.Main()->OpenPuzzleFile(file));
        }
        QVERIFY(again.ChooseMenuItem(again.MainMenu("GameMenu"), {"Open recent", "1 " + dir.filePath("more-8.skerrow")}));
        const QStringList items = RecentItems(again);
        QCOMPARE(items.size(), 8);
        // With more-8 first, item k is more-(9-k), so the eighth is more-1; more-0 and the three
        // earlier files have dropped off.
        QCOMPARE(items.back(), "8 " + dir.filePath("more-1.skerrow"));
    }
};

SKERROW_TEST_MAIN(GameFilesTest)
#include "GameFilesTest.moc"
