// New puzzles by grade through the real menu: made away from the window's thread, unique and of
// the grade asked for, a step of the history, and never swapped in under an open ship menu.
#include "FormDriver.h"
#include "TestMain.h"

#include "engine/Logic.h"
#include "engine/Lookup.h"
#include "engine/Solver.h"
#include "ui/Controls.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

using namespace skerrow;
using namespace skerrow::test;

namespace {

// Waits until the window has made its puzzle and played it.
bool WaitForTheNewPuzzle(TFormDriver& Driver)
{
    return QTest::qWaitFor([&] { return !Driver.Main()->MakingPuzzle(); });
}

} // namespace

Q_DECLARE_METATYPE(TGrade)

class NewPuzzleTest : public QObject {
    Q_OBJECT
private slots:
    void EachGradeFromTheMenu_data()
    {
        QTest::addColumn<TGrade>("grade");
        for (TGrade grade : {TGrade::Easy, TGrade::Medium, TGrade::Hard, TGrade::Expert})
            QTest::newRow(GradeName(grade)) << grade;
    }
    void EachGradeFromTheMenu()
    {
        QFETCH(TGrade, grade);
        const QString name = QString::fromLatin1(GradeName(grade));
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        driver.ClickSquare(2, 8, "Battleship (Vertical)");
        const TPuzzleState played = driver.Puzzle().State();

        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "New " + name + " puzzle"));
        QVERIFY(WaitForTheNewPuzzle(driver));
        const QString label = driver.NameLbl()->text();
        QVERIFY2(label.startsWith(name + " #"), qPrintable(label));
        QCOMPARE(driver.StatusText(), label + ": " + name);
        QCOMPARE(driver.CasesGrp()->ItemIndex(), -1);
        const TPuzzleDef& made = *driver.Puzzle().Definition();
        QCOMPARE(Solve(made).Count, 1);
        QCOMPARE(QuickGrade(made), grade);
        // The name brings the same puzzle back.
        QVERIFY(*PuzzleFromText(label.toStdString()) == made);

        driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QVERIFY(driver.Puzzle().State() == played);
    }

    // Also in the next run of the program.
    void CtrlNRepeatsTheLastGrade()
    {
        QTemporaryDir dir;
        const QString settings = dir.filePath("view.conf");
        {
            TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, settings);
            QCOMPARE(driver.MainAction("NewEasyAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
            QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "New Medium puzzle"));
            QVERIFY(WaitForTheNewPuzzle(driver));
            driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_N));
            QVERIFY(WaitForTheNewPuzzle(driver));
            QVERIFY2(driver.NameLbl()->text().startsWith("Medium #"), qPrintable(driver.NameLbl()->text()));
            QCOMPARE(driver.MainAction("NewMediumAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
            QCOMPARE(driver.MainAction("NewEasyAction")->shortcut(), QKeySequence());
        }
        TFormDriver again(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, settings);
        QCOMPARE(again.MainAction("NewMediumAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(again.MainAction("NewEasyAction")->shortcut(), QKeySequence());
    }

    void ASecondRequestWhileOneRunsIsIgnored()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        const std::size_t steps = driver.Form().Game().UndoCount();
        driver.Main()->NewPuzzle(TGrade::Easy, 7);
        driver.Main()->NewPuzzle(TGrade::Hard, 8);
        QCOMPARE(driver.StatusText(), QString("A new puzzle is on its way already."));
        QVERIFY(WaitForTheNewPuzzle(driver));
        QCOMPARE(driver.NameLbl()->text(), QString("Easy #7"));
        QCOMPARE(driver.Form().Game().UndoCount(), steps + 1);
    }

    // A puzzle made while the ship menu is open waits for the menu: the ship chosen there goes on
    // the puzzle it was offered on.
    void ThePuzzleWaitsForAnOpenShipMenu()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        driver.Main()->NewPuzzle(TGrade::Easy, 11);
        bool stillTheOldPuzzle = false;
        driver.InsideMenu = [&] {
            // The puzzle is made while the menu is open, and what its arrival set going has run.
            QVERIFY(WaitForTheNewPuzzle(driver));
            QCoreApplication::processEvents();
            stillTheOldPuzzle = driver.NameLbl()->text() == "Puzzle 202";
        };
        QVERIFY(driver.ClickSquare(2, 8, "Battleship (Vertical)").contains("Battleship (Vertical)"));
        QVERIFY(stillTheOldPuzzle);
        QVERIFY(driver.Messages.isEmpty());
        QTRY_COMPARE(driver.NameLbl()->text(), QString("Easy #11"));
        driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(driver.Puzzle().Cell(2, 8), std::string("1VF"));
    }

    void RestartAndShowMeOnAGeneratedPuzzle()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        driver.Main()->NewPuzzle(TGrade::Medium, 48213);
        QVERIFY(WaitForTheNewPuzzle(driver));
        QCOMPARE(driver.NameLbl()->text(), QString("Medium #48213"));
        const TPuzzleState fresh = driver.Puzzle().State();
        const TMove first = driver.Form().Game().SolutionMoves().front();
        QVERIFY(driver.Place(first));
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Restart puzzle"));
        QVERIFY(driver.Puzzle().State() == fresh);

        bool solvedDuringPause = false;
        driver.DuringPause = [&] { solvedDuringPause = driver.Puzzle().IsSolved(); };
        driver.ClickWidget(driver.ShowMeBtn());
        QVERIFY(solvedDuringPause);
        QVERIFY(driver.Messages.isEmpty());
        QCOMPARE(driver.NameLbl()->text(), QString("Medium #48213"));
        QCOMPARE(driver.Puzzle().State().ShowMeCount, 1);
    }
};

SKERROW_TEST_MAIN(NewPuzzleTest)
#include "NewPuzzleTest.moc"
