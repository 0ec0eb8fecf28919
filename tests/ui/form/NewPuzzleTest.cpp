// New puzzles by grade through the real menu: made away from the window's thread, unique and of
// the grade asked for, a step of the history, and never swapped in under an open ship menu; and
// of any size and fleet through Game ▸ New puzzle…, whose choices are kept.
#include "FormDriver.h"
#include "TestMain.h"

#include "engine/Generator.h"
#include "engine/Logic.h"
#include "engine/Lookup.h"
#include "engine/Solver.h"
#include "ui/Controls.h"
#include "ui/NewPuzzleDialog.h"
#include "ui/draw/StringGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>

using namespace skerrow;
using namespace skerrow::test;

namespace {

// Waits until the window has made its puzzle and played it.
bool WaitForTheNewPuzzle(TFormDriver& Driver)
{
    return QTest::qWaitFor([&] { return !Driver.Main()->MakingPuzzle(); });
}

// Opens Game ▸ New puzzle… with a real click and runs Fill in the dialog once it is up; Fill
// answers it with real clicks and keys. False when the dialog did not open.
bool InNewPuzzleDialog(TFormDriver& Driver, const std::function<void(TNewPuzzleDialog&)>& Fill)
{
    bool opened = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<TNewPuzzleDialog*>(QApplication::activeModalWidget());
        if (!dialog || opened)
            return;
        opened = true;
        Fill(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    watch.start();
    Driver.ChooseMenuItem(Driver.MainMenu("GameMenu"), "New puzzle…");
    return opened;
}

// Types Value into a spin box of the dialog, as a player would.
void Type(TNewPuzzleDialog& Dialog, const char* Box, int Value)
{
    auto* box = Dialog.findChild<QSpinBox*>(Box);
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString::number(Value));
    QTest::keyClick(box, Qt::Key_Tab);
}

void Click(QWidget* Widget) { QTest::mouseClick(Widget, Qt::LeftButton, {}, Widget->rect().center()); }

// A radio button answers a click on its round indicator.
void Choose(TNewPuzzleDialog& Dialog, const char* Button)
{
    auto* button = Dialog.findChild<QRadioButton*>(Button);
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect indicator = button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, {}, indicator.center());
}

void ClickOk(TNewPuzzleDialog& Dialog)
{
    Click(Dialog.findChild<QDialogButtonBox*>("Buttons")->button(QDialogButtonBox::Ok));
}

