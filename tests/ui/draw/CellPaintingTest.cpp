// Painting the board's and the fleet's cells from the puzzle state, checked by pixels.
#include "DrawTestSupport.h"
#include "ui/draw/CellPainting.h"
#include "ui/draw/StringGrid.h"
#include "ui/draw/SystemColors.h"

#include <QTest>

using namespace skerrow;
using namespace skerrow::test;

namespace {

const QColor Red(255, 0, 0);
const QColor Green(0, 192, 0);

// One board cell painted at (10, 10)-(40, 40) of a magenta image. Header text and the cross rely on
// the grid's clip to the cell; the glyphs must stay inside by themselves, and a stray pixel of
// theirs shows on the magenta.
struct TBoardCell {
    static constexpr TRect Cell{10, 10, 40, 40};
    QImage Image = FilledImage(50, 50, Magenta);
    TCanvas Canvas{Image};

    void Paint(const TPuzzleState& State, bool ShowUnavailable, int ACol, int ARow)
    {
        BoardGridDrawCell(Canvas, State, ShowUnavailable, ACol, ARow, Cell);
    }
    QColor At(int X, int Y) const { return PixelAt(Image, Cell.Left + X, Cell.Top + Y); }
    int Count(const QColor& Colour) const { return CountPixels(Image, Cell.ToQRect(), Colour); }
    bool NothingOutside() const { return CountPixels(Image, Image.rect(), Magenta) == 50 * 50 - 30 * 30; }
};

// Pixels of Colour in the cell above or left of where text starting at (Left + 4, Top + 4) may reach.
int CountBeforeTextOrigin(const TBoardCell& Board, const QColor& Colour)
{
    const TRect c = TBoardCell::Cell;
    return CountPixels(Board.Image, QRect(c.Left, c.Top, 30, 4), Colour) +
           CountPixels(Board.Image, QRect(c.Left, c.Top + 4, 4, 26), Colour);
}

// How many pixels Text covers in the canvas's font with the given style.
int InkOf(const QString& Text, const QFont& Font, bool Bold)
{
    QImage image = FilledImage(60, 30, White);
    TCanvas canvas(image);
    canvas.SetFont(Font);
    canvas.SetFontStyle({.Bold = Bold});
    canvas.TextOut(0, 0, Text);
    return CountPixels(image, image.rect(), Black);
}

std::vector<TShiprec> StandardFleetTable()
{
    return {{'0', "Carrier", 1, 1, 4, {}},
            {'1', "Battleship", 2, 2, 3, {}},
            {'2', "Cruiser", 3, 3, 2, {}},
            {'3', "Destroyer", 4, 4, 1, {}}};
}

QFont FleetFont()
{
    QFont font(QStringLiteral("Arial"), 12);
    font.setBold(true);
    return font;
}

} // namespace

class CellPaintingTest : public QObject {
    Q_OBJECT
private slots:
    // The counters decide the colour. The same index of the other kind of line is given counters of
    // another colour, so a header read from the wrong counters shows.
    void HeaderTextIsColouredByItsLine_data()
    {
        QTest::addColumn<int>("Col");
        QTest::addColumn<int>("Row");
        QTest::addColumn<int>("Total");
        QTest::addColumn<int>("Placed");
        QTest::addColumn<QColor>("Expected");
        QTest::newRow("column with too many parts: red") << 3 << 0 << 3 << 4 << Red;
        QTest::newRow("column complete: green") << 5 << 0 << 3 << 3 << Green;
        QTest::newRow("column short of its total: black") << 7 << 0 << 3 << 2 << Black;
        QTest::newRow("row with too many parts: red") << 0 << 2 << 0 << 1 << Red;
        QTest::newRow("row complete: green") << 0 << 9 << 4 << 4 << Green;
        QTest::newRow("row short of its total: black") << 0 << 10 << 10 << 9 << Black;
        QTest::newRow("column whose total is not told: black") << 6 << 0 << UnknownTotal << 2 << Black;
        QTest::newRow("row whose total is not told, empty: black") << 0 << 8 << UnknownTotal << 0 << Black;
    }
    void HeaderTextIsColouredByItsLine()
    {
        QFETCH(int, Col);
        QFETCH(int, Row);
        QFETCH(int, Total);
        QFETCH(int, Placed);
        QFETCH(QColor, Expected);
        const int line = Col + Row;
        const bool column = Row == 0;
        TPuzzleState state;
        (column ? state.ColTotal : state.RowTotal)[line] = Total;
        (column ? state.ColPlaced : state.RowPlaced)[line] = Placed;
        (column ? state.RowTotal : state.ColTotal)[line] = Expected == Red ? 5 : 1;
        (column ? state.RowPlaced : state.ColPlaced)[line] = Expected == Red ? 5 : 2;
        const QString text = (Total == UnknownTotal ? QStringLiteral("?") : QString::number(Total)) + '/' + QString::number(Placed);
        state.Cells[Col][Row] = text.toStdString();

        TBoardCell board;
        board.Paint(state, true, Col, Row);

        QCOMPARE(board.At(0, 0), Cl3DLight());
        QCOMPARE(board.At(29, 29), Cl3DLight());
        QVERIFY(board.Count(Expected) > 10);
        for (const QColor& other : {Red, Green, Black})
            if (other != Expected)
                QCOMPARE(board.Count(other), 0);
        QCOMPARE(CountBeforeTextOrigin(board, Expected), 0);
        QVERIFY(CountPixels(board.Image, QRect(14, 14, 3, 12), Expected) > 0);  // starts at Left + 4
        QVERIFY(board.Count(Expected) > InkOf(text, board.Canvas.Font(), false));  // bold
        // The next cell finds the font plain and black again.
        QCOMPARE(board.Canvas.FontColor(), Black);
        QCOMPARE(board.Canvas.FontStyle(), TFontStyles{});
    }

