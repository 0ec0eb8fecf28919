// Undo and redo through the window, with the real shortcuts: moves, "Show me", "Reload" and a
// case chosen with the arrow keys are each one step, and the screen follows every change.
#include "FormDriver.h"
#include "TestMain.h"

#include "ui/Controls.h"
#include "ui/draw/StringGrid.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace skerrow;
using namespace skerrow::test;

namespace {

const QKeySequence Undo(Qt::CTRL | Qt::Key_Z);
const QKeySequence RedoShiftZ(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
const QKeySequence RedoY(Qt::CTRL | Qt::Key_Y);

} // namespace

#define QVERIFY_SCREEN(driver)                                                                    \
    do {                                                                                          \
        const QString stale = (driver).ScreenDiffersFromState();                                  \
        QVERIFY2(stale.isEmpty(), qPrintable(stale));                                             \
    } while (false)

class HistoryTest : public QObject {
    Q_OBJECT
private slots:
    void PlaceRemoveUndoRedo()
    {
        TFormDriver driver;
        driver.BoardGrid()->setFocus();
        const TPuzzleState start = driver.Puzzle().State();
        driver.ClickSquare(2, 8, "Battleship (Vertical)");
        const TPuzzleState placed = driver.Puzzle().State();
        QVERIFY(placed != start);
        driver.DoubleClickSquare(2, 9);
        QVERIFY(driver.Puzzle().State() == start);

        driver.PressKeys(Undo);
        QVERIFY(driver.Puzzle().State() == placed);
        QVERIFY_SCREEN(driver);
        driver.PressKeys(Undo);
        QVERIFY(driver.Puzzle().State() == start);
        QVERIFY_SCREEN(driver);
        driver.PressKeys(Undo);  // nothing left to undo
        QVERIFY(driver.Puzzle().State() == start);

        driver.PressKeys(RedoShiftZ);
        QVERIFY(driver.Puzzle().State() == placed);
        QVERIFY_SCREEN(driver);
        driver.PressKeys(RedoY);
        QVERIFY(driver.Puzzle().State() == start);
        QVERIFY_SCREEN(driver);
        driver.PressKeys(RedoY);  // nothing left to redo
        QVERIFY(driver.Puzzle().State() == start);
        QVERIFY(driver.Messages.isEmpty());
    }

    void ShowMeThenUndoBringsTheShipsBack()
    {
        TFormDriver driver;
        driver.ClickSquare(2, 8, "Battleship (Vertical)");
        driver.ClickSquare(10, 10, "Destroyer");
        TPuzzleState played = driver.Puzzle().State();
        driver.ClickWidget(driver.ShowMeBtn());
        QCOMPARE(driver.Puzzle().Cell(2, 8), std::string());
        QVERIFY_SCREEN(driver);

        driver.PressKeys(Undo);
        played.ShowMeCount = 1;  // the ships come back; the presses still count
        QVERIFY(driver.Puzzle().State() == played);
        QVERIFY_SCREEN(driver);
        driver.ClickWidget(driver.ShowMeBtn());
        QCOMPARE(driver.Pauses, (std::vector<int>{1000, 2000}));
    }

    void ReloadThenUndo()
    {
        TFormDriver driver;
        driver.ClickSquare(2, 8, "Battleship (Vertical)");
        const TPuzzleState played = driver.Puzzle().State();
        driver.ClickWidget(driver.DefcaseBtn());
        QCOMPARE(driver.Puzzle().Cell(2, 8), std::string());
        driver.PressKeys(Undo);
        QVERIFY(driver.Puzzle().State() == played);
        QVERIFY_SCREEN(driver);
        driver.PressKeys(RedoY);
        QCOMPARE(driver.Puzzle().Cell(2, 8), std::string());
        QVERIFY_SCREEN(driver);
    }

    // An arrow key on the radio group chooses the other case at once; one undo gives the game back,
    // and the name and the selection follow the puzzle on the board.
    void ACaseChosenByArrowKeyIsUndone()
    {
        TFormDriver driver;
        driver.ClickSquare(2, 8, "Battleship (Vertical)");
        const TPuzzleState played = driver.Puzzle().State();
        driver.CasesGrp()->Item(0)->setFocus();
        driver.PressKeys(QKeySequence(Qt::Key_Down));
        QCOMPARE(driver.CasesGrp()->ItemIndex(), 1);
        QCOMPARE(driver.NameLbl()->text(), QString("Puzzle 229"));

        driver.PressKeys(Undo);
        QVERIFY(driver.Puzzle().State() == played);
        QCOMPARE(driver.CasesGrp()->ItemIndex(), 0);
        QCOMPARE(driver.NameLbl()->text(), QString("Puzzle 202"));
        QVERIFY_SCREEN(driver);
        driver.PressKeys(RedoShiftZ);
        QCOMPARE(driver.CasesGrp()->ItemIndex(), 1);
        QCOMPARE(driver.NameLbl()->text(), QString("Puzzle 229"));
    }

    // The instructions box keeps Ctrl+Z for its own typing, and lets it through to the game when
    // it has nothing of its own to undo.
    void UndoFromTheInstructionsBox()
    {
        TFormDriver driver;
        driver.ClickSquare(2, 8, "Battleship (Vertical)");
        const TPuzzleState placed = driver.Puzzle().State();
        QPlainTextEdit* memo = driver.Memo1();
        memo->setFocus();
        const QString text = memo->toPlainText();
        driver.PressKeys(QKeySequence(Qt::Key_A));
        QCOMPARE(memo->toPlainText().size(), text.size() + 1);

        driver.PressKeys(Undo);  // the typing
        QCOMPARE(memo->toPlainText(), text);
        QVERIFY(driver.Puzzle().State() == placed);
        driver.PressKeys(Undo);  // now the game's move
        QCOMPARE(driver.Puzzle().Cell(2, 8), std::string());
        QCOMPARE(memo->toPlainText(), text);
    }

    // After a case fails to load, the selection shows the puzzle still on the board, so "Reload"
    // reloads that one instead of failing again.
    void AFailedLoadPutsTheSelectionBack()
    {
        TFormDriver driver({SampleCases()[0], nullptr});  // the second case is missing
        driver.ClickSquare(2, 8, "Battleship (Vertical)");
        driver.SelectCase(1);
        QCOMPARE(driver.Messages.size(), 1);
        QCOMPARE(driver.CasesGrp()->ItemIndex(), 0);

        driver.ClickWidget(driver.DefcaseBtn());
        QCOMPARE(driver.Messages.size(), 1);
        QVERIFY2(driver.Puzzle().Cell(2, 8).empty(), "the first case was not reloaded");
        QCOMPARE(driver.NameLbl()->text(), QString("Puzzle 202"));
    }
};

SKERROW_TEST_MAIN(HistoryTest)
#include "HistoryTest.moc"
