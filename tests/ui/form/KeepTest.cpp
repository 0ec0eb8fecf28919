// The game kept between runs through the real window: played, the window gone, a new one shows
// the same picture and undo goes on; a kept game that cannot be read is set aside, the game starts
// afresh, and the status line says so.
#include "FormDriver.h"
#include "TestMain.h"

#include "game/SavedGame.h"
#include "ui/Controls.h"
#include "ui/draw/StringGrid.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>

using namespace skerrow;
using namespace skerrow::test;

namespace {

QByteArray Read(const QString& Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& Path, const QByteArray& Text)
{
    QFile file(Path);
    if (!file.open(QIODevice::WriteOnly) || file.write(Text) != Text.size())
        qFatal("cannot write %s", qPrintable(Path));
}

// What was set aside in the folder.
QStringList SetAside(const QTemporaryDir& Dir)
{
    return QDir(Dir.path()).entryList({"game.skerrow-game.unreadable-*"}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

class KeepTest : public QObject {
    Q_OBJECT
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

    void AKeptGameThatCannotBeReadIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("why");
        const QByteArray whole = "skerrow-game 1\npuzzle 0 10x10:2423201141/5112030512/tTzkM\nboard 0 P1V2,8\n"
                                 "shows 0\ndone 0\nend\n";
        QTest::newRow("empty") << QByteArray() << "line 0: this is no kept Skerrow game";
        QTest::newRow("cut after the puzzle") << whole.left(whole.indexOf("board")) << "'board' expected";
        QTest::newRow("cut in the board") << whole.left(whole.indexOf("V2,8") + 2) << "names no square";
        QTest::newRow("cut before the end") << whole.left(whole.indexOf("end")) << "ends before its last line";
        QTest::newRow("random bytes") << QByteArray("\x8f\x01Zq\xff\xfe\x00\x10 r", 10) << "no kept Skerrow game";
        QTest::newRow("a newer format") << QByteArray(whole).replace("game 1", "game 7") << "kept by a newer Skerrow";
        QTest::newRow("a folder in its place") << QByteArray("FOLDER") << "";
    }
    void AKeptGameThatCannotBeReadIsSetAside()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString kept = dir.filePath("game.skerrow-game");
        if (text == "FOLDER")
            QVERIFY(QDir().mkdir(kept));
        else
            Write(kept, text);
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, kept);
        QCOMPARE(driver.NameLbl()->text(), QString("Puzzle 202"));
        QCOMPARE(driver.Puzzle().Cell(2, 8), std::string());
        QVERIFY2(driver.StatusText().startsWith("The game you left could not be read (") &&
                     driver.StatusText().contains(why),
                 qPrintable(driver.StatusText()));
        QCOMPARE(SetAside(dir).size(), 1);
        QVERIFY2(driver.StatusText().endsWith("it was set aside as " + SetAside(dir).front() + "."),
                 qPrintable(driver.StatusText()));
        // The new game is kept in the usual place again.
        driver.ClickSquare(2, 8, "Battleship (Vertical)");
        QVERIFY(Read(kept).contains("board 0 P1V2,8\n"));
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
