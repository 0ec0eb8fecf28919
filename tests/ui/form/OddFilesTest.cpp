// Files that are not what they should be, as a hostile or careless setup would leave them: a named
// pipe where the kept game, the settings or a puzzle should be is refused at once, without being
// opened for reading (which would wait for ever); a settings file that is a link is replaced, its
// target left alone; the player's folders, the records' too, follow the XDG rules, and with no home
// nothing is kept; text from files is shown as it is, never as rich text.
#include "FifoWatch.h"
#include "FormDriver.h"
#include "TestMain.h"

#include "ui/GameStore.h"
#include "ui/Platform.h"
#include "ui/PlayerFiles.h"
#include "ui/Settings.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

using namespace skerrow;
using namespace skerrow::test;

namespace {

// Sets environment variables for as long as it lives (a null value unsets one).
class TEnvironment {
public:
    // Each variable should be named only once: the destructor restores in list order, so a second
    // entry for the same name would put back the value set by the first.
    TEnvironment(std::initializer_list<std::pair<const char*, const char*>> Values)
    {
        for (const auto& [name, value] : Values) {
            // Saved before the change below. Whether the variable was set is kept apart, because
            // qgetenv returns an empty array both for an unset variable and for an empty one.
            Saved.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
            if (value)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
    }
    // Puts back the old values also when a failed check leaves the test early, so the next test
    // row starts from the same environment.
    ~TEnvironment()
    {
        for (const TSaved& saved : Saved) {
            if (saved.WasSet)
                qputenv(saved.Name, saved.Value);
            else
                qunsetenv(saved.Name);
        }
    }

private:
    struct TSaved {
        // Only the pointer is kept, so the name must outlive the object; string literals do.
        const char* Name;
        bool WasSet;
        QByteArray Value;
    };
    std::vector<TSaved> Saved;
};

// Red ink in the picture of a widget: rich text "<font color=red>" would show some.
bool ShowsRed(QWidget* Widget)
{
    // The widget is painted into a picture together with its children, so a label inside a message
    // box or status bar is seen too.
    const QImage picture = Widget->grab().toImage();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // Full red (255,0,0) passes, while a pale edge such as (255,128,128) does not. One
            // such pixel is enough.
            if (pixel.red() > 200 && pixel.green() < 80 && pixel.blue() < 80)
                return true;
        }
    return false;
}

// Taken as rich text this would show the word Red in red ink; taken as plain text it shows the
// tags themselves in the usual colour.
const QString RichName = "<font color=red><b>Red</b></font>";

// The first line holds the ten column numbers, and each further line a row's number and its ten
// squares. Two squares are given: the first of row 3 and the ninth of row 6. Rows and columns both
// add up to 20. There is no name line, so a test can put its own in front.
const QByteArray Puzzle202 = "    2 4 2 3 2 0 1 1 4 1\n 5  . . . . . . . . . .\n 1  . . . . . . . . . .\n"
                             " 1  ^ . . . . . . . . .\n 2  . . . . . . . . . .\n 0  . . . . . . . . . .\n"
                             " 3  . . . . . . . . + .\n 0  . . . . . . . . . .\n 5  . . . . . . . . . .\n"
                             " 1  . . . . . . . . . .\n 2  . . . . . . . . . .\n";

} // namespace

