// Only what a change touched is painted again, and all of it: every cell whose text changed,
// the whole fleet when the fleet changed, the whole board when the crosses are switched.
#include "FormDriver.h"
#include "TestMain.h"

#include "ui/draw/StringGrid.h"

#include <QCheckBox>
#include <QPushButton>

#include <set>
#include <utility>

using namespace skerrow;
using namespace skerrow::test;

namespace {

using TCells = std::set<std::pair<int, int>>;

// Records the cells a grid paints, and paints them as before.
class TPaintRecorder {
public:
    explicit TPaintRecorder(TStringGrid* Watched) : Grid(Watched), Paint(Watched->OnDrawCell)
    {
        Grid->OnDrawCell = [this](TCanvas& Canvas, int ACol, int ARow, TRect Rect) {
            Painted.emplace(ACol, ARow);
            Paint(Canvas, ACol, ARow, Rect);
        };
    }
    ~TPaintRecorder() { Grid->OnDrawCell = Paint; }

    TCells Painted;

private:
    TStringGrid* Grid;
    std::function<void(TCanvas&, int, int, TRect)> Paint;
};

TCells AllCells(const TStringGrid* Grid)
{
    TCells cells;
    for (int c = 0; c < Grid->ColCount(); ++c)
        for (int r = 0; r < Grid->RowCount(); ++r)
            cells.emplace(c, r);
    return cells;
}

TCells Differences(const TGridTexts& Before, const TGridTexts& After)
{
    TCells cells;
    for (int c = 0; c < GridSize; ++c)
        for (int r = 0; r < GridSize; ++r)
            if (Before[c][r] != After[c][r])
                cells.emplace(c, r);
    return cells;
}

// The cells whose picture differs between two grabs of the grid.
TCells CellsThatLookDifferent(const TStringGrid* Grid, const QImage& Before, const QImage& After)
{
    TCells cells;
    for (int c = 0; c < Grid->ColCount(); ++c)
        for (int r = 0; r < Grid->RowCount(); ++r) {
            const QRect cell = Grid->CellRect(c, r).ToQRect();
            const QRect device(cell.topLeft() * Before.devicePixelRatio(), cell.size() * Before.devicePixelRatio());
            if (Before.copy(device) != After.copy(device))
                cells.emplace(c, r);
        }
    return cells;
}

// Lets every paint the window still owes happen, so that a recorder sees only what comes next.
void Settle()
{
    for (int k = 0; k < 3; ++k)
        QCoreApplication::processEvents();
}

} // namespace

class RepaintTest : public QObject {
    Q_OBJECT
private slots:
    void AMovePaintsItsChangedCellsAndTheFleet()
    {
        TFormDriver driver;
        Settle();
        const TGridTexts before = driver.Puzzle().State().Cells;
        TPaintRecorder board(driver.BoardGrid()), fleet(driver.ShipGrid());
        driver.ClickSquare(2, 8, "Battleship (Vertical)");
        Settle();
        const TCells changed = Differences(before, driver.Puzzle().State().Cells);
        // 3 parts, 6 crosses around them, 6 across the now full row 9, and 4 headers (column 2, rows 8-10).
        QCOMPARE(changed.size(), 19u);
        // And the square the keyboard's cursor left for the clicked one.
        TCells expected = changed;
        expected.emplace(1, 1);
        QVERIFY(expected == board.Painted);
        QVERIFY(fleet.Painted == AllCells(driver.ShipGrid()));
    }

    void UndoAndRedoPaintWhatTheyChange()
    {
        TFormDriver driver;
        driver.ClickSquare(2, 8, "Battleship (Vertical)");
        driver.BoardGrid()->setFocus();
        for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}) {
            Settle();
            const TGridTexts before = driver.Puzzle().State().Cells;
            TPaintRecorder board(driver.BoardGrid()), fleet(driver.ShipGrid());
            driver.PressKeys(keys);
            Settle();
            const TCells changed = Differences(before, driver.Puzzle().State().Cells);
            QVERIFY(!changed.empty());
            QVERIFY(changed == board.Painted);
            QVERIFY(fleet.Painted == AllCells(driver.ShipGrid()));
        }
    }

    void ALoadPaintsWhatDiffers()
    {
        TFormDriver driver;
        Settle();
        const TGridTexts before = driver.Puzzle().State().Cells;
        TPaintRecorder board(driver.BoardGrid());
        driver.SelectCase(1);
        Settle();
        QVERIFY(Differences(before, driver.Puzzle().State().Cells) == board.Painted);
        QVERIFY(!driver.ScreenDiffersFromState().size());
    }

    void TheCheckBoxPaintsTheWholeBoard()
    {
        TFormDriver driver;
        Settle();
        TPaintRecorder board(driver.BoardGrid());
        driver.ClickWidget(driver.CheckBox1());
        Settle();
        QVERIFY(!driver.CheckBox1()->isChecked());
        QVERIFY(board.Painted == AllCells(driver.BoardGrid()));
        const QString stale = driver.ScreenDiffersFromState();
        QVERIFY2(stale.isEmpty(), qPrintable(stale));
    }

    // The board's own state (the cursor, a hint's outlines) paints exactly the cells whose
    // picture it changes: nothing more, and nothing left stale.
    void TheBoardsOwnStatePaintsWhatItChanges_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("the cursor moves") << "right";
        QTest::newRow("a hint") << "hint";
        QTest::newRow("a move after a hint") << "move after hint";
        QTest::newRow("a check after a hint") << "check after hint";
    }
    void TheBoardsOwnStatePaintsWhatItChanges()
    {
        QFETCH(QString, action);
        TFormDriver driver;
        driver.BoardGrid()->setFocus();
        if (action.endsWith("after hint"))
            driver.PressKeys(QKeySequence(Qt::Key_H));
        Settle();
        const QImage before = driver.BoardGrid()->grab().toImage();
        TCells painted;
        {
            TPaintRecorder board(driver.BoardGrid());
            if (action == "right")
                driver.PressKeys(QKeySequence(Qt::Key_Right));
            else if (action == "hint")
                driver.PressKeys(QKeySequence(Qt::Key_H));
            else if (action == "check after hint")
                driver.Form().CheckClick();
            else
                driver.ClickSquare(10, 10, "Destroyer");
            Settle();
            painted = board.Painted;
        }
        const TCells changed = CellsThatLookDifferent(driver.BoardGrid(), before, driver.BoardGrid()->grab().toImage());
        QVERIFY(!changed.empty());
        QVERIFY(painted == changed);
    }

    // The fleet's names and numbers are drawn bold in Arial at 12 points.
    void TheFleetHasItsOwnFont()
    {
        TFormDriver driver;
        const QFont font = driver.ShipGrid()->CanvasFont();
        QCOMPARE(font.family(), QString("Arial"));
        QCOMPARE(font.pointSize(), 12);
        QVERIFY(font.bold());
    }
};

SKERROW_TEST_MAIN(RepaintTest)
#include "RepaintTest.moc"
