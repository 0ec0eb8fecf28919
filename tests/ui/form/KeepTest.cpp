// The game kept between runs through the real window: played, the window gone, a new one shows
// the same picture and undo goes on; a kept game that cannot be read is set aside, the game starts
// afresh, and the status line says so; a history longer than is kept loses its oldest steps.
#include "FormDriver.h"
#include "KeptFixture.h"
#include "TestMain.h"

#include "game/KeptGame.h"
#include "game/SavedGame.h"
#include "ui/Controls.h"
#include "ui/draw/StringGrid.h"

#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>

using namespace skerrow;
using namespace skerrow::test;

namespace {

const auto Read = FileBytes;
const auto Write = WriteFileBytes;

// What was set aside in the folder.
QStringList SetAside(const QTemporaryDir& Dir)
{
    return QDir(Dir.path()).entryList({"game.skerrow-game.unreadable-*"}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}

// The names a kept game at Path is set aside under, the first Count of each, for the seconds from
// now that a start may take.
QStringList SetAsideNames(const QString& Path, int Count)
{
    QStringList names;
    const QDateTime now = QDateTime::currentDateTime();
    for (int second = -1; second <= 5; ++second) {
        const QString base = Path + ".unreadable-" + now.addSecs(second).toString("yyyyMMdd-HHmmss");
        for (int n = 1; n <= Count; ++n)
            names << (n == 1 ? base : base + QString("-%1").arg(n));
    }
    return names;
}

// Empty when the kept file is the window's game as it stands, whole and readable; else what differs.
QString KeptDiffers(const QString& Path, const TGame& Game)
{
    const QByteArray kept = Read(Path);
    if (WithoutClock(kept).toStdString() != SaveGame(Game))
        return QStringLiteral("the kept file is not the game on the board:\n%1").arg(QString::fromUtf8(kept));
    try {
        TGame Restored;
        RestoreGame(Restored, kept.toStdString());
    } catch (const TBadSave& Error) {
        return QStringLiteral("the kept file cannot be read back: %1").arg(Error.what());
    }
    return {};
}

const QByteArray Played = PlayedKeptGame;

// The kinds of step the window keeps, each made as the player makes it.
enum class TStep { Place, Remove, Note, Reload, OtherCase, ShowMe, Hint, Check, Undo, Redo, Paste };

} // namespace

Q_DECLARE_METATYPE(TStep)

class KeepTest : public QObject {
    Q_OBJECT

    // Makes the step on the window's game.
    static void Make(TFormDriver& Driver, TStep Step)
    {
        switch (Step) {
        case TStep::Place: Driver.ClickSquare(5, 1, "Destroyer"); break;
        case TStep::Remove: Driver.DoubleClickSquare(2, 9); break;
        case TStep::Note: Driver.RightClickSquare(7, 7); break;
        case TStep::Reload: Driver.ClickWidget(Driver.DefcaseBtn()); break;
        case TStep::OtherCase: Driver.SelectCase(1); break;
        case TStep::ShowMe: Driver.ClickWidget(Driver.ShowMeBtn()); break;
        case TStep::Hint: QVERIFY(Driver.ChooseMenuItem(Driver.MainMenu("GameMenu"), "Hint")); break;
        case TStep::Check: QVERIFY(Driver.ChooseMenuItem(Driver.MainMenu("GameMenu"), "Check")); break;
        case TStep::Undo: Driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z)); break;
        case TStep::Redo: Driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Y)); break;
        case TStep::Paste:
            QGuiApplication::clipboard()->setText("10x10:2132224211/4160131211/qTzgLzdT");
            QVERIFY(Driver.ChooseMenuItem(Driver.MainMenu("GameMenu"), "Paste puzzle code"));
            break;
        }
    }

