// The hint pane and the keys around it, in the main window: every technique's hint whole on a
// narrow window, a hint written down as one undo step, a hint dropped by a move against it, the
// pane and the given parts' marks as options kept between runs, and the focus on the board at
// start, so that H and Ctrl+Z work at once on a restored game.
#include "FormDriver.h"
#include "Support.h"
#include "TestMain.h"

#include "engine/Generator.h"
#include "engine/TextFormat.h"
#include "game/HintTrail.h"
#include "ui/draw/Theme.h"
#include "ui/hints/HintPane.h"

#include <QAccessible>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace skerrow;
using namespace skerrow::test;

namespace {

const QKeySequence Hint(Qt::Key_H);
const QKeySequence ApplyHint(Qt::SHIFT | Qt::Key_H);
const QKeySequence Undo(Qt::CTRL | Qt::Key_Z);

QString Write(const QTemporaryDir& Dir, const std::string& Text)
{
    const QString path = Dir.filePath("fixture.skerrow");
    QFile file(path);
    const QByteArray bytes = QByteArray::fromStdString(Text);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The first generated puzzle, of the grades that use the technique's tier, whose hints from the
// start reach the technique; null when none of the seeds tried does.
TPuzzleDefPtr PuzzleReaching(const QString& Technique)
{
    for (const TGrade grade : {TGrade::Easy, TGrade::Medium, TGrade::Hard, TGrade::Expert})
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            const TPuzzleDefPtr def = Generate(grade, seed);
            TGame game;
            game.Load(def);
            THintTrail trail;
            for (TAsked asked = trail.Ask(game.Puzzle()); asked.Hint; asked = trail.Ask(game.Puzzle()))
                if (asked.Rung == THintRung::Reasoning && asked.Hint->Hint.Step.Technique == Technique.toStdString())
                    return def;
        }
    return nullptr;
}

THintPane* PaneOf(TFormDriver& Driver) { return Driver.Main()->findChild<THintPane*>(QStringLiteral("HintPane")); }

template <class T> T* InPane(TFormDriver& Driver, const char* Name)
{
    return PaneOf(Driver)->findChild<T*>(QString::fromLatin1(Name));
}

// Whether the label shows all its lines, none cut off by its own height or by the pane.
bool ShownWhole(QLabel* Label)
{
    return Label->isVisible() && Label->height() >= Label->heightForWidth(Label->width()) &&
           Label->visibleRegion().boundingRect().size() == Label->size();
}

int NotesOnBoard(TFormDriver& Driver)
{
    int notes = 0;
    for (int c = 1; c <= Driver.Puzzle().Width(); ++c)
        for (int r = 1; r <= Driver.Puzzle().Height(); ++r)
            notes += Driver.Form().Game().Note(c, r) != TPencil::None;
    return notes;
}

} // namespace

