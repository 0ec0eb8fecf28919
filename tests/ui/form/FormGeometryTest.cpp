// Where the form's controls lie for a board, a fleet and a zoom: the stored layout at 10 x 10, the
// same arrangement at every other size, the zoom a window opens at, and the board in a window
// enlarged by hand.
#include "ui/FormGeometry.h"

#include <QTest>

using namespace skerrow;

Q_DECLARE_METATYPE(TBoardShape)

namespace {

// The boards the window is tested at: width, height, ship classes, longest ship.
TBoardShape Shape(int Width, int Height, int Classes, int Longest) { return {Width, Height, Classes, Longest}; }

const TBoardShape Standard = Shape(10, 10, 4, 4);
const TBoardShape Fifteen = Shape(15, 15, 5, 5);

// The room 1366 x 768 leaves for the form: a panel of 27 pixels, a window frame of 2 + 36 and 2,
// a menu bar and a status line of 21 each.
const QSize LaptopRoom(1366 - 4, 768 - 27 - 38 - 42);

bool Overlap(const QRect& A, const QRect& B) { return A.intersects(B); }

} // namespace

class FormGeometryTest : public QObject {
    Q_OBJECT
private slots:
    void TenByTenAtActualSizeIsTheStoredLayout()
    {
        const TFormGeometry g = LayOut(Standard, 100);
        QCOMPARE(g.Label1, QRect(416, 24, 209, 16));
        QCOMPARE(g.Label1PixelSize, 13);
        QCOMPARE(g.ShipGrid, QRect(416, 40, 385, 129));
        QCOMPARE(g.FleetColumns, (std::array<int, 3>{90, 50, 50}));
        QCOMPARE(g.FleetCell, 30);
        QCOMPARE(g.NameLbl, QPoint(416, 200));
        QCOMPARE(g.Label2, QRect(584, 184, 177, 40));
        QCOMPARE(g.BoardGrid, QRect(416, 224, 345, 345));
        QCOMPARE(g.BoardCell, 30);
        QCOMPARE(g.Form, QSize(854, 604));
        QVERIFY(!g.BoardSetsWidth && !g.BoardSetsHeight);
        QCOMPARE(ZoomSteps[ActualSizeStep], 100);
    }

