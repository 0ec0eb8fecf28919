// The grid widget: its geometry, its clicks and which cells it paints, on real widgets.
#include "DrawTestSupport.h"
#include "ui/draw/StringGrid.h"

#include <QTest>

#include <cmath>

#include <memory>
#include <vector>

using namespace skerrow;
using namespace skerrow::test;

namespace {

// The board as the window has it: 11 x 11 cells of 30, one fixed column and row.
std::unique_ptr<TStringGrid> BoardLikeGrid()
{
    auto grid = std::make_unique<TStringGrid>(11, 11, 1, 1, 30, 30);
    grid->resize(345, 345);
    return grid;
}

// The fleet as the window has it: 7 x 4, no fixed cells, columns 0-2 widened.
std::unique_ptr<TStringGrid> FleetLikeGrid()
{
    auto grid = std::make_unique<TStringGrid>(7, 4, 0, 0, 30, 30);
    grid->SetColWidth(0, 90);
    grid->SetColWidth(1, 50);
    grid->SetColWidth(2, 50);
    grid->resize(385, 129);
    return grid;
}

// Records every cell the grid has painted.
struct TPaintLog {
    std::vector<TGridCell> Cells;
    qreal Ratio = 0;

    void Attach(TStringGrid& Grid)
    {
        Grid.OnDrawCell = [this](TCanvas& Canvas, int ACol, int ARow, TRect Rect) {
            Cells.push_back({ACol, ARow});
            Ratio = Canvas.PixelRatio();
            Canvas.SetBrushColor(Qt::white);
            Canvas.FillRect(Rect);
        };
    }

    // Runs the queued events until a round of them paints nothing more, so that what is counted
    // afterwards comes from the change alone and not from a paint of the showing still on its way.
    void WaitUntilQuiet()
    {
        std::size_t before = 0;
        do {
            before = Cells.size();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        } while (Cells.size() != before);
    }
};

enum class TMouseAction { Click, PressOnly, RightClick, DoubleClick };

} // namespace

Q_DECLARE_METATYPE(TGridCell)
Q_DECLARE_METATYPE(TMouseAction)

class StringGridTest : public QObject {
    Q_OBJECT
private slots:
    void MouseToCellFindsTheCellUnderAPoint_data()
    {
        QTest::addColumn<bool>("Fleet");
        QTest::addColumn<QPoint>("Point");
        QTest::addColumn<TGridCell>("Cell");
        const TGridCell none{-1, -1};
        // Board: the frame is x 0-1, cell c spans 2 + 31c to 31 + 31c, its grid line follows.
        QTest::newRow("board: first pixel of the corner") << false << QPoint(2, 2) << TGridCell{0, 0};
        QTest::newRow("board: last pixel of the corner") << false << QPoint(31, 31) << TGridCell{0, 0};
        QTest::newRow("board: first pixel of square (1, 1)") << false << QPoint(33, 33) << TGridCell{1, 1};
        QTest::newRow("board: inside square (4, 7)") << false << QPoint(2 + 4 * 31 + 15, 2 + 7 * 31 + 3)
                                                     << TGridCell{4, 7};
        QTest::newRow("board: last square's last pixel") << false << QPoint(341, 341) << TGridCell{10, 10};
        QTest::newRow("board: vertical grid line") << false << QPoint(32, 50) << none;
        QTest::newRow("board: horizontal grid line") << false << QPoint(50, 63) << none;
        QTest::newRow("board: line after the last column") << false << QPoint(342, 50) << none;
        QTest::newRow("board: left frame") << false << QPoint(1, 50) << none;
        QTest::newRow("board: right frame") << false << QPoint(343, 50) << none;
        QTest::newRow("board: outside") << false << QPoint(400, 50) << none;
        QTest::newRow("board: left of the widget") << false << QPoint(-3, 50) << none;
        // Fleet: columns 90, 50, 50, then 30 each; past the last column the widget is empty.
        QTest::newRow("fleet: end of the name column") << true << QPoint(91, 10) << TGridCell{0, 0};
        QTest::newRow("fleet: line after the name column") << true << QPoint(92, 10) << none;
        QTest::newRow("fleet: start of the total column") << true << QPoint(93, 40) << TGridCell{1, 1};
        QTest::newRow("fleet: start of the first picture") << true << QPoint(195, 100) << TGridCell{3, 3};
        QTest::newRow("fleet: empty area past the cells") << true << QPoint(350, 40) << none;
        QTest::newRow("fleet: below the last row") << true << QPoint(40, 126) << none;
    }
    void MouseToCellFindsTheCellUnderAPoint()
    {
        QFETCH(bool, Fleet);
        QFETCH(QPoint, Point);
        QFETCH(TGridCell, Cell);
        const auto grid = Fleet ? FleetLikeGrid() : BoardLikeGrid();
        const TGridCell found = grid->MouseToCell(Point);
        QCOMPARE(found.Col, Cell.Col);
        QCOMPARE(found.Row, Cell.Row);
    }