class HintPaneTest : public QObject {
    Q_OBJECT
private slots:
    // On the narrowest window, each technique's reasoning is in the pane whole and wrapped, and
    // the status line either shows it whole or carries all of it in its tooltip.
    void EveryTechniqueIsReadWhole_data()
    {
        QTest::addColumn<QString>("technique");
        for (const char* name : {"Line complete", "Line needs all", "Diagonals", "Given shapes", "Middle's direction",
                                 "Longer than any ship", "Ship cannot grow", "Ship must grow",
                                 "One-square ships all found", "No ship fits", "Only place for a ship",
                                 "Ships through a part", "Every place of a ship", "Line combinations",
                                 "One assumption"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void EveryTechniqueIsReadWhole()
    {
        QFETCH(QString, technique);
        const TPuzzleDefPtr def = PuzzleReaching(technique);
        QVERIFY2(def, "no generated puzzle reaches the technique");
        QTemporaryDir dir;
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, Write(dir, WritePuzzle(*def)),
                           dir.filePath("view.conf"));
        driver.PressKeys(Hint);
        QVERIFY(PaneOf(driver)->isVisible());  // the first hint shows the pane
        driver.TopLevel().resize(1, driver.TopLevel().height());  // as narrow as it goes
        const QString prefix = technique + QStringLiteral(": ");
        for (int press = 0; press < 600 && !driver.StatusText().startsWith(prefix); ++press)
            driver.PressKeys(Hint);
        const QString text = driver.StatusText();
        QVERIFY2(text.startsWith(prefix), qPrintable(text));

        QLabel* words = InPane<QLabel>(driver, "HintText");
        QTRY_VERIFY(ShownWhole(words));
        QVERIFY2(words->text().contains(text), qPrintable(words->text()));
        QVERIFY(words->wordWrap());
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(words);  // as a screen reader reads it
        QVERIFY(read);
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Hint in full"));
        QVERIFY2(read->text(QAccessible::Description).contains(text), qPrintable(read->text(QAccessible::Description)));
        QStatusBar* bar = driver.Main()->statusBar();
        int room = bar->width();
        for (const QWidget* kept : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (kept->isVisible() && kept->x() > 0)
                room = std::min(room, kept->x());
        QVERIFY2(bar->toolTip() == text || bar->fontMetrics().horizontalAdvance(text) + 8 <= room,
                 qPrintable(bar->toolTip()));
        if (technique == QStringLiteral("One assumption")) {
            // The chain's key steps are listed under the hint.
            QTreeWidgetItem* item = InPane<QTreeWidget>(driver, "HintList")->currentItem();
            QVERIFY(item);
            QVERIFY(item->childCount() >= 1);
            QVERIFY(item->isExpanded());
        }
    }

    // Shift+H, and the pane's button, write what the hint decided as pencil notes in one step,
    // which one Ctrl+Z takes back whole.
    void ApplyingAHintIsOneUndoStep_data()
    {
        QTest::addColumn<bool>("button");
        QTest::newRow("Shift+H") << false;
        QTest::newRow("the pane's button") << true;
    }
    void ApplyingAHintIsOneUndoStep()
    {
        QFETCH(bool, button);
        QTemporaryDir dir;
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, Write(dir, RowCompletedText),
                           dir.filePath("view.conf"));
        driver.PressKeys(Hint);
        driver.PressKeys(Hint);
        const std::size_t steps = driver.Form().Game().UndoCount();
        QVERIFY(InPane<QPushButton>(driver, "ApplyHintButton")->isEnabled());
        if (button)
            driver.ClickWidget(InPane<QPushButton>(driver, "ApplyHintButton"));
        else
            driver.PressKeys(ApplyHint);
        // The south end at (6,3) goes on north: a ship part noted at (6,2).
        QCOMPARE(driver.Form().Game().Note(6, 2), TPencil::Ship);
        const int noted = NotesOnBoard(driver);
        QVERIFY(noted >= 1);
        QCOMPARE(driver.Form().Game().UndoCount(), steps + 1);
        QTRY_VERIFY(!InPane<QPushButton>(driver, "ApplyHintButton")->isEnabled());  // nothing left to note
        driver.BoardGrid()->setFocus();
        driver.PressKeys(Undo);
        QCOMPARE(NotesOnBoard(driver), 0);
        QCOMPARE(driver.Form().Hints().Hints().size(), std::size_t(1));  // the hint stays
    }

    // A ship placed where the first hint decided water drops it, and the second hint built on it,
    // and the pane and the status line say so; choosing a hint in the list shows its marks again.
    void AMoveAgainstAHintDropsItAndSaysSo()
    {
        QTemporaryDir dir;
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, Write(dir, RowCompletedText),
                           dir.filePath("view.conf"));
        for (int press = 0; press < 6; ++press)
            driver.PressKeys(Hint);
        QCOMPARE(driver.Form().Hints().Hints().size(), std::size_t(2));
        auto* list = InPane<QTreeWidget>(driver, "HintList");
        QCOMPARE(list->topLevelItemCount(), 2);
        list->setCurrentItem(list->topLevelItem(0));
        QCOMPARE(driver.Form().ShownHint(), 1);
        QCOMPARE(driver.BoardPixel(6, 2, 0, 15), ThemeColors(TTheme::Light).DecidedShip);  // hint 1's frame

        // A note of a ship part where hint 2 decided water drops hint 2 alone.
        driver.RightClickSquare(1, 2);
        driver.RightClickSquare(1, 2);
        QCOMPARE(driver.Form().Game().Note(1, 2), TPencil::Ship);
        QLabel* news = InPane<QLabel>(driver, "HintNews");
        QTRY_VERIFY(news->isVisible());
        QCOMPARE(news->text(), QStringLiteral("Hint 2 (Line complete) is dropped: a ship part is noted at (1,2), "
                                              "where it decided water."));
        QCOMPARE(driver.StatusText(), news->text());
        QCOMPARE(list->topLevelItemCount(), 1);
        QCOMPARE(driver.Form().Hints().Hints().front().Number, 1);

        // A ship in row 2 fills it, crossing out (6,2), where hint 1 decided a ship part.
        driver.ClickSquare(3, 2, "Destroyer");
        QVERIFY(IsPart(driver.Puzzle().Cell(3, 2)));
        QVERIFY2(news->text().startsWith(QStringLiteral("Hint 1 (Given shapes) is dropped: ")), qPrintable(news->text()));
        QCOMPARE(driver.StatusText(), news->text());
        QCOMPARE(list->topLevelItemCount(), 0);
    }

    // The pane is hidden until the first hint, and the window without it is as wide as ever;
    // View ▸ Show hints hides it, giving the width back, and the next run remembers. View ▸ Mark
    // given parts is off at first and pins the given parts when chosen.
    void ThePaneAndTheGivenMarksAreOptionsKept()
    {
        QTemporaryDir dir;
        const QString settings = dir.filePath("view.conf");
        const QImage usual(QStringLiteral(SKERROW_SOURCE_DIR "/docs/screenshot.png"));
        {
            TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, settings);
            QVERIFY(!PaneOf(driver)->isVisible());
            QCOMPARE(driver.TopLevel().size(), usual.size());
            QVERIFY(!driver.MainAction("ShowHintsAction")->isChecked());
            driver.PressKeys(Hint);
            QVERIFY(PaneOf(driver)->isVisible());
            QVERIFY(driver.MainAction("ShowHintsAction")->isChecked());
            QVERIFY(driver.TopLevel().width() > usual.width());
            QVERIFY(driver.ChooseMenuItem(driver.MainMenu("ViewMenu"), "Show hints"));
            QVERIFY(!PaneOf(driver)->isVisible());
            QCOMPARE(driver.TopLevel().width(), usual.width());
            QCOMPARE(QSettings(settings, QSettings::IniFormat).value("view/hint-pane").toBool(), false);
        }
        TFormDriver again(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, settings);
        again.PressKeys(Hint);
        QVERIFY(!PaneOf(again)->isVisible());  // chosen off, a hint does not bring it back

        // Case 1 gives a middle part at (9,6).
        const QColor pin = ThemeColors(TTheme::Light).GivenMark;
        QVERIFY(!again.MainAction("GivenMarksAction")->isChecked());
        QVERIFY(again.BoardPixel(9, 6, 15, 15) != pin);
        QVERIFY(again.ChooseMenuItem(again.MainMenu("ViewMenu"), "Mark given parts"));
        QCOMPARE(again.BoardPixel(9, 6, 15, 15), pin);
        QCOMPARE(QSettings(settings, QSettings::IniFormat).value("view/given-marks").toBool(), true);
    }

