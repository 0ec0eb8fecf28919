// The window on boards of other sizes and fleets, with real clicks: the grids take the board's
// columns and rows and the fleet's classes, the form grows around them, a whole game is played to
// the congratulation, a line whose total is not told shows "?" in black, and "Show me" and undo
// work as on the samples. The board moves back to 10 x 10 and to the stored layout with an undo.
//
// Set SKERROW_TEST_PICTURES to a folder to find each board there as a picture, played and not.
#include "FormDriver.h"
#include "TestMain.h"

#include "Support.h"
#include "engine/Generator.h"
#include "ui/FormGeometry.h"
#include "ui/draw/StringGrid.h"

#include <QAccessible>
#include <QDir>
#include <QMenu>

using namespace skerrow;
using namespace skerrow::test;

namespace {

const QString Congratulation =
    QStringLiteral("Congratulations!\nKeep up the good work and you will soon make Admiral!");
const QColor HeaderGreen(0, 192, 0);

TPuzzleDefPtr Twelve()
{
    static const TPuzzleDefPtr Made = Generate(TGrade::Easy, 5, DefaultPlan(12, 12));
    return Made;
}

// The boards: 6 x 6 with three classes, 12 x 12 generated with its usual fleet, 15 x 15 with
// two Dreadnoughts and a column and a row not told, 8 x 12 with a column not told.
void BoardRows()
{
    QTest::addColumn<TPuzzleDefPtr>("puzzle");
    QTest::newRow("6 x 6") << OtherSizeCases()[0];
    QTest::newRow("12 x 12") << Twelve();
    QTest::newRow("15 x 15") << OtherSizeCases()[1];
    QTest::newRow("8 x 12") << OtherSizeCases()[2];
}

QString CellName(QWidget* Grid, int ACol, int ARow, int Cols)
{
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Grid);
    QAccessibleInterface* cell = table ? table->child(ARow * Cols + ACol) : nullptr;
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("(none)");
}

// Pixels of exactly Colour in a cell of the grid as it paints now.
int PixelsIn(TStringGrid* Grid, int ACol, int ARow, const QColor& Colour)
{
    const QImage image = Grid->grab().toImage();
    const QRect cell = Grid->CellRect(ACol, ARow).ToQRect();
    int count = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            count += image.pixelColor(x, y) == Colour;
    return count;
}

void KeepPicture(QWidget& Window, const QString& Name)
{
    const QString folder = QString::fromLocal8Bit(qgetenv("SKERROW_TEST_PICTURES"));
    if (!folder.isEmpty() && QDir().mkpath(folder))
        Window.grab().save(QDir(folder).filePath(QString(Name).replace(' ', "") + ".png"));
}

// The lines whose totals the puzzle does not tell, as header cells.
std::vector<TGridCell> UntoldHeaders(const TPuzzleDef& Def)
{
    std::vector<TGridCell> headers;
    for (int c = 1; c <= Def.Width(); ++c)
        if (Def.ColTotals()[static_cast<std::size_t>(c - 1)] == UnknownTotal)
            headers.push_back({c, 0});
    for (int r = 1; r <= Def.Height(); ++r)
        if (Def.RowTotals()[static_cast<std::size_t>(r - 1)] == UnknownTotal)
            headers.push_back({0, r});
    return headers;
}

// How far each column head after the first starts from the left edge of its column of the fleet.
std::vector<int> HeadsFromTheirColumns(TFormDriver& Driver)
{
    const QLabel* heads = Driver.Label1();
    const TStringGrid* fleet = Driver.ShipGrid();
    const QFontMetrics metrics(heads->font());
    const QString text = heads->text();
    std::vector<int> offsets;
    int column = 1;
    for (qsizetype i = 1; i < text.size(); ++i)
        if (text[i] != ' ' && text[i - 1] == ' ') {
            const int head = heads->x() + metrics.horizontalAdvance(text.left(i));
            offsets.push_back(head - (fleet->x() + fleet->CellRect(column++, 0).Left));
        }
    return offsets;
}

} // namespace

Q_DECLARE_METATYPE(TPuzzleDefPtr)

