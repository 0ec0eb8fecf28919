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
    for (int k = 0; k < 400 && Driver.Main()->MakingPuzzle(); ++k)
        QTest::qWait(5);
    QCoreApplication::processEvents();
    return !Driver.Main()->MakingPuzzle();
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

        QVERIFY(driver.ChooseMenuItem(driver.Main()->GameMenu, "New " + name + " puzzle"));
        QVERIFY(WaitForTheNewPuzzle(driver));
        const QString label = driver.Form().NameLbl->text();
        QVERIFY2(label.startsWith(name + " #"), qPrintable(label));
        QCOMPARE(driver.StatusText(), label + ": " + name);
        QCOMPARE(driver.Form().CasesGrp->ItemIndex(), -1);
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
            QCOMPARE(driver.Main()->NewActions[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
            QVERIFY(driver.ChooseMenuItem(driver.Main()->GameMenu, "New Medium puzzle"));
            QVERIFY(WaitForTheNewPuzzle(driver));
            driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_N));
            QVERIFY(WaitForTheNewPuzzle(driver));
            QVERIFY2(driver.Form().NameLbl->text().startsWith("Medium #"), qPrintable(driver.Form().NameLbl->text()));
            QCOMPARE(driver.Main()->NewActions[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
            QCOMPARE(driver.Main()->NewActions[0]->shortcut(), QKeySequence());
        }
        TFormDriver again(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, settings);
        QCOMPARE(again.Main()->NewActions[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(again.Main()->NewActions[0]->shortcut(), QKeySequence());
    }

    void ASecondRequestWhileOneRunsIsIgnored()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        const std::size_t steps = driver.Form().Game().UndoCount();
        driver.Main()->NewPuzzle(TGrade::Easy, 7);
        driver.Main()->NewPuzzle(TGrade::Hard, 8);
        QCOMPARE(driver.StatusText(), QString("A new puzzle is on its way already."));
        QVERIFY(WaitForTheNewPuzzle(driver));
        QCOMPARE(driver.Form().NameLbl->text(), QString("Easy #7"));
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
            for (int k = 0; k < 400 && driver.Main()->MakingPuzzle(); ++k)
                QTest::qWait(5);
            QTest::qWait(20);
            stillTheOldPuzzle = driver.Form().NameLbl->text() == "Puzzle 202";
        };
        QVERIFY(driver.ClickSquare(2, 8, "Battleship (Vertical)").contains("Battleship (Vertical)"));
        QVERIFY(stillTheOldPuzzle);
        QVERIFY(driver.Messages.isEmpty());
        QTRY_COMPARE(driver.Form().NameLbl->text(), QString("Easy #11"));
        driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(driver.Puzzle().Cell(2, 8), std::string("1VF"));
    }

    void RestartAndShowMeOnAGeneratedPuzzle()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        driver.Main()->NewPuzzle(TGrade::Medium, 48213);
        QVERIFY(WaitForTheNewPuzzle(driver));
        QCOMPARE(driver.Form().NameLbl->text(), QString("Medium #48213"));
        const TPuzzleState fresh = driver.Puzzle().State();
        const TMove first = driver.Form().Game().SolutionMoves().front();
        QVERIFY(driver.Form().Game().Fits(first));
        driver.Form().Game().Apply(first);
        QVERIFY(driver.ChooseMenuItem(driver.Main()->GameMenu, "Restart puzzle"));
        QVERIFY(driver.Puzzle().State() == fresh);

        bool solvedDuringPause = false;
        driver.DuringPause = [&] { solvedDuringPause = driver.Puzzle().IsSolved(); };
        driver.ClickWidget(driver.Form().ShowMeBtn);
        QVERIFY(solvedDuringPause);
        QVERIFY(driver.Messages.isEmpty());
        QCOMPARE(driver.Form().NameLbl->text(), QString("Medium #48213"));
        QCOMPARE(driver.Puzzle().State().ShowMeCount, 1);
    }
};

SKERROW_TEST_MAIN(NewPuzzleTest)
#include "NewPuzzleTest.moc"