    // On a board of 15 squares a line, a total of two digits narrows to fit its header: every
    // pixel of it lies inside the cell. On a 10 x 10 board the same text runs on under the grid's
    // clip, as it always has.
    void TwoDigitTotalsFitTheirHeaderOnLargeBoards()
    {
        for (const int size : {15, 10}) {
            TPuzzleState state;
            state.ColTotal = state.ColPlaced = state.RowTotal = state.RowPlaced = TLineCounts(size);
            state.ColTotal[3] = 13;
            state.ColPlaced[3] = 12;
            state.Cells[3][0] = "13/12";
            TBoardCell board;
            board.Paint(state, true, 3, 0);
            QVERIFY(board.Count(Black) > 20);
            QCOMPARE(board.NothingOutside(), size == 15);
        }
    }

    void CornerShowsOnlyTheHeaderBackground()
    {
        TPuzzleState state;
        state.Cells[0][0] = "1/1";  // never written there; the corner must not show it
        TBoardCell board;
        board.Paint(state, true, 0, 0);
        QCOMPARE(board.Count(Cl3DLight()), 30 * 30);
        QVERIFY(board.NothingOutside());
    }

    // A header is told by its place: three characters there are a count, never a ship part.
    void ThreeCharacterHeaderDrawsNoGlyph_data()
    {
        QTest::addColumn<QString>("Text");
        QTest::newRow("a one-digit count") << QStringLiteral("2/0");
        QTest::newRow("a text like a cell code") << QStringLiteral("?HF");
    }
    void ThreeCharacterHeaderDrawsNoGlyph()
    {
        QFETCH(QString, Text);
        TPuzzleState state;
        state.ColTotal[4] = 2;
        state.Cells[4][0] = Text.toStdString();
        TBoardCell board;
        board.Paint(state, true, 4, 0);
        QCOMPARE(board.Count(ShipGray), 0);
        QCOMPARE(board.At(0, 0), Cl3DLight());
        QVERIFY(board.Count(Black) > 10);  // the text itself
        QCOMPARE(board.At(20, 15), Cl3DLight());  // inside a front's half-disc, were one drawn
    }

    void UnavailableSquareShowsACrossWhileShown_data()
    {
        QTest::addColumn<bool>("Show");
        QTest::newRow("shown") << true;
        QTest::newRow("hidden") << false;
    }
    void UnavailableSquareShowsACrossWhileShown()
    {
        QFETCH(bool, Show);
        TPuzzleState state;
        state.Cells[4][6] = "X";
        const TPuzzleState before = state;
        TBoardCell board;
        board.Paint(state, Show, 4, 6);

        const QColor line = Show ? Black : White;
        for (const QPoint p : {QPoint(0, 0), QPoint(15, 15), QPoint(29, 29), QPoint(1, 29), QPoint(29, 1),
                               QPoint(5, 25)})
            QCOMPARE(board.At(p.x(), p.y()), line);
        QCOMPARE(board.At(15, 5), White);
        QCOMPARE(board.Count(White) + board.Count(Black), 30 * 30);
        QVERIFY(Show ? board.Count(Black) >= 58 : board.Count(Black) == 0);
        QVERIFY(state == before);
    }

    void SquareShowsTheGlyphOfItsPartLetter_data()
    {
        QTest::addColumn<QString>("Code");
        QTest::addColumn<char>("Glyph");
        QTest::newRow("front, horizontal") << QStringLiteral("0HF") << 'F';
        QTest::newRow("given front, vertical") << QStringLiteral("?VF") << 'f';
        QTest::newRow("last, horizontal") << QStringLiteral("1HL") << 'L';
        QTest::newRow("last, vertical") << QStringLiteral("2VL") << 'l';
        QTest::newRow("middle") << QStringLiteral("3HS") << 'S';
        QTest::newRow("given middle, orientation open") << QStringLiteral("??S") << 'S';
        QTest::newRow("given one-square ship") << QStringLiteral("??C") << 'C';
        QTest::newRow("one-square ship") << QStringLiteral("3HC") << 'C';
        QTest::newRow("given part of unknown kind") << QStringLiteral("??P") << 'P';
        QTest::newRow("given water") << QStringLiteral("~") << 'W';
        QTest::newRow("unknown part letter") << QStringLiteral("4HQ") << ' ';
        QTest::newRow("open square") << QString() << ' ';
    }
    // Water is a given: it shows whether or not the unavailable squares are.
    void GivenWaterShowsWithTheCrossesHidden()
    {
        TPuzzleState state;
        state.Cells[2][9] = "~";
        TBoardCell board;
        board.Paint(state, false, 2, 9);
        QCOMPARE(GlyphIn(board.Image, TBoardCell::Cell), 'W');
        QCOMPARE(board.Count(Black), 0);
    }