class AnyBoardTest : public QObject {
    Q_OBJECT
private slots:
    void TheGridsAndTheFormFollowTheBoard_data() { BoardRows(); }
    void TheGridsAndTheFormFollowTheBoard()
    {
        QFETCH(TPuzzleDefPtr, puzzle);
        TFormDriver driver({puzzle});
        TStringGrid* board = driver.BoardGrid();
        QCOMPARE(board->ColCount(), puzzle->Width() + 1);
        QCOMPARE(board->RowCount(), puzzle->Height() + 1);
        for (int c = 0; c <= puzzle->Width(); ++c)
            QCOMPARE(board->ColWidth(c), 30);
        // The last square ends where the grid's line and frame begin.
        QCOMPARE(board->CellRect(puzzle->Width(), puzzle->Height()).Right, board->width() - 3);
        QCOMPARE(board->CellRect(puzzle->Width(), puzzle->Height()).Bottom, board->height() - 3);

        // One fleet row per class, longest first, and a picture column for each square of the longest.
        TStringGrid* fleet = driver.ShipGrid();
        const std::vector<TShiprec>& ships = driver.Puzzle().Ships();
        QCOMPARE(fleet->RowCount(), static_cast<int>(ships.size()));
        QCOMPARE(fleet->ColCount(), 3 + ships.front().Size);
        for (int r = 0; r < fleet->RowCount(); ++r) {
            QCOMPARE(CellName(fleet, 0, r, fleet->ColCount()), QString::fromStdString(ships[static_cast<std::size_t>(r)].Name));
            QVERIFY(r == 0 || ships[static_cast<std::size_t>(r)].Size < ships[static_cast<std::size_t>(r) - 1].Size);
        }

        // The form grows around them, in the stored arrangement, the footer along its bottom.
        const TFormGeometry g = LayOut(driver.Form().BoardShape(), 100);
        QCOMPARE(driver.Form().size(), g.Form);
        QCOMPARE(board->geometry(), g.BoardGrid);
        QCOMPARE(fleet->geometry(), g.ShipGrid);
        QCOMPARE(driver.Label2()->geometry(), g.Label2);
        QCOMPARE(driver.NameLbl()->pos(), g.NameLbl);
        QCOMPARE(driver.Memo1()->geometry(), QRect(16, 16, 377, 457));
        QCOMPARE(driver.StaticText1()->geometry(), QRect(0, g.Form.height() - 20, g.Form.width(), 20));
        QVERIFY(!fleet->geometry().intersects(board->geometry()));
        QVERIFY(!driver.Label2()->geometry().intersects(driver.NameLbl()->geometry()));
        QCOMPARE(driver.ScreenDiffersFromState(), QString());
        KeepPicture(driver.TopLevel(), QString::fromStdString(puzzle->Name()));
    }

    // The heads stand over their columns as on the stored board, however much room the names take
    // (a Dreadnought's more than the others').
    void TheFleetsHeadsStandOverTheirColumns_data() { BoardRows(); }
    void TheFleetsHeadsStandOverTheirColumns()
    {
        QFETCH(TPuzzleDefPtr, puzzle);
        TFormDriver stored;
        const std::vector<int> expected = HeadsFromTheirColumns(stored);
        QCOMPARE(expected.size(), std::size_t{2});
        TFormDriver driver({puzzle});
        const std::vector<int> offsets = HeadsFromTheirColumns(driver);
        QCOMPARE(offsets.size(), expected.size());
        // Within half a space, the gap after the name's head being whole spaces.
        const int slack = QFontMetrics(driver.Label1()->font()).horizontalAdvance(' ') / 2 + 1;
        for (std::size_t k = 0; k < offsets.size(); ++k)
            QVERIFY2(std::abs(offsets[k] - expected[k]) <= slack,
                     qPrintable(QStringLiteral("head %1 lies %2 px from its column, %3 on the stored board")
                                    .arg(k + 2).arg(offsets[k]).arg(expected[k])));
        QVERIFY(driver.Label1()->width() >= QFontMetrics(driver.Label1()->font()).horizontalAdvance(driver.Label1()->text()));
    }