std::vector<int> Counts(const TNewPuzzleDialog& Dialog)
{
    std::vector<int> counts;
    for (int k = 1; k <= 5; ++k)
        counts.push_back(Dialog.findChild<QSpinBox*>(QStringLiteral("ShipsOf%1Box").arg(k))->value());
    return counts;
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

    // The dialog's board, fleet and grade reach the generator; the grade items then make puzzles
    // of the board's size with its usual fleet; and the dialog opens with the last choices.
    void TheDialogsChoicesReachTheGeneratorAndAreKept()
    {
        QTemporaryDir dir;
        const QString settings = dir.filePath("view.conf");
        {
            TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, settings);
            QVERIFY(InNewPuzzleDialog(driver, [](TNewPuzzleDialog& Dialog) {
                Type(Dialog, "WidthBox", 12);
                Type(Dialog, "HeightBox", 9);
                Choose(Dialog, "OwnFleetButton");
                for (const auto& [box, count] : {std::pair{"ShipsOf1Box", 3}, {"ShipsOf2Box", 2}, {"ShipsOf3Box", 1},
                                                  {"ShipsOf4Box", 1}, {"ShipsOf5Box", 0}})
                    Type(Dialog, box, count);
                auto* grade = Dialog.findChild<QComboBox*>("GradeBox");
                grade->setFocus();
                QTest::keyClick(grade, Qt::Key_H);
                ClickOk(Dialog);
            }));
            QVERIFY(WaitForTheNewPuzzle(driver));
            const TPuzzleDef& made = *driver.Puzzle().Definition();
            QCOMPARE(made.Width(), 12);
            QCOMPARE(made.Height(), 9);
            QCOMPARE(made.Fleet(), (std::vector<int>{4, 3, 2, 2, 1, 1, 1}));
            QCOMPARE(QuickGrade(made), TGrade::Hard);
            QVERIFY2(driver.NameLbl()->text().startsWith("Hard 12x9 #"), qPrintable(driver.NameLbl()->text()));
            QCOMPARE(driver.BoardGrid()->ColCount(), 13);
            QCOMPARE(driver.ShipGrid()->RowCount(), 4);

            // The grade items now make a 12 x 9 puzzle with the size's usual fleet.
            QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "New Easy puzzle"));
            QVERIFY(WaitForTheNewPuzzle(driver));
            QVERIFY2(driver.NameLbl()->text().startsWith("Easy 12x9 #"), qPrintable(driver.NameLbl()->text()));
            QCOMPARE(driver.Puzzle().Definition()->Fleet(), DefaultFleet(12, 9));
            QCOMPARE(QuickGrade(*driver.Puzzle().Definition()), TGrade::Easy);
        }
        TFormDriver again(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, settings);
        QVERIFY(InNewPuzzleDialog(again, [](TNewPuzzleDialog& Dialog) {
            const TNewPuzzleChoice choice = Dialog.Choice();
            QCOMPARE(choice.Width, 12);
            QCOMPARE(choice.Height, 9);
            QVERIFY(choice.OwnFleet);
            QCOMPARE(Counts(Dialog), (std::vector<int>{3, 2, 1, 1, 0}));
            QCOMPARE(Dialog.Grade(), TGrade::Easy);  // the grade asked for last, by the menu
        }));
        QVERIFY(!again.Main()->MakingPuzzle());
        QCOMPARE(again.NameLbl()->text(), QString("Puzzle 202"));  // the dialog was closed unanswered
    }

    // The usual fleet follows the size as it is typed, and cannot be changed; the player's own
    // counts come back when chosen again.
    void TheUsualFleetFollowsTheSize()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        QVERIFY(InNewPuzzleDialog(driver, [](TNewPuzzleDialog& Dialog) {
            QVERIFY(Dialog.findChild<QRadioButton*>("UsualFleetButton")->isChecked());
            QCOMPARE(Counts(Dialog), (std::vector<int>{4, 3, 2, 1, 0}));
            QVERIFY(!Dialog.findChild<QSpinBox*>("ShipsOf1Box")->isEnabled());
            Type(Dialog, "WidthBox", 14);
            Type(Dialog, "HeightBox", 14);
            QCOMPARE(Counts(Dialog), (std::vector<int>{6, 5, 4, 3, 2}));
            Type(Dialog, "HeightBox", 6);  // 84 squares: the 9 x 9 board's fleet
            QCOMPARE(Counts(Dialog), (std::vector<int>{3, 2, 1, 1, 1}));
            QCOMPARE(Dialog.Plan().Fleet, DefaultFleet(14, 6));
            Choose(Dialog, "OwnFleetButton");
            QVERIFY(Dialog.findChild<QSpinBox*>("ShipsOf1Box")->isEnabled());
            QCOMPARE(Counts(Dialog), (std::vector<int>{4, 3, 2, 1, 0}));  // the own fleet kept, the standard one at first
        }));
    }

    // A fleet that cannot lie on the board is refused in the dialog, which stays open; nothing is made.
    void AFleetThatCannotLieOnTheBoardIsRefusedInTheDialog()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        QString problem;
        bool stayedOpen = false;
        QVERIFY(InNewPuzzleDialog(driver, [&](TNewPuzzleDialog& Dialog) {
            Type(Dialog, "WidthBox", 6);
            Type(Dialog, "HeightBox", 6);
            Choose(Dialog, "OwnFleetButton");
            for (const char* box : {"ShipsOf1Box", "ShipsOf2Box", "ShipsOf3Box", "ShipsOf4Box"})
                Type(Dialog, box, 0);
            Type(Dialog, "ShipsOf5Box", 4);
            ClickOk(Dialog);
            QCoreApplication::processEvents();
            stayedOpen = Dialog.isVisible();
            problem = Dialog.findChild<QLabel*>("Problem")->isVisible() ? Dialog.findChild<QLabel*>("Problem")->text() : QString();
            Type(Dialog, "ShipsOf5Box", 0);  // no ships at all
            ClickOk(Dialog);
            QVERIFY(Dialog.isVisible());
            QCOMPARE(Dialog.findChild<QLabel*>("Problem")->text(), QString("No puzzle: the fleet has no ships."));
            // Once the reason goes, the dialog is as small again as it was without it.
            Type(Dialog, "ShipsOf1Box", 1);
            QVERIFY(!Dialog.findChild<QLabel*>("Problem")->isVisible());
            QTRY_COMPARE(Dialog.height(), Dialog.sizeHint().height());
        }));
        QVERIFY(stayedOpen);
        // The board's size is kept on one line, however the reason wraps.
        QVERIFY2(problem.contains(QStringLiteral("cannot fit on a 6\u00a0x\u00a06 board")), qPrintable(problem));
        QVERIFY(!driver.Main()->MakingPuzzle());
        QCOMPARE(driver.NameLbl()->text(), QString("Puzzle 202"));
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