    // Whatever the board and the fleet, the arrangement stays: heads, fleet, name and note, board,
    // one under the other on the right, no two overlapping, all inside the form, and the form at
    // least its stored size.
    void EveryBoardKeepsTheArrangement_data()
    {
        QTest::addColumn<TBoardShape>("shape");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QSize>("board");
        QTest::newRow("6 x 6, three classes") << Shape(6, 6, 3, 3) << 100 << QSize(221, 221);
        QTest::newRow("12 x 12, a Dreadnought") << Shape(12, 12, 5, 5) << 100 << QSize(407, 407);
        QTest::newRow("15 x 15") << Fifteen << 100 << QSize(500, 500);
        QTest::newRow("15 x 6") << Shape(15, 6, 5, 5) << 100 << QSize(500, 221);
        QTest::newRow("8 x 12, tall") << Shape(8, 12, 3, 3) << 100 << QSize(283, 407);
        QTest::newRow("10 x 10 at 67%") << Standard << 67 << QSize(11 * 21 + 4, 11 * 21 + 4);
        QTest::newRow("15 x 15 at 200%") << Fifteen << 200 << QSize(16 * 61 + 4, 16 * 61 + 4);
    }
    void EveryBoardKeepsTheArrangement()
    {
        QFETCH(TBoardShape, shape);
        QFETCH(int, percent);
        QFETCH(QSize, board);
        const TFormGeometry g = LayOut(shape, percent);
        QCOMPARE(g.BoardGrid.size(), board);
        const QRect name(g.NameLbl, QSize(140, 16));  // room for a name such as "Expert 12x12 #123456"
        const QRect form(QPoint(0, 0), g.Form);
        for (const QRect& r : {g.Label1, g.ShipGrid, name, g.Label2, g.BoardGrid})
            QVERIFY2(form.contains(r), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
        QVERIFY(g.Label1.bottom() < g.ShipGrid.top());
        QVERIFY(g.ShipGrid.bottom() < g.Label2.top() && g.ShipGrid.bottom() < name.top());
        QVERIFY(!Overlap(name, g.Label2));
        QVERIFY(g.Label2.bottom() < g.BoardGrid.top() && name.bottom() < g.BoardGrid.top());
        for (const QRect& r : {g.Label1, g.ShipGrid, g.BoardGrid})
            QCOMPARE(r.left(), 416);  // beside the instructions (16 to 393)
        QVERIFY(g.Form.width() >= 854 && g.Form.height() >= 604);
        // The footer (20 high) and the 15 pixels above it stay clear of the board.
        QCOMPARE(g.Form.height(), std::max(604, g.BoardGrid.bottom() + 1 + 35));
        // The fleet has a row per class and a picture column per square of the longest ship.
        const int cells = g.FleetColumns[0] + g.FleetColumns[1] + g.FleetColumns[2] + shape.LongestShip * (g.FleetCell + 1) + 3 + 4;
        QCOMPARE(g.ShipGrid.width(), cells + 64);
        QCOMPARE(g.ShipGrid.height(), shape.ShipClasses * (g.FleetCell + 1) + 4 + 1);
    }

    // A window opens at the zoom chosen last when its board fits on the screen; else at the
    // largest step at which it fits, or at which the board no longer makes the form too large.
    void OpensAtAZoomThatFits_data()
    {
        QTest::addColumn<TBoardShape>("shape");
        QTest::addColumn<int>("preferred");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<int>("percent");
        QTest::newRow("10 x 10 on a large screen") << Standard << ActualSizeStep << QSize(1916, 1100) << 100;
        QTest::newRow("10 x 10 at 150% on a large screen") << Standard << 7 << QSize(1916, 1100) << 150;
        QTest::newRow("10 x 10 at 200% on a laptop") << Standard << 9 << LaptopRoom << 110;
        // The form is too large for 800 x 600 at any zoom: the board is not what makes it so.
        QTest::newRow("10 x 10 on 800 x 600") << Standard << ActualSizeStep << QSize(796, 600 - 38 - 42) << 100;
        QTest::newRow("15 x 15 on a laptop") << Fifteen << ActualSizeStep << LaptopRoom << 80;
        QTest::newRow("15 x 15 on a large screen") << Fifteen << ActualSizeStep << QSize(1916, 1100) << 100;
        QTest::newRow("12 x 12 on 800 x 600: down to the instructions' height")
            << Shape(12, 12, 5, 5) << ActualSizeStep << QSize(796, 600 - 38 - 42) << 80;
        QTest::newRow("a smaller zoom chosen stays") << Fifteen << 0 << QSize(1916, 1100) << 67;
        QTest::newRow("no room at all: the smallest") << Fifteen << ActualSizeStep << QSize(300, 200) << 67;
    }
    void OpensAtAZoomThatFits()
    {
        QFETCH(TBoardShape, shape);
        QFETCH(int, preferred);
        QFETCH(QSize, room);
        QFETCH(int, percent);
        const int step = OpeningStep(shape, preferred, room);
        QCOMPARE(ZoomSteps[static_cast<std::size_t>(step)], percent);
    }

    // The 15 x 15 board's window opens whole on a 1366 x 768 screen, at the largest step that does.
    void FifteenFitsALaptopScreen()
    {
        const int step = OpeningStep(Fifteen, ActualSizeStep, LaptopRoom);
        const QSize form = LayOut(Fifteen, ZoomSteps[static_cast<std::size_t>(step)]).Form;
        QVERIFY(form.width() <= LaptopRoom.width() && form.height() <= LaptopRoom.height());
        QVERIFY(LayOut(Fifteen, ZoomSteps[static_cast<std::size_t>(step + 1)]).Form.height() > LaptopRoom.height());
    }

    // What a window enlarged by hand gains goes to the board, square by square.
    void TheBoardTakesTheRoomGained_data()
    {
        QTest::addColumn<TBoardShape>("shape");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QSize>("gained");
        QTest::addColumn<int>("cell");
        QTest::newRow("none") << Standard << 100 << QSize(0, 0) << 30;
        QTest::newRow("11 pixels each way: one more a square") << Standard << 100 << QSize(11, 11) << 31;
        QTest::newRow("10 pixels: not yet") << Standard << 100 << QSize(10, 300) << 30;
        QTest::newRow("the narrower way decides") << Standard << 100 << QSize(300, 110) << 40;
        QTest::newRow("6 x 6 has only seven lines to share it") << Shape(6, 6, 3, 3) << 100 << QSize(70, 70) << 40;
        QTest::newRow("at 80%") << Fifteen << 80 << QSize(160, 160) << 34;
        QTest::newRow("never past the largest") << Standard << 100 << QSize(5000, 5000) << LargestCell;
    }
    void TheBoardTakesTheRoomGained()
    {
        QFETCH(TBoardShape, shape);
        QFETCH(int, percent);
        QFETCH(QSize, gained);
        QFETCH(int, cell);
        const QSize room = LayOut(shape, percent).Form + gained;
        QCOMPARE(FittingBoardCell(shape, percent, room), cell);
        const TFormGeometry g = LayOut(shape, percent, cell);
        QVERIFY(g.Form.width() <= room.width() && g.Form.height() <= room.height());
        QCOMPARE(g.ShipGrid, LayOut(shape, percent).ShipGrid);  // the fleet keeps the zoom's size
    }
};

QTEST_GUILESS_MAIN(FormGeometryTest)
#include "FormGeometryTest.moc"