    void AWholeGameToTheCongratulation_data() { BoardRows(); }
    void AWholeGameToTheCongratulation()
    {
        QFETCH(TPuzzleDefPtr, puzzle);
        TFormDriver driver({puzzle});
        const std::vector<TGridCell> untold = UntoldHeaders(*puzzle);
        for (const TGridCell& header : untold) {
            const TPuzzleState& state = driver.Puzzle().State();
            const int given = header.Row == 0 ? state.ColPlaced[header.Col] : state.RowPlaced[header.Row];
            QCOMPARE(driver.Puzzle().Cell(header.Col, header.Row), "?/" + std::to_string(given));
        }

        const std::vector<TMove> solution = driver.Form().Game().SolutionMoves();
        for (std::size_t k = 0; k < solution.size(); ++k) {
            QVERIFY2(driver.Place(solution[k]), qPrintable(QStringLiteral("ship %1 not offered").arg(k + 1)));
            QCOMPARE(driver.Messages.size(), k + 1 == solution.size() ? 1 : 0);
        }
        QCOMPARE(driver.Messages, QStringList{Congratulation});
        QVERIFY(driver.Puzzle().IsSolved());
        QCOMPARE(driver.ScreenDiffersFromState(), QString());
        KeepPicture(driver.TopLevel(), QString::fromStdString(puzzle->Name()) + " solved");

        // A line told is green now; one not told stays black, "?" and what it holds.
        const TPuzzleState& state = driver.Puzzle().State();
        QVERIFY(PixelsIn(driver.BoardGrid(), 1, 0, HeaderGreen) > 0 || state.ColTotal[1] == UnknownTotal);
        for (const TGridCell& header : untold) {
            const bool column = header.Row == 0;
            const int placed = column ? state.ColPlaced[header.Col] : state.RowPlaced[header.Row];
            QCOMPARE(driver.Puzzle().Cell(header.Col, header.Row), "?/" + std::to_string(placed));
            QCOMPARE(PixelsIn(driver.BoardGrid(), header.Col, header.Row, HeaderGreen), 0);
            QVERIFY(PixelsIn(driver.BoardGrid(), header.Col, header.Row, Qt::black) > 0);
            QCOMPARE(CellName(driver.BoardGrid(), header.Col, header.Row, puzzle->Width() + 1),
                     QStringLiteral("%1 %2: ship parts not told, %3 placed")
                         .arg(column ? "column" : "row")
                         .arg(column ? header.Col : header.Row)
                         .arg(placed));
        }
    }

    void ShowMeAndUndo_data() { BoardRows(); }
    void ShowMeAndUndo()
    {
        QFETCH(TPuzzleDefPtr, puzzle);
        TFormDriver driver({puzzle, SampleCases()[0]});
        const TPuzzleState fresh = driver.Puzzle().State();
        const TMove first = driver.Form().Game().SolutionMoves().front();
        QVERIFY(driver.Place(first));
        const TPuzzleState placed = driver.Puzzle().State();

        bool solvedDuringPause = false;
        driver.DuringPause = [&] {
            solvedDuringPause = driver.Puzzle().IsSolved() && driver.ScreenDiffersFromState().isEmpty();
        };
        driver.ClickWidget(driver.ShowMeBtn());
        QVERIFY(solvedDuringPause);
        QCOMPARE(driver.Pauses, std::vector<int>{1000});
        QVERIFY(driver.Messages.isEmpty());
        QVERIFY(driver.Puzzle().State().Cells == fresh.Cells);  // back to the givens
        QCOMPARE(driver.Puzzle().State().ShowMeCount, 1);

        const QKeySequence undo(Qt::CTRL | Qt::Key_Z);
        driver.PressKeys(undo);  // "Show me" is one step: the ship placed is back
        QVERIFY(driver.Puzzle().State().Cells == placed.Cells);
        driver.PressKeys(undo);
        QVERIFY(driver.Puzzle().State().Cells == fresh.Cells);

        // The sample is 10 x 10 again, in the stored layout; an undo brings this board back. A
        // screen reader finds the cells of the board as it is: the 121st cell was another before.
        const int cols = puzzle->Width() + 1;
        QVERIFY(CellName(driver.BoardGrid(), puzzle->Width(), puzzle->Height(), cols)
                    .startsWith(QStringLiteral("column %1, row %2: ").arg(puzzle->Width()).arg(puzzle->Height())));
        QVERIFY(!CellName(driver.BoardGrid(), 10, 10, 11).startsWith("column 10, row 10:"));
        driver.SelectCase(1);
        QCOMPARE(QAccessible::queryAccessibleInterface(driver.BoardGrid())->childCount(), 121);
        QCOMPARE(CellName(driver.BoardGrid(), 10, 10, 11), QString("column 10, row 10: open"));
        QCOMPARE(CellName(driver.BoardGrid(), 1, 3, 11), QString("column 1, row 3: given north end"));
        QCOMPARE(driver.BoardGrid()->ColCount(), 11);
        QCOMPARE(driver.BoardGrid()->geometry(), QRect(416, 224, 345, 345));
        QCOMPARE(driver.ShipGrid()->geometry(), QRect(416, 40, 385, 129));
        QCOMPARE(driver.Form().size(), QSize(854, 604));
        driver.PressKeys(undo);
        QCOMPARE(driver.BoardGrid()->ColCount(), puzzle->Width() + 1);
        QCOMPARE(driver.BoardGrid()->RowCount(), puzzle->Height() + 1);
        QCOMPARE(driver.Form().size(), LayOut(driver.Form().BoardShape(), 100).Form);
        QCOMPARE(driver.ScreenDiffersFromState(), QString());
    }