    // The window keeps room for the pane beside the form when the form grows: zoomed in, and on
    // a larger board.
    void ThePaneStaysBesideTheFormAsItGrows()
    {
        QTemporaryDir dir;
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, dir.filePath("view.conf"));
        driver.PressKeys(Hint);
        QVERIFY(PaneOf(driver)->isVisible());
        auto bothWhole = [&] {
            const QRect form = driver.Form().geometry(), pane = PaneOf(driver)->geometry();
            return form.size() == driver.Form().minimumSize() && !form.intersects(pane) &&
                   pane.right() < driver.TopLevel().width() && pane.width() == THintPane::Width;
        };
        QVERIFY(bothWhole());
        driver.MainAction("ZoomInAction")->trigger();
        QTRY_VERIFY(bothWhole());
        driver.MainAction("ZoomOutAction")->trigger();
        driver.MainAction("ZoomOutAction")->trigger();
        QTRY_VERIFY(bothWhole());
    }

    // After a restart the board has the focus: H gives a hint at once, Ctrl+Z takes back the
    // game's last step, and the arrows move the cursor. In the instructions box Ctrl+Z undoes
    // typing while there is typing to undo, then the game's step.
    void HAndCtrlZWorkAtOnceOnARestoredGame()
    {
        QTemporaryDir dir;
        const QString kept = dir.filePath("game.skerrow-game");
        {
            TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, kept);
            driver.ClickSquare(2, 8, "Battleship (Vertical)");
            driver.RightClickSquare(10, 1);
            QVERIFY(driver.WaitUntilKept());
        }
        TFormDriver again(SampleCases(), TFormDriver::TShell::MainWindow, kept);
        QVERIFY(IsPart(again.Puzzle().Cell(2, 8)));
        QCOMPARE(again.Form().Game().Note(10, 1), TPencil::Water);
        const QString memo = again.Memo1()->toPlainText();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(again.BoardGrid()));
        again.PressKeys(Hint);
        QVERIFY2(again.StatusText().startsWith(QStringLiteral("Look at ")) || again.StatusText().startsWith("The "),
                 qPrintable(again.StatusText()));
        QCOMPARE(again.Form().Game().HintsGiven(), 1);
        QCOMPARE(again.Memo1()->toPlainText(), memo);
        again.PressKeys(Undo);
        QCOMPARE(again.Form().Game().Note(10, 1), TPencil::None);
        again.PressKeys(QKeySequence(Qt::Key_Right));
        QCOMPARE(again.Form().Cursor(), (TGridCell{2, 1}));

        again.ClickWidget(again.Memo1()->viewport(), QPoint(5, 5));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(again.Memo1()));
        again.PressKeys(QKeySequence(Qt::Key_X));
        QVERIFY(again.Memo1()->toPlainText() != memo);
        again.PressKeys(Undo);
        QCOMPARE(again.Memo1()->toPlainText(), memo);
        QVERIFY(IsPart(again.Puzzle().Cell(2, 8)));
        again.PressKeys(Undo);
        QCOMPARE(again.Puzzle().Cell(2, 8), std::string());
    }
};

SKERROW_TEST_MAIN(HintPaneTest)
#include "HintPaneTest.moc"
