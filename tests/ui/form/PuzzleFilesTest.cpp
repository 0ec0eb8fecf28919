// Puzzles from elsewhere, through the real menus and file dialogs: files opened and saved, codes
// copied and pasted, and the puzzle asked for on the command line. What cannot be read or played
// is refused with the reason on the status line, and the puzzle on the board stays.
#include "FormDriver.h"
#include "TestMain.h"

#include "engine/PuzzleCode.h"
#include "ui/Controls.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

using namespace skerrow;
using namespace skerrow::test;

namespace {

// The code that copying the second sample puts on the clipboard. After the size come the column
// totals and then the row totals, the same digits as in the top line and left margin of
// OtherPuzzle: 2132224211 and 4160131211.
const char Puzzle229Code[] = "10x10:2132224211/4160131211/qTzgLzdT";

// A puzzle of neither sample: the second one with water at (5,5) and no name.
const char OtherPuzzle[] = "    2 1 3 2 2 2 4 2 1 1\n"
                           " 4  . . . . . . . . . .\n"
                           " 1  . . . . . . . ^ . .\n"
                           " 6  . . . . . . . . . .\n"
                           " 0  . . . . . . . . . .\n"
                           " 1  . . . . ~ . . . . .\n"
                           " 3  . < . . . . . . . .\n"
                           " 1  . . . . . . . . . .\n"
                           " 2  . . . . . . . . . .\n"
                           " 1  . . ^ . . . . . . .\n"
                           " 1  . . . . . . . . . .\n";

// Returns the full path of the file it wrote. The QFile is a local, so it is flushed and closed
// before the caller hands the path on; the file lasts as long as Dir does. Without QIODevice::Text
// the bytes go out unchanged, NULs included.
QString Write(const QTemporaryDir& Dir, const QString& Name, const QByteArray& Text)
{
    const QString path = Dir.filePath(Name);
    QFile file(path);
    // A failed setup ends the run through qFatal, so that it cannot pass for a puzzle the program
    // refused.
    if (!file.open(QIODevice::WriteOnly) || file.write(Text) != Text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace

// A slot with a _data partner runs once per row of it. Drivers and temporary folders are built
// anew inside the slots, but the clipboard belongs to the whole application, so a test that pastes
// must fill or clear it first.
class PuzzleFilesTest : public QObject {
    Q_OBJECT
private slots:
    void OpenSaveAndReopenGiveTheSamePuzzle()
    {
        QTemporaryDir dir;
        const QString path = Write(dir, "other.skerrow", OtherPuzzle);
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);

        // The answer is given before the menu item is chosen, because the checks right after
        // ChooseMenuItem count on the dialog being finished.
        driver.AnswerFileDialog(path);
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Open puzzle…"));
        QCOMPARE(driver.NameLbl()->text(), QString("other"));  // the file's name, as the puzzle has none
        QCOMPARE(driver.CasesGrp()->ItemIndex(), -1);
        QCOMPARE(driver.Puzzle().Cell(5, 5), std::string("~"));
        QVERIFY2(driver.StatusText().startsWith("other: "), qPrintable(driver.StatusText()));
        const TPuzzleDefPtr opened = driver.Puzzle().Definition();
        // The file gives totals and a few squares but no solution, so one must have been found on
        // opening; "Show me" below needs it.
        QVERIFY(opened->HasSolution());

        const QString copy = dir.filePath("copy");  // the dialog's answer without a suffix
        driver.AnswerFileDialog(copy);
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Save puzzle as…"));
        QVERIFY(QFile::exists(copy + ".skerrow"));

        // Another puzzle goes on the board first; otherwise a reopening that did nothing would
        // still pass the comparison below.
        driver.SelectCase(0);
        driver.AnswerFileDialog(copy + ".skerrow");
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Open puzzle…"));
        QVERIFY(*driver.Puzzle().Definition() == *opened);
        // The reopened file is copy.skerrow, yet the name is still "other": saving wrote the name
        // into the text, and a name found there wins over the file's.
        QCOMPARE(driver.NameLbl()->text(), QString("other"));

        // "Show me" and the congratulation work on it as on a sample.
        driver.ClickWidget(driver.ShowMeBtn());
        QCOMPARE(driver.Pauses, std::vector<int>{1000});
        // Ships of the solution that do not fit would be reported here, so an empty list also
        // vouches for the solution found on opening.
        QVERIFY(driver.Messages.isEmpty());
    }

    void AFileThatCannotBeOpenedIsRefused_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("why");
        QTest::newRow("empty") << QByteArray() << "bad.skerrow:1: no puzzle: the text is empty";
        QTest::newRow("an unknown square") << QByteArray(OtherPuzzle).replace("~", "#") << "bad.skerrow:6:";
        // "\x7f" stands apart from "ELF" because E is a hex digit and would be drawn into the
        // escape. The length, 1 + 3 + 3 + 3 = 10, is passed because the text would otherwise end
        // at the first NUL.
        QTest::newRow("binary junk") << QByteArray("\x7f" "ELF\x01\x01\x01\0\0\0", 10) << "bad.skerrow:1:";
        // This text can be read but not solved: the "o" stands in row 4, whose total is 0.
        QTest::newRow("no solution") << QByteArray(OtherPuzzle).replace(" 0  . . . . . . . . . .", " 0  o . . . . . . . . .")
                                     << "the puzzle has no solution";
    }
    void AFileThatCannotBeOpenedIsRefused()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, why);
        QTemporaryDir dir;
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        // The ship makes the state differ from a freshly loaded sample, so a refusal that reloaded
        // the case would be noticed.
        driver.ClickSquare(2, 8, "Battleship (Vertical)");
        const TPuzzleState before = driver.Puzzle().State();
        QVERIFY(!driver.Main()->OpenPuzzleFile(Write(dir, "bad.skerrow", text)));
        QVERIFY2(driver.StatusText().contains(why), qPrintable(driver.StatusText()));
        QVERIFY(driver.Puzzle().State() == before);
    }

    void CopyThenPasteTheCode()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        driver.SelectCase(1);
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Copy puzzle code"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString(Puzzle229Code));

        driver.SelectCase(0);
        // The undo at the end must bring this ship back together with its case, which it can do
        // because a paste is a single undo step on top of the moves already made.
        driver.ClickSquare(2, 8, "Battleship (Vertical)");
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Paste puzzle code"));
        QCOMPARE(driver.CasesGrp()->ItemIndex(), -1);  // a code carries no name: it is no sample
        QCOMPARE(driver.NameLbl()->text(), QString("Shared puzzle"));
        // Encoding the pasted puzzle again must give the code it came from, so nothing was lost on
        // the way through the clipboard.
        QCOMPARE(PuzzleCode(*driver.Puzzle().Definition()), std::string(Puzzle229Code));
        // One undo brings the first case back with its ship.
        driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(driver.Puzzle().Cell(2, 8), std::string("1VF"));
        QCOMPARE(driver.CasesGrp()->ItemIndex(), 0);
    }

    void PastingSomethingElseIsRefused()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        const TPuzzleState before = driver.Puzzle().State();
        QGuiApplication::clipboard()->setText("Dear diary,");
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Paste puzzle code"));
        QVERIFY2(driver.StatusText().startsWith("Cannot read the puzzle from the clipboard: "),
                 qPrintable(driver.StatusText()));
        QVERIFY(driver.Puzzle().State() == before);
        // An empty clipboard gets a message of its own, not the one for text that cannot be read.
        QGuiApplication::clipboard()->clear();
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Paste puzzle code"));
        QCOMPARE(driver.StatusText(), QString("The clipboard holds no puzzle code."));
    }

    void TheCommandLineOpensAFileOrACode_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("name");
        // The text expected at (5, 5): "~" for the file, empty for the second sample's code, which
        // lacks that water. "any" skips the check for puzzles made from a name.
        QTest::addColumn<std::string>("square56");
        QTest::newRow("a file") << "FILE" << "other" << std::string("~");
        QTest::newRow("a code") << QString(Puzzle229Code) << "Shared puzzle" << std::string("");
        QTest::newRow("a code with blanks around it") << QString("  %1\n").arg(Puzzle229Code) << "Shared puzzle"
                                                      << std::string("");
        QTest::newRow("a generated puzzle's name") << QString("Hard #48213") << "Hard #48213" << std::string("any");
        QTest::newRow("a daily puzzle's name") << QString("Daily Easy 2026-12-24") << "Daily Easy 2026-12-24"
                                               << std::string("any");
    }
    void TheCommandLineOpensAFileOrACode()
    {
        QFETCH(QString, start);
        QFETCH(QString, name);
        QFETCH(std::string, square56);
        QTemporaryDir dir;
        // "FILE" is a placeholder, as the real path is known only once this run's temporary folder
        // exists.
        if (start == "FILE")
            start = Write(dir, "other.skerrow", OtherPuzzle);
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, start);
        QCOMPARE(driver.NameLbl()->text(), name);
        if (square56 != "any")
            QCOMPARE(driver.Puzzle().Cell(5, 5), square56);
        // The puzzle asked for is loaded over the usual first one as an undoable step, so one undo
        // is enough.
        driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));  // back to where the game was
        QCOMPARE(driver.NameLbl()->text(), QString("Puzzle 202"));
    }

    void ABadCommandLinePuzzleIsRefusedAndTheGameGoesOn_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("why");
        // The start of the message tells how the argument was taken: "Cannot open" for a path,
        // "Cannot read" for text tried as a code or a name.
        QTest::newRow("a file that is not there") << "no-such-file.skerrow"
                                                  << "Cannot open the puzzle: no-such-file.skerrow: cannot be read";
        QTest::newRow("a folder") << "/" << "Cannot open the puzzle: /: is a folder";
        QTest::newRow("neither code nor name") << "Puzzle #202"
                                               << "Cannot read the puzzle from the command line: ";
        // 2026 is not divisible by 4, so its February ends on the 28th and the 30th must be
        // refused, not moved into March.
        QTest::newRow("a day not in the calendar")
            << "Daily Easy 2026-02-30"
            << "Cannot read the puzzle from the command line: 2026-02-30 is not a day: February 2026 has 28 days";
        QTest::newRow("a broken code") << "10x10:2423201141/5112030512/tTzkQ"
                                       << "Cannot read the puzzle from the command line: ";
        // The totals are those of the row above, but this code can be read; it is refused because
        // no solution exists.
        QTest::newRow("a code without solution") << "10x10:2423201141/5112030512/znO"
                                                  << "the puzzle has no solution";
    }
    void ABadCommandLinePuzzleIsRefusedAndTheGameGoesOn()
    {
        QFETCH(QString, start);
        QFETCH(QString, why);
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, start);
        QCOMPARE(driver.NameLbl()->text(), QString("Puzzle 202"));
        QVERIFY2(driver.StatusText().contains(why), qPrintable(driver.StatusText()));
        // Placing a ship shows that the refusal left a playable game behind, not just the right
        // name.
        QVERIFY(driver.ClickSquare(2, 8, "Battleship (Vertical)").contains("Battleship (Vertical)"));
    }
};

SKERROW_TEST_MAIN(PuzzleFilesTest)
#include "PuzzleFilesTest.moc"