    // The ship menu offers every class that fits, horizontal then vertical, a one-square class
    // only once; each fleet has its items.
    void TheShipMenuOffersTheFleetsClasses()
    {
        TFormDriver driver({OtherSizeCases()[0], SampleCases()[0]});
        // Six: a Battleship, three Cruisers and three Destroyers; row 2 takes no part.
        QCOMPARE(driver.ClickSquare(1, 1), QStringList({"Battleship (Horizontal)", "Cruiser (Horizontal)", "Destroyer"}));
        QCOMPARE(driver.ClickSquare(1, 3), QStringList({"Battleship (Vertical)", "Cruiser (Vertical)", "Destroyer"}));
        QCOMPARE(driver.Form().ShipsMenu()->actions().size(), 5);
        // The standard fleet's seven items again, by their own names.
        driver.SelectCase(1);
        QStringList captions, names;
        for (const QAction* item : driver.Form().ShipsMenu()->actions()) {
            captions << item->text();
            names << item->objectName();
        }
        QCOMPARE(captions, QStringList({"Carrier (Horizontal)", "Carrier (Vertical)", "Battleship (Horizontal)",
                                        "Battleship (Vertical)", "Cruiser (Horizontal)", "Cruiser (Vertical)",
                                        "Destroyer"}));
        QCOMPARE(names, QStringList({"Ship1Horizontal1", "etc1", "BattleshipHorizontal1", "BattleshipVertical1",
                                     "CruiserHorizontal1", "CruiserVertical1", "Destroyer1"}));

        TFormDriver fifteen({OtherSizeCases()[1]});
        captions.clear();
        names.clear();
        for (const QAction* item : fifteen.Form().ShipsMenu()->actions()) {
            captions << item->text();
            names << item->objectName();
        }
        QCOMPARE(captions, QStringList({"Dreadnought (Horizontal)", "Dreadnought (Vertical)", "Carrier (Horizontal)",
                                        "Carrier (Vertical)", "Battleship (Horizontal)", "Battleship (Vertical)",
                                        "Cruiser (Horizontal)", "Cruiser (Vertical)", "Destroyer"}));
        QCOMPARE(names.mid(0, 4), QStringList({"DreadnoughtHorizontal1", "DreadnoughtVertical1", "Ship1Horizontal1", "etc1"}));
        // The given east end at (5,1) closes the Dreadnought running right from (1,1).
        QVERIFY(fifteen.ClickSquare(1, 1, "Dreadnought (Horizontal)").contains("Dreadnought (Horizontal)"));
        QCOMPARE(fifteen.Puzzle().Cell(1, 1), std::string("0HF"));
        QCOMPARE(fifteen.Puzzle().Cell(5, 1), std::string("0HL"));
        QCOMPARE(fifteen.ClickSquare(15, 15), QStringList());  // given water
    }

    // The keyboard's cursor keeps to the board's own squares.
    void TheCursorReachesTheLastSquare()
    {
        TFormDriver driver({OtherSizeCases()[1], OtherSizeCases()[2]});
        driver.PressOnBoard(Qt::Key_End);
        for (int k = 0; k < 20; ++k)
            driver.PressOnBoard(Qt::Key_Down);
        QCOMPARE(driver.Form().Cursor(), (TGridCell{15, 15}));
        driver.SelectCase(1);  // 8 x 12: the cursor stays on the board
        QCOMPARE(driver.Form().Cursor(), (TGridCell{8, 12}));
        driver.PressOnBoard(Qt::Key_Home);
        QCOMPARE(driver.Form().Cursor(), (TGridCell{1, 12}));
    }
};

SKERROW_TEST_MAIN(AnyBoardTest)
#include "AnyBoardTest.moc"