private slots:
    void AGameGoesOnWhereItWasLeft()
    {
        QTemporaryDir dir;
        const QString kept = dir.filePath("game.skerrow-game");
        TPuzzleState played;
        QImage picture;
        {
            TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, kept);
            driver.SelectCase(1);
            driver.ClickSquare(2, 6, "Cruiser (Horizontal)");
            driver.ClickSquare(10, 10, "Destroyer");
            driver.ClickWidget(driver.ShowMeBtn());  // the replay is one step, the count is kept
            driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
            played = driver.Puzzle().State();
            QCOMPARE(played.ShowMeCount, 1);
            QCOMPARE(played.Cells[10][10], std::string("3HC"));
            picture = driver.BoardGrid()->grab().toImage();
        }  // the window goes away as a killed program's would: nothing is written at the end

        TFormDriver again(SampleCases(), TFormDriver::TShell::MainWindow, kept);
        QVERIFY(again.Puzzle().State() == played);
        QCOMPARE(again.CasesGrp()->ItemIndex(), 1);
        QCOMPARE(again.NameLbl()->text(), QString("Puzzle 229"));
        QCOMPARE(again.StatusText(), QString("Puzzle 229, as you left it."));
        QCOMPARE(again.BoardGrid()->grab().toImage(), picture);
        const QString stale = again.ScreenDiffersFromState();
        QVERIFY2(stale.isEmpty(), qPrintable(stale));

        // The history came along: the redo of "Show me", then the undo of both ships.
        again.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(again.Puzzle().Cell(10, 10), std::string());
        again.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        again.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        again.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(again.Puzzle().Cell(3, 6), std::string());
        QCOMPARE(again.Puzzle().Cell(2, 6), std::string("?HF"));
        QCOMPARE(again.Puzzle().State().ShowMeCount, 1);
    }

    // After every step the file is one whole kept game, written anew.
    void EveryStepIsKeptAtOnce()
    {
        QTemporaryDir dir;
        const QString kept = dir.filePath("game.skerrow-game");
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, kept);
        driver.ClickSquare(2, 8, "Battleship (Vertical)");
        QVERIFY(Read(kept).contains("board 0 P1V2,8\n"));
        driver.DoubleClickSquare(2, 9);
        QVERIFY(Read(kept).contains("board 0\n"));
        driver.ClickWidget(driver.ShowMeBtn());
        QVERIFY(Read(kept).contains("shows 1\n"));
        QVERIFY(Read(kept).endsWith("end\n"));
        QCOMPARE(dir.path(), QFileInfo(kept).absolutePath());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"game.skerrow-game"});
    }

    // Two windows keep one file: each save is whole, the last one wins.
    void TwoWindowsDoNotSpoilTheKeptGame()
    {
        QTemporaryDir dir;
        const QString kept = dir.filePath("game.skerrow-game");
        TFormDriver first(SampleCases(), TFormDriver::TShell::MainWindow, kept);
        TFormDriver second(SampleCases(), TFormDriver::TShell::MainWindow, kept);
        second.SelectCase(1);
        first.ClickSquare(2, 8, "Battleship (Vertical)");
        second.ClickSquare(2, 6, "Cruiser (Horizontal)");
        first.ClickSquare(10, 10, "Destroyer");
        TGame Restored;
        RestoreGame(Restored, Read(kept).toStdString());
        QVERIFY(Restored.Puzzle().State() == first.Puzzle().State());
    }

    // A kept game that cannot be read, or whose history cannot be played on, is refused at the
    // start and set aside byte for byte, also when the usual name for it is taken.
    void AKeptGameThatCannotBeReadIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("why");
        QTest::addColumn<bool>("nameTaken");
        const QByteArray whole = "skerrow-game 1\npuzzle 0 10x10:2423201141/5112030512/tTzkM\nboard 0 P1V2,8\n"
                                 "shows 0\ndone 0\nend\n";
        QTest::newRow("empty") << QByteArray() << "line 0: this is no kept Skerrow game" << false;
        QTest::newRow("cut after the puzzle") << whole.left(whole.indexOf("board")) << "'board' expected" << false;
        QTest::newRow("cut in the board") << whole.left(whole.indexOf("V2,8") + 2) << "names no square" << false;
        QTest::newRow("cut before the end") << whole.left(whole.indexOf("end")) << "ends before its last line" << false;
        QTest::newRow("random bytes") << QByteArray("\x8f\x01Zq\xff\xfe\x00\x10 r", 10) << "no kept Skerrow game" << false;
        QTest::newRow("a newer format") << QByteArray(whole).replace("game 1", "game 7") << "kept by a newer Skerrow" << false;
        QTest::newRow("a folder in its place") << QByteArray("FOLDER") << "" << false;
        const QByteArray badUndo = QByteArray(Played).replace("move P1V2,8 R2,8", "move P1V2,8 R5,5");
        QTest::newRow("an undo that does not fit") << badUndo << "step 2 of 4 cannot be taken back" << false;
        QTest::newRow("a redo that does not fit")
            << QByteArray(Played).replace("done 4", "done 3").replace(" P3H10,10 Nw4,4", " Nw4,4")
                   .replace("move P3H10,10 R10,10", "move P1V2,9 R2,9")
            << "step 4 of 4 cannot be made again" << false;
        QTest::newRow("a Show me count a press would overflow") << QByteArray(Played).replace("shows 2", "shows 2147484")
                                                                << "\"Show me\" pressed 2147484 times" << false;
        QTest::newRow("a solution that does not solve") << QByteArray(Played).replace("S3,4 S4,10", "S3,5 S4,10")
                                                        << "the solution kept for Puzzle 202 is wrong" << false;
        QTest::newRow("the name for it taken") << badUndo << "step 2 of 4 cannot be taken back" << true;
    }
    void AKeptGameThatCannotBeReadIsSetAside()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, why);
        QFETCH(bool, nameTaken);
        QTemporaryDir dir;
        const QString kept = dir.filePath("game.skerrow-game");
        if (text == "FOLDER")
            QVERIFY(QDir().mkdir(kept));
        else
            Write(kept, text);
        // The names the store may try first, for the seconds the start may take.
        const QStringList taken = nameTaken ? SetAsideNames(kept, 1) : QStringList();
        for (const QString& name : taken)
            Write(name, "someone else's");
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, kept);
        QCOMPARE(driver.NameLbl()->text(), QString("Puzzle 202"));
        QCOMPARE(driver.Puzzle().Cell(2, 8), std::string());
        QVERIFY2(driver.StatusText().startsWith("The game you left could not be read (") &&
                     driver.StatusText().contains(why),
                 qPrintable(driver.StatusText()));
        QStringList aside = SetAside(dir);
        for (const QString& name : taken) {
            QCOMPARE(Read(name), QByteArray("someone else's"));
            aside.removeOne(QFileInfo(name).fileName());
        }
        QCOMPARE(aside.size(), 1);
        QVERIFY2(driver.StatusText().endsWith("it was set aside as " + aside.front() + "."),
                 qPrintable(driver.StatusText()));
        if (nameTaken)
            QVERIFY2(aside.front().endsWith("-2"), qPrintable(aside.front()));
        if (text != "FOLDER")
            QCOMPARE(Read(dir.filePath(aside.front())), text);
        // The new game is kept in the usual place again.
        driver.ClickSquare(2, 8, "Battleship (Vertical)");
        QVERIFY(Read(kept).contains("board 0 P1V2,8\n"));
    }

    // Right after the start the file is the game as it was left, the counts of hints and checks
    // included; after each kind of step it is the game as it stands then.
    void TheKeptFileIsTheGameAfterTheStartAndEveryKindOfStep_data()
    {
        QTest::addColumn<TStep>("step");
        QTest::newRow("place a ship") << TStep::Place;
        QTest::newRow("take a ship off") << TStep::Remove;
        QTest::newRow("note a square") << TStep::Note;
        QTest::newRow("reload") << TStep::Reload;
        QTest::newRow("the other case") << TStep::OtherCase;
        QTest::newRow("show me") << TStep::ShowMe;
        QTest::newRow("a hint") << TStep::Hint;
        QTest::newRow("a check") << TStep::Check;
        QTest::newRow("undo") << TStep::Undo;
        QTest::newRow("redo") << TStep::Redo;
        QTest::newRow("paste a code") << TStep::Paste;
    }
    void TheKeptFileIsTheGameAfterTheStartAndEveryKindOfStep()
    {
        QFETCH(TStep, step);
        QTemporaryDir dir;
        const QString kept = dir.filePath("game.skerrow-game");
        Write(kept, Played);
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, kept);
        QCOMPARE(driver.Form().Game().HintsGiven(), 2);
        QVERIFY(driver.WaitUntilKept());
        QCOMPARE(WithoutClock(Read(kept)), Played);
        if (step == TStep::Redo)  // something to redo
            driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        const std::string before = SaveGame(driver.Form().Game());
        Make(driver, step);
        QVERIFY(driver.WaitUntilKept());
        QVERIFY(SaveGame(driver.Form().Game()) != before);  // the step did something
        const QString differs = KeptDiffers(kept, driver.Form().Game());
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

    // While "Show me" has the solution on the board, the kept game is the position the player
    // had: a program killed then comes back with the player's ships, not with the solution.
    void DuringShowMeTheKeptGameIsThePlayers()
    {
        QTemporaryDir dir;
        const QString kept = dir.filePath("game.skerrow-game");
        Write(kept, Played);
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, kept);
        driver.ClickSquare(5, 1, "Destroyer");
        QVERIFY(driver.WaitUntilKept());
        const QByteArray players = WithoutClock(Read(kept));
        QByteArray duringPause;
        driver.DuringPause = [&] {
            QVERIFY(driver.Puzzle().IsSolved());
            QVERIFY(driver.WaitUntilKept());
            duringPause = WithoutClock(Read(kept));
        };
        driver.ClickWidget(driver.ShowMeBtn());
        QCOMPARE(driver.Pauses.size(), std::size_t{1});
        QCOMPARE(duringPause, players);
        QVERIFY(driver.WaitUntilKept());
        const QString differs = KeptDiffers(kept, driver.Form().Game());
        QVERIFY2(differs.isEmpty(), qPrintable(differs));
    }

    // When no name is free, the damaged game stays where it is, and no game is kept over it.
    void AKeptGameThatCannotBeSetAsideIsLeftAndNothingIsKept()
    {
        QTemporaryDir dir;
        const QString kept = dir.filePath("game.skerrow-game");
        const QByteArray damaged = QByteArray(Played).replace("move P1V2,8 R2,8", "move P1V2,8 R5,5");
        Write(kept, damaged);
        for (const QString& name : SetAsideNames(kept, 100))
            Write(name, "taken");
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, kept);
        QVERIFY2(driver.StatusText().contains("it could not be set aside either (no name is free beside it), so it "
                                              "stays as it is, and this game is not kept."),
                 qPrintable(driver.StatusText()));
        QVERIFY(driver.Main()->findChild<QLabel*>("KeepNote")->isVisible());
        QCOMPARE(driver.Main()->findChild<QLabel*>("KeepNote")->text(),
                 QString("Not kept: the game you left could not be set aside"));
        driver.ClickSquare(2, 8, "Battleship (Vertical)");
        QVERIFY(driver.WaitUntilKept());
        QCOMPARE(Read(kept), damaged);
    }

    // A kept game of more steps than a kept game holds, as one kept before that bound may be, is
    // read whole; the save at start-up leaves out its oldest steps, and the status line says so,
    // once.
    void AGameOfMoreStepsThanAreKeptLosesItsOldestAtTheNextSave()
    {
        QTemporaryDir dir;
        const QString kept = dir.filePath("game.skerrow-game");
        TGame played;
        played.LoadCase(0);
        for (std::size_t k = 0; played.UndoCount() < MaxKeptGameSteps + 5; ++k)
            played.Apply(k % 2 ? TMove::Remove(5, 2) : TMove::Place(3, 5, 2, 'H'));  // a Cruiser on and off
        Write(kept, QByteArray::fromStdString(SaveGame(played)));

        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, kept);
        QStringList told;
        QObject::connect(driver.Main()->statusBar(), &QStatusBar::messageChanged, [&](const QString& Text) {
            told << Text;
        });
        QVERIFY(driver.WaitUntilKept());
        const std::size_t left = MaxKeptGameSteps / 4 * 3;
        QCOMPARE(driver.StatusText(), QString("Puzzle 202, as you left it. The %1 oldest steps are no longer kept: a "
                                              "kept game holds at most 1,000 steps and 8 MB, and undo no longer "
                                              "reaches them.")
                                          .arg(MaxKeptGameSteps + 5 - left));
        QVERIFY(SetAside(dir).isEmpty());
        TGame restored;
        RestoreGame(restored, Read(kept).toStdString());
        QCOMPARE(restored.UndoCount(), left);
        QVERIFY(restored.Puzzle().State() == driver.Puzzle().State());

        // The steps after it are kept as they come, without a word, until the history is long again.
        told.clear();
        driver.ClickSquare(1, 1, "Destroyer");
        driver.DoubleClickSquare(1, 1);
        QVERIFY(driver.WaitUntilKept());
        for (const QString& text : told)
            QVERIFY2(!text.contains("no longer kept"), qPrintable(text));
        RestoreGame(restored, Read(kept).toStdString());
        QCOMPARE(restored.UndoCount(), left + 2);
    }

    void AGameThatCannotBeKeptIsToldOnce()
    {
        QTemporaryDir dir;
        const QString kept = dir.filePath("no-folder-here/game.skerrow-game");
        Write(dir.filePath("no-folder-here"), "a file where the folder should be");
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, kept);
        // The first puzzle is kept, or not, once it is on the board.
        QVERIFY(driver.WaitUntilKept());
        QVERIFY2(driver.StatusText().startsWith("The game cannot be kept ("), qPrintable(driver.StatusText()));
        int toldAgain = 0;
        QObject::connect(driver.Main()->statusBar(), &QStatusBar::messageChanged, [&](const QString& Text) {
            toldAgain += Text.startsWith("The game cannot be kept (");
        });
        driver.ClickSquare(2, 8, "Battleship (Vertical)");
        driver.ClickSquare(10, 10, "Destroyer");
        QVERIFY(driver.WaitUntilKept());
        QCOMPARE(toldAgain, 0);
    }
};

SKERROW_TEST_MAIN(KeepTest)
#include "KeepTest.moc"