    // Frame 2 + 11 cells of 30 + 11 lines + frame 2: 345 pixels each way.
    void CellRectsTileTheBoard()
    {
        const auto grid = BoardLikeGrid();
        QCOMPARE(grid->sizeHint(), QSize(345, 345));
        for (int row = 0; row < 11; ++row) {
            for (int col = 0; col < 11; ++col) {
                const TRect cell = grid->CellRect(col, row);
                QCOMPARE(cell.Width(), 30);
                QCOMPARE(cell.Height(), 30);
                QCOMPARE(grid->MouseToCell({cell.Left, cell.Top}), (TGridCell{col, row}));
                QCOMPARE(grid->MouseToCell({cell.Right - 1, cell.Bottom - 1}), (TGridCell{col, row}));
                QCOMPARE(grid->MouseToCell({cell.Right, cell.Top}), TGridCell{});
            }
        }
    }

    void ClicksAndDoubleClicks_data()
    {
        QTest::addColumn<TMouseAction>("Action");
        QTest::addColumn<QPoint>("Point");
        QTest::addColumn<int>("Clicks");
        QTest::addColumn<int>("DoubleClicks");
        const QPoint square(2 + 5 * 31 + 10, 2 + 3 * 31 + 10);
        const QPoint header(2 + 5 * 31 + 10, 10);
        QTest::newRow("click on a square") << TMouseAction::Click << square << 1 << 0;
        QTest::newRow("click on a header") << TMouseAction::Click << header << 0 << 0;
        QTest::newRow("click on the corner") << TMouseAction::Click << QPoint(10, 10) << 0 << 0;
        QTest::newRow("click on a grid line") << TMouseAction::Click << QPoint(32, 50) << 0 << 0;
        QTest::newRow("press without release") << TMouseAction::PressOnly << square << 0 << 0;
        QTest::newRow("right click on a square") << TMouseAction::RightClick << square << 0 << 0;
        QTest::newRow("double-click on a square: one click, one double")
            << TMouseAction::DoubleClick << square << 1 << 1;
        QTest::newRow("double-click on a header") << TMouseAction::DoubleClick << header << 0 << 1;
    }
    void ClicksAndDoubleClicks()
    {
        QFETCH(TMouseAction, Action);
        QFETCH(QPoint, Point);
        QFETCH(int, Clicks);
        QFETCH(int, DoubleClicks);
        const auto grid = BoardLikeGrid();
        int clicks = 0;
        int doubleClicks = 0;
        grid->OnClick = [&] { ++clicks; };
        grid->OnDblClick = [&] { ++doubleClicks; };
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));

        switch (Action) {
        case TMouseAction::Click: QTest::mouseClick(grid.get(), Qt::LeftButton, {}, Point); break;
        case TMouseAction::PressOnly: QTest::mousePress(grid.get(), Qt::LeftButton, {}, Point); break;
        case TMouseAction::RightClick: QTest::mouseClick(grid.get(), Qt::RightButton, {}, Point); break;
        case TMouseAction::DoubleClick:
            // What a real double-click delivers: press, release, double-click, release.
            QTest::mouseClick(grid.get(), Qt::LeftButton, {}, Point);
            QTest::mouseDClick(grid.get(), Qt::LeftButton, {}, Point);
            QTest::mouseRelease(grid.get(), Qt::LeftButton, {}, Point);
            break;
        }
        QCOMPARE(clicks, Clicks);
        QCOMPARE(doubleClicks, DoubleClicks);
        if (Action == TMouseAction::PressOnly)
            QTest::mouseRelease(grid.get(), Qt::LeftButton, {}, Point);
    }

    void RepaintsWhatWasInvalidated_data()
    {
        QTest::addColumn<QString>("Change");
        QTest::addColumn<int>("Painted");
        QTest::newRow("InvalidateCell: that cell alone") << QStringLiteral("cell") << 1;
        QTest::newRow("Invalidate: every cell") << QStringLiteral("all") << 121;
        QTest::newRow("a column width: every cell") << QStringLiteral("width") << 121;
    }
    void RepaintsWhatWasInvalidated()
    {
        QFETCH(QString, Change);
        QFETCH(int, Painted);
        const auto grid = BoardLikeGrid();
        TPaintLog log;
        log.Attach(*grid);
        grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(grid.get()));
        QTRY_VERIFY(log.Cells.size() >= 121);
        log.WaitUntilQuiet();
        log.Cells.clear();

        if (Change == QLatin1String("cell"))
            grid->InvalidateCell(4, 7);
        else if (Change == QLatin1String("all"))
            grid->Invalidate();
        else
            grid->SetColWidth(10, 25);
        QTRY_COMPARE(static_cast<int>(log.Cells.size()), Painted);
        if (Painted == 1)
            QCOMPARE(log.Cells.front(), (TGridCell{4, 7}));
    }

    // A grid rendered at twice the pixel density has twice the pixels and paints its cells at that
    // density, not scaled up from a coarse picture.
    void PaintsAtTheTargetsPixelRatio()
    {
        const auto grid = BoardLikeGrid();
        TPaintLog log;
        log.Attach(*grid);
        QImage image(690, 690, QImage::Format_RGB32);
        image.setDevicePixelRatio(2);
        grid->render(&image);

        QCOMPARE(image.size(), QSize(690, 690));
        QCOMPARE(log.Ratio, 2.0);
        QCOMPARE(static_cast<int>(log.Cells.size()), 121);
        // The line after column 0 lies at x 32: device columns 64 and 65.
        const QColor line = image.pixelColor(64, 100);
        QCOMPARE(image.pixelColor(65, 100), line);
        QVERIFY(line != White);
        QCOMPARE(image.pixelColor(63, 100), White);
        QCOMPARE(image.pixelColor(66, 100), White);

        const QImage grabbed = grid->grab().toImage();
        QCOMPARE(grabbed.size(), grid->size() * grabbed.devicePixelRatio());
    }

    // At a fractional scale every line between cells is the same whole number of device pixels,
    // across and down; only the cells take up what is left over.
    void LinesAreEquallyThickAtFractionalScales_data()
    {
        QTest::addColumn<qreal>("Ratio");
        for (qreal ratio : {1.25, 1.5, 1.75, 2.5})
            QTest::newRow(qPrintable(QString::number(ratio))) << ratio;
    }
    void LinesAreEquallyThickAtFractionalScales()
    {
        QFETCH(qreal, Ratio);
        const auto grid = BoardLikeGrid();
        TPaintLog log;
        log.Attach(*grid);
        const int side = static_cast<int>(std::ceil(345 * Ratio));
        QImage image(side, side, QImage::Format_RGB32);
        image.setDevicePixelRatio(Ratio);
        image.fill(Qt::black);
        grid->render(&image);
        QCOMPARE(static_cast<int>(log.Cells.size()), 121);

        // The lengths of the runs of other pixels between white ones, along a line of pixels.
        auto gaps = [&](bool Across) {
            QList<int> runs;
            const int middle = qRound((2 + 5 * 31 + 15) * Ratio);
            int run = 0;
            bool seenWhite = false;
            for (int k = 0; k < side; ++k) {
                const QColor pixel = Across ? image.pixelColor(k, middle) : image.pixelColor(middle, k);
                if (pixel == White) {
                    if (seenWhite && run > 0)
                        runs << run;
                    seenWhite = true;
                    run = 0;
                } else {
                    ++run;
                }
            }
            return runs;
        };
        for (bool across : {true, false}) {
            // The ten lines between the eleven cells; the frame's shades follow the last cell.
            const QList<int> lines = gaps(across).mid(0, 10);
            QCOMPARE(lines.size(), 10);
            QCOMPARE(lines.count(lines.front()), 10);
            QCOMPARE(lines.front(), std::max(1, static_cast<int>(Ratio)));
        }
    }
};

QTEST_MAIN(StringGridTest)
#include "StringGridTest.moc"