    void SquareShowsTheGlyphOfItsPartLetter()
    {
        QFETCH(QString, Code);
        QFETCH(char, Glyph);
        TPuzzleState state;
        state.Cells[7][3] = Code.toStdString();
        TBoardCell board;
        board.Paint(state, true, 7, 3);
        QCOMPARE(GlyphIn(board.Image, TBoardCell::Cell), Glyph);
        QVERIFY(board.NothingOutside());
    }

    // The fleet grid as the window has it: 7 x 4 cells, columns 0-2 widened to 90, 50, 50.
    void FleetRowShowsItsShip_data()
    {
        QTest::addColumn<int>("Row");
        QTest::addColumn<QString>("Pictures");  // columns 3-6, as GlyphIn names them
        QTest::newRow("Carrier, 4 squares") << 0 << QStringLiteral("FSSL");
        QTest::newRow("Battleship, 3 squares") << 1 << QStringLiteral("FSL ");
        QTest::newRow("Cruiser, 2 squares") << 2 << QStringLiteral("FL  ");
        QTest::newRow("Destroyer, 1 square") << 3 << QStringLiteral("C   ");
    }
    void FleetRowShowsItsShip()
    {
        QFETCH(int, Row);
        QFETCH(QString, Pictures);
        const std::vector<TShiprec> ships = StandardFleetTable();
        TStringGrid grid(7, 4, 0, 0, 30, 30);
        grid.resize(385, 129);
        grid.SetCanvasFont(FleetFont());
        for (const auto& [col, width] : {std::pair{0, 90}, {1, 50}, {2, 50}})
            grid.SetColWidth(col, width);
        grid.OnDrawCell = [&](TCanvas& Canvas, int ACol, int ARow, TRect Rect) {
            ShipGridDrawCell(Canvas, ships, grid, ACol, ARow, Rect);
        };
        const QImage image = grid.grab().toImage();

        QString shown;
        for (int col = 3; col <= 6; ++col)
            shown += QLatin1Char(GlyphIn(image, grid.CellRect(col, Row)));
        QCOMPARE(shown, Pictures);
        for (int col = 0; col <= 2; ++col)  // name, total and available are written there
            QVERIFY(CountPixels(image, grid.CellRect(col, Row).ToQRect(), Black) > 0);
    }

    void FleetRowWithoutAClassStaysWhite()
    {
        const std::vector<TShiprec> ships = {StandardFleetTable()[0]};
        TStringGrid grid(7, 4, 0, 0, 30, 30);
        QImage image = FilledImage(50, 50, Magenta);
        TCanvas canvas(image);
        for (int col = 0; col < 7; ++col) {
            image.fill(Magenta);
            ShipGridDrawCell(canvas, ships, grid, col, 2, TBoardCell::Cell);
            QCOMPARE(CountPixels(image, TBoardCell::Cell.ToQRect(), White), 30 * 30);
        }
        QCOMPARE(grid.ColWidth(0), 30);
    }

    void NameColumnWidensToFitTheName_data()
    {
        QTest::addColumn<int>("Spare");     // column 0's width before, less the name's width + 8
        QTest::addColumn<int>("Widening");  // how much column 0 grows
        QTest::newRow("one pixel too narrow: widens to the name + 8") << -1 << 1;
        QTest::newRow("much too narrow: widens to the name + 8") << -40 << 40;
        QTest::newRow("exactly the name + 8: left alone") << 0 << 0;
        QTest::newRow("wider: never narrows") << 25 << 0;
    }
    void NameColumnWidensToFitTheName()
    {
        QFETCH(int, Spare);
        QFETCH(int, Widening);
        const std::vector<TShiprec> ships = StandardFleetTable();
        QImage image = FilledImage(200, 40, White);
        TCanvas canvas(image);
        canvas.SetFont(FleetFont());
        const int needed = canvas.TextWidth(QStringLiteral("Battleship")) + 8;
        QVERIFY(needed > 60);
        TStringGrid grid(7, 4, 0, 0, 30, 30);
        grid.SetColWidth(0, needed + Spare);

        ShipGridDrawCell(canvas, ships, grid, 0, 1, {0, 0, needed + Spare, 30});

        QCOMPARE(grid.ColWidth(0), needed + Spare + Widening);
        QCOMPARE(grid.ColWidth(1), 30);
        QVERIFY(CountPixels(image, QRect(4, 4, needed - 8, 22), Black) > 20);  // the name at (4, 4)
        QCOMPARE(CountPixels(image, QRect(0, 0, 200, 4), Black), 0);
    }
};

QTEST_MAIN(CellPaintingTest)
#include "CellPaintingTest.moc"