class OddFilesTest : public QObject {
    Q_OBJECT
private slots:
    void ANamedPipeIsRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("said");
        // The expected text stops after "unreadable-" because the rest of the new file name is
        // left open; the test looks for a part of the status line, not the whole.
        QTest::newRow("the kept game") << "kept" << "The game you left could not be read (it is a named pipe (FIFO)); "
                                                    "it was set aside as game.skerrow-game.unreadable-";
        QTest::newRow("the settings") << "settings"
                                      << "The settings could not be read (it is a named pipe (FIFO)): Skerrow starts "
                                         "with its own.";
        // PIPE stands for the full path, which is known only once the temporary folder exists.
        QTest::newRow("the command line") << "start" << "PIPE: is a named pipe (FIFO), not a file of puzzles";
        QTest::newRow("Open") << "open" << "PIPE: is a named pipe (FIFO), not a file of puzzles";
    }
    void ANamedPipeIsRefusedAtOnce()
    {
        QFETCH(QString, where);
        QFETCH(QString, said);
        // Declared before the driver, so the folder is removed only after the window is gone.
        QTemporaryDir dir;
        const QString name = where == "kept" ? "game.skerrow-game" : where == "settings" ? "view.conf" : "pipe.skerrow";
        // The pipe must be there before the driver is built, because the kept game, the settings
        // and the command line's file are read as the window starts.
        const TFifoWatch pipe(QFile::encodeName(dir.filePath(name)).toStdString());
        const QString path = QString::fromStdString(pipe.File());
        said.replace("PIPE", path);
        // The path goes into just one of the three places: kept game, file to start with, or
        // settings. In the "open" row all three stay empty and the pipe comes through the file
        // dialog below.
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, where == "kept" ? path : QString(),
                           where == "start" ? path : QString(), where == "settings" ? path : QString());
        if (where == "open") {
            // The answer has to be ready before the click, since choosing the item brings up the
            // dialog.
            driver.AnswerFileDialog(path);
            QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Open puzzle…"));
        }
        QVERIFY2(driver.StatusText().contains(said), qPrintable(driver.StatusText()));
        if (where == "settings") {  // and it is not written over either
            // Changing a view option makes the program write its settings, which is the moment the
            // pipe could be replaced.
            QVERIFY(driver.ChooseMenuItem(driver.MainMenu("ViewMenu"), "Show line status with marks"));
            QCOMPARE(driver.StatusText(), QString("The settings cannot be kept (view.conf is a named pipe (FIFO)): "
                                                  "Skerrow starts with them as they were."));
            // It exists but is no regular file: the pipe was neither removed nor replaced by new
            // settings.
            QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
        }
        // The refusal must not cost the player the game: the usual first puzzle is up, and the
        // click below still offers its ships.
        QCOMPARE(driver.NameLbl()->text(), QString("Puzzle 202"));
        QVERIFY(driver.ClickSquare(2, 8, "Battleship (Vertical)").contains("Battleship (Vertical)"));
        // Asked last, so that it covers the start, the dialog and the attempt to save.
        QVERIFY(!pipe.OpenedForReading());
    }

    // The settings written in place of a link to them: the new file takes the link's name, and
    // what the link pointed at stays as it was.
    void ASettingsFileThatIsALinkIsReplacedNotWrittenThrough()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("elsewhere.conf"), settings = dir.filePath("view.conf");
        // Grade 3 is Hard, as the shortcut on the Hard item shows below.
        WriteFileBytes(target, "[play]\nlast-grade=3\n");
        QVERIFY(QFile::link(target, settings));
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, settings);
        QCOMPARE(driver.MainAction("NewHardAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));  // read through it
        // Any changed setting would do; it is needed to make the program write the file.
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("ViewMenu"), "Show line status with marks"));
        QCOMPARE(FileBytes(target), QByteArray("[play]\nlast-grade=3\n"));
        QVERIFY(!QFileInfo(settings).isSymLink());
        // The grade read through the link is carried over into the new file and the changed option
        // is added after it, so replacing the link loses no setting.
        QCOMPARE(FileBytes(settings), QByteArray("[play]\nlast-grade=3\n\n[view]\nline-marks=true\n"));
        // A second window must read both values from the file that took the link's place.
        TFormDriver again(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, settings);
        QVERIFY(again.Form().LineMarks());
        QCOMPARE(again.MainAction("NewHardAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    }

    void ThePlayersFoldersFollowTheXdgRules_data()
    {
        // In these three columns an empty value means that the variable is unset for the row.
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QByteArray>("dataHome");
        QTest::addColumn<QByteArray>("configHome");
        QTest::addColumn<QString>("game");      // HOME for the home folder; empty for none
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("why");
        QTest::newRow("the usual places") << QByteArray("HOME") << QByteArray() << QByteArray()
                                          << "HOME/.local/share/Skerrow/game.skerrow-game"
                                          << "HOME/.config/Skerrow/view.conf" << "";
        QTest::newRow("XDG folders") << QByteArray("HOME") << QByteArray("/data") << QByteArray("/config")
                                     << "/data/Skerrow/game.skerrow-game" << "/config/Skerrow/view.conf" << "";
        QTest::newRow("relative XDG folders are ignored")
            << QByteArray("HOME") << QByteArray("data") << QByteArray("./config")
            << "HOME/.local/share/Skerrow/game.skerrow-game" << "HOME/.config/Skerrow/view.conf" << "";
        QTest::newRow("no HOME") << QByteArray() << QByteArray() << QByteArray() << "" << "" << "HOME is not set";
        // The home folder is needed only where an XDG folder is not given, so these two paths work
        // without it and no reason is reported.
        QTest::newRow("no HOME, but XDG folders")
            << QByteArray() << QByteArray("/data") << QByteArray("/config") << "/data/Skerrow/game.skerrow-game"
            << "/config/Skerrow/view.conf" << "";
        // Unlike a relative XDG folder, which is passed over for the usual place, a relative HOME
        // leaves nothing to fall back on.
        QTest::newRow("a relative HOME") << QByteArray("home/me") << QByteArray() << QByteArray() << "" << ""
                                         << "HOME is no absolute path";
        QTest::newRow("a HOME that is not there") << QByteArray("/nonexistent") << QByteArray() << QByteArray() << ""
                                                  << "" << "the home folder /nonexistent is not there";
    }
    void ThePlayersFoldersFollowTheXdgRules()
    {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, dataHome);
        QFETCH(QByteArray, configHome);
        QFETCH(QString, game);
        QFETCH(QString, settings);
        QFETCH(QString, why);
        QTemporaryDir dir;
        // A folder that really exists is needed, because a home that is not there is refused, as
        // the last row shows.
        if (home == "HOME")
            home = QFile::encodeName(dir.path());
        // The object needs a name: an unnamed one would be destroyed at the end of this statement
        // and restore the old values before the paths are asked for. A null pointer unsets the
        // variable.
        const TEnvironment environment({{"HOME", home.isEmpty() ? nullptr : home.constData()},
                                        {"XDG_DATA_HOME", dataHome.isEmpty() ? nullptr : dataHome.constData()},
                                        {"XDG_CONFIG_HOME", configHome.isEmpty() ? nullptr : configHome.constData()}});
        // The copy is there because replace changes the string it is called on. Paths without HOME
        // in them, and empty ones, come through unchanged.
        const QString kept = QString(game).replace("HOME", dir.path());
        QCOMPARE(TGameStore::DefaultPath(), kept);
        QCOMPARE(TSettings::DefaultPath(), QString(settings).replace("HOME", dir.path()));
        // The reason is empty whenever a folder was found.
        QCOMPARE(DataFolder().Why, why);
        // The records lie beside the kept game, and without it there are none.
        QCOMPARE(RecordsFolder(), kept.isEmpty() ? QString() : QFileInfo(kept).path());
    }

    // Without a home the game is played and not kept, and the status line says so all along.
    void WithoutAHomeNothingIsKeptAndTheStatusLineSaysSo()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        driver.Main()->KeepNothing("no home folder (HOME is not set)");
        auto* note = driver.Main()->findChild<QLabel*>("KeepNote");
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QString("Not kept: no home folder (HOME is not set)"));
        driver.ClickSquare(2, 8, "Battleship (Vertical)");
        // A passing message hides the ordinary widgets of a QStatusBar but not its permanent ones,
        // so the note has to be a permanent widget to stay in view.
        driver.Main()->statusBar()->showMessage("other news");
        QVERIFY(note->isVisible());
    }

    // A name, a file name or a message with markup in it shows the markup as text.
    void TextFromFilesIsShownAsItIs_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("the puzzle's name") << "name";
        QTest::newRow("the status line") << "status";
        QTest::newRow("a message box") << "box";
        QTest::newRow("the note of a game not kept") << "note";
    }
    void TextFromFilesIsShownAsItIs()
    {
        QFETCH(QString, where);
        QTemporaryDir dir;
        const QString file = dir.filePath("rich.skerrow");
        // The markup goes into the puzzle's name, in front of an otherwise ordinary puzzle, so the
        // file opens and the name reaches the form.
        WriteFileBytes(file, "name: " + RichName.toUtf8() + "\n" + Puzzle202);
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, file);
        QWidget* shown = nullptr;
        QString text;
        if (where == "name") {
            shown = driver.NameLbl();
            text = driver.NameLbl()->text();
        } else if (where == "status") {
            // The text stays empty in this case, so only the picture of the status bar is judged
            // at the end.
            driver.Main()->statusBar()->showMessage("Cannot open the puzzle: " + RichName);
            shown = driver.Main()->statusBar();
        } else if (where == "note") {
            driver.Main()->KeepNothing(RichName);
            auto* note = driver.Main()->findChild<QLabel*>("KeepNote");
            shown = note;
            text = note->text();
        } else {
            // Both start with the failing value, so a box that was never examined cannot pass.
            bool seen = false, red = true;
            // Must be set up before ShowMessage: the timer fires in the event loop that runs while
            // the box is up, and only then can the box be pictured.
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                // Without a box, seen stays false and the check after ShowMessage fails.
                if (!box)
                    return;
                seen = true;
                red = ShowsRed(box);
                text = box->text();
            });
            ShowMessage(driver.Main(), "Run-time error: " + RichName);
            QVERIFY(seen);
            QVERIFY(!red);
            // The whole text must come through unchanged, not only without red ink.
            QCOMPARE(text, "Run-time error: " + RichName);
            return;
        }
        QVERIFY(!ShowsRed(shown));
        // A picture without red would also result if the markup had been stripped, so the label's
        // text must still contain the tags.
        if (!text.isEmpty())
            QVERIFY2(text.contains(RichName), qPrintable(text));
    }
};

SKERROW_TEST_MAIN(OddFilesTest)
#include "OddFilesTest.moc"
