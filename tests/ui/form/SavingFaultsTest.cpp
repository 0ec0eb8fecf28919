// Saving when the disk says no: on a small file system that is full, or mounted read-only, the
// kept game and "Save puzzle as" leave the file there as it was, byte for byte, and nothing beside
// it; the status line says so, and for the kept game goes on saying it until a save works again.
//
// The test mounts a 64 KB tmpfs of its own: it runs in a mount namespace of its own (ctest starts
// it through in-own-mounts.sh), as root or as a user where user namespaces are allowed. Where no
// file system can be mounted, it says so and skips.
#include "FormDriver.h"
#include "TestMain.h"

#include "game/SavedGame.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace skerrow;
using namespace skerrow::test;

namespace {

const auto Read = FileBytes;

// A 64 KB tmpfs mounted on a folder of its own, and unmounted at the end.
class TSmallDisk {
public:
    TSmallDisk()
    {
        if (::mount("tmpfs", QFile::encodeName(Dir.path()).constData(), "tmpfs", 0, "size=64k,mode=0700") != 0)
            Why = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~TSmallDisk()
    {
        if (Why.isEmpty())
            ::umount2(QFile::encodeName(Dir.path()).constData(), MNT_DETACH);
    }
    bool Mounted() const { return Why.isEmpty(); }
    const QString& WhyNot() const { return Why; }
    QString FilePath(const QString& Name) const { return Dir.filePath(Name); }
    QStringList Files() const { return QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }

    // Fills the disk to its last byte with a file of its own.
    void Fill()
    {
        const int file = ::open(QFile::encodeName(FilePath("filler")).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const QByteArray page(4096, 'x');
        while (::write(file, page.constData(), static_cast<std::size_t>(page.size())) > 0) {
        }
        while (::write(file, "x", 1) > 0) {
        }
        ::close(file);
    }
    void Empty() { QFile::remove(FilePath("filler")); }
    bool MakeReadOnly()
    {
        return ::mount("tmpfs", QFile::encodeName(Dir.path()).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                       "size=64k") == 0;
    }
    bool MakeWritable()
    {
        return ::mount("tmpfs", QFile::encodeName(Dir.path()).constData(), "tmpfs", MS_REMOUNT, "size=64k") == 0;
    }

private:
    QTemporaryDir Dir;
    QString Why;
};

} // namespace

class SavingFaultsTest : public QObject {
    Q_OBJECT
private slots:
    void AFailedSaveLeavesTheOldFileAndSaysSo_data()
    {
        QTest::addColumn<bool>("savePuzzleAs");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("reason");
        QTest::newRow("the kept game, the disk full") << false << false << "No space left on device";
        QTest::newRow("the kept game, mounted read-only") << false << true << "Read-only file system";
        QTest::newRow("save puzzle as, the disk full") << true << false << "No space left on device";
        QTest::newRow("save puzzle as, mounted read-only") << true << true << "Read-only file system";
    }
    void AFailedSaveLeavesTheOldFileAndSaysSo()
    {
        QFETCH(bool, savePuzzleAs);
        QFETCH(bool, readOnly);
        QFETCH(QString, reason);
        TSmallDisk disk;
        if (!disk.Mounted())
            QSKIP(qPrintable("skipped: no small tmpfs can be mounted here (" + disk.WhyNot() +
                             "); run as root, or where 'unshare -rm' works"));
        const QString kept = disk.FilePath("game.skerrow-game");
        const QString puzzle = disk.FilePath("mine.skerrow");
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, kept);
        auto* note = driver.Main()->findChild<QLabel*>("KeepNote");
        driver.ClickSquare(2, 8, "Battleship (Vertical)");
        QVERIFY(driver.WaitUntilKept());
        driver.AnswerFileDialog(puzzle);
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Save puzzle as…"));
        const QByteArray keptBefore = Read(kept), puzzleBefore = Read(puzzle);
        QVERIFY(keptBefore.contains("board 0 P1V2,8\n"));
        QVERIFY(puzzleBefore.startsWith("name: Puzzle 202\n"));
        const QStringList files = disk.Files();

        if (readOnly)
            QVERIFY(disk.MakeReadOnly());
        else
            disk.Fill();
        if (savePuzzleAs) {
            driver.SelectCase(1);  // another puzzle, to be saved over the first
            driver.AnswerFileDialog(puzzle);
            QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Save puzzle as…"));
            QCOMPARE(driver.StatusText(), QString("Cannot save the puzzle to %1: %2; a file there stays as it was")
                                              .arg(puzzle, reason));
        } else {
            driver.ClickSquare(10, 10, "Destroyer");
            QVERIFY(driver.WaitUntilKept());
            QCOMPARE(driver.StatusText(),
                     "The game cannot be kept (" + reason + "): later steps are lost when Skerrow ends.");
            QVERIFY(note->isVisible());
            QCOMPARE(note->text(), "Not kept: " + reason);
            driver.DoubleClickSquare(2, 9);  // a later step: still said
            QVERIFY(driver.WaitUntilKept());
            QVERIFY(note->isVisible());
        }
        QCOMPARE(Read(kept), keptBefore);
        QCOMPARE(Read(puzzle), puzzleBefore);
        QStringList now = disk.Files();
        now.removeOne("filler");
        QCOMPARE(now, files);  // nothing half written left beside

        // Once the disk takes the game again, it is kept, and the note goes.
        if (readOnly)
            QVERIFY(disk.MakeWritable());
        else
            disk.Empty();
        driver.ClickSquare(5, 1, "Destroyer");
        QVERIFY(driver.WaitUntilKept());
        QCOMPARE(WithoutClock(Read(kept)).toStdString(), SaveGame(driver.Form().Game()));
        QVERIFY(!note->isVisible());
        if (!savePuzzleAs)
            QCOMPARE(driver.StatusText(), QString("The game is kept again."));
    }

    // A kept game set aside at the start, on a disk too full to keep the new one: the player reads
    // both, the first not replaced at once by the second.
    void TheNewsOfTheStartStaysBesideAGameThatCannotBeKept()
    {
        TSmallDisk disk;
        if (!disk.Mounted())
            QSKIP(qPrintable("skipped: no small tmpfs can be mounted here (" + disk.WhyNot() +
                             "); run as root, or where 'unshare -rm' works"));
        const QString kept = disk.FilePath("game.skerrow-game");
        WriteFileBytes(kept, "skerrow-game 1\nend\n");
        disk.Fill();
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, kept);
        QVERIFY(driver.WaitUntilKept());
        QVERIFY2(driver.StatusText().startsWith("The game you left could not be read (line 2: 'board' expected); "
                                                "it was set aside as game.skerrow-game.unreadable-") &&
                     driver.StatusText().contains(". The game cannot be kept (No space left on device): "),
                 qPrintable(driver.StatusText()));
        QCOMPARE(driver.Main()->findChild<QLabel*>("KeepNote")->text(), QString("Not kept: No space left on device"));
    }
};

SKERROW_TEST_MAIN(SavingFaultsTest)
#include "SavingFaultsTest.moc"
