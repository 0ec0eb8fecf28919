// The canvas primitives the pictures rely on: the flood fill, lines that stop before their end
// point, and text standing on the brush colour.
#include "DrawTestSupport.h"

#include <QTest>

using namespace skerrow;
using namespace skerrow::test;

namespace {

// Pictures as text: '.' white, '#' black, 'o' the fill's gray, '~' yellow.
QColor ColourOf(QChar Ch)
{
    // Any character not listed, '.' among them, becomes white, so a typing slip in a picture shows
    // up as white and not as an error.
    switch (Ch.toLatin1()) {
    case '#': return Black;
    case 'o': return ShipGray;
    case '~': return QColor(255, 255, 0);
    default: return White;
    }
}

// The reverse of ColourOf, found by trying its characters one by one. A colour that is none of the
// four, such as a blended edge, gives '?', which no expected picture contains, so it fails the
// comparison.
QChar CharOf(const QColor& Colour)
{
    for (const char ch : {'.', '#', 'o', '~'})
        if (ColourOf(QLatin1Char(ch)) == Colour)
            return QLatin1Char(ch);
    return QLatin1Char('?');
}

// The first row sets the width, so there must be at least one row and none may be longer than the
// first. Shorter rows are filled up with white.
QImage FromPicture(const QStringList& Rows)
{
    QImage image = FilledImage(static_cast<int>(Rows.first().size()), static_cast<int>(Rows.size()), White);
    for (int y = 0; y < Rows.size(); ++y)
        for (int x = 0; x < Rows[y].size(); ++x)
            image.setPixelColor(x, y, ColourOf(Rows[y][x]));
    return image;
}

// Comparing text and not images lets a failed test show the row that differs.
QStringList ToPicture(const QImage& Image)
{
    QStringList rows;
    for (int y = 0; y < Image.height(); ++y) {
        QString row;
        for (int x = 0; x < Image.width(); ++x)
            row += CharOf(Image.pixelColor(x, y));
        rows << row;
    }
    return rows;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot of the same name without that ending, which then runs once per row.
class CanvasTest : public QObject {
    Q_OBJECT
private slots:
    void FloodFillPaintsTheConnectedAreaOfTheColour_data()
    {
        // The names of the columns must match the variables in QFETCH exactly, and the values of
        // each row follow the order of the columns.
        QTest::addColumn<QStringList>("Before");
        QTest::addColumn<QPoint>("Seed");
        QTest::addColumn<QColor>("Colour");
        QTest::addColumn<QStringList>("After");

        // The white columns 5 and 6 lie outside the wall and must stay white, so replacing every
        // white pixel of the image would fail here.
        QTest::newRow("the enclosed area, not the separate one of the same colour")
            << QStringList{"#####..", "#...#..", "#...#..", "#####.."} << QPoint(2, 1) << White
            << QStringList{"#####..", "#ooo#..", "#ooo#..", "#####.."};
        QTest::newRow("a diagonal touch does not connect")
            << QStringList{"..#...", "..#...", "###...", "......"} << QPoint(0, 0) << White
            << QStringList{"oo#...", "oo#...", "###...", "......"};
        // From the top left the way leads right, down at column 4, back left, down at column 0 and
        // right again. A fill that only spreads down and to the right would stop early.
        QTest::newRow("a winding area is followed round its bends")
            << QStringList{".....", "####.", ".....", ".####", "....."} << QPoint(0, 0) << White
            << QStringList{"ooooo", "####o", "ooooo", "o####", "ooooo"};
        // The colour passed is the one to replace, not a border to stop at: the seed stands on
        // black while white is asked for, so the white area inside stays too.
        QTest::newRow("a seed of another colour paints nothing")
            << QStringList{"#####", "#...#", "#####"} << QPoint(0, 0) << White
            << QStringList{"#####", "#...#", "#####"};
        // Yellow touches the black area and must not be taken for it. Four black pixels are joined
        // to the seed and turn gray.
        QTest::newRow("only exactly the colour is taken, here black")
            << QStringList{"##~..", "#~~..", "#...."} << QPoint(0, 0) << Black
            << QStringList{"oo~..", "o~~..", "o...."};
        // Column 5 is beyond the image's three columns. The call must return without painting and
        // without reading outside the image.
        QTest::newRow("a seed outside the image paints nothing")
            << QStringList{"...", "..."} << QPoint(5, 0) << White << QStringList{"...", "..."};
    }
    void FloodFillPaintsTheConnectedAreaOfTheColour()
    {
        QFETCH(QStringList, Before);
        QFETCH(QPoint, Seed);
        QFETCH(QColor, Colour);
        QFETCH(QStringList, After);
        QImage image = FromPicture(Before);
        {
            TCanvas canvas(image);
            canvas.SetBrushColor(ShipGray);
            canvas.FloodFill(Seed.x(), Seed.y(), Colour);
        }
        QCOMPARE(ToPicture(image), After);
    }

    // On a HiDPI image the fill runs over device pixels: a wall half a logical pixel wide holds
    // it, and the seed lands where its logical point lies.
    void FloodFillWorksOnDevicePixelsAtRatio2()
    {
        // 10 by 10 logical pixels at ratio 2 make 20 by 20 device pixels. setPixelColor and
        // pixelColor count in device pixels, which is why the wall's loop runs to 20.
        QImage image = FilledImage(10, 10, White, 2);
        for (int y = 0; y < 20; ++y)
            image.setPixelColor(9, y, Black);  // between logical x 4 and 5
        {
            TCanvas canvas(image);
            canvas.SetBrushColor(ShipGray);
            canvas.FloodFill(6, 2, White);  // right of the wall; unscaled it would be left of it
        }
        // Device columns 0-8 stay white, 10-19 turn gray.
        QCOMPARE(CountPixels(image, QRect(0, 0, 4, 10), White), 8 * 20);
        // Device column 8 shares logical column 4 with the wall, so the count above, which ends at
        // logical column 3, leaves it out. It is checked pixel by pixel here.
        for (int y = 0; y < 20; ++y)
            QCOMPARE(image.pixelColor(8, y), White);
        QCOMPARE(image.pixelColor(10, 0), ShipGray);
        // Logical columns 5 to 9 are device columns 10 to 19: 10 columns of 20 rows, all filled.
        QCOMPARE(CountPixels(image, QRect(5, 0, 5, 10), ShipGray), 10 * 20);
    }

    void FloodFillStaysInsideTheClip_data()
    {
        QTest::addColumn<TRect>("Clip");
        QTest::addColumn<QStringList>("After");
        // Right and bottom are not part of the clip: from 2 to 6 the columns 2 to 5 are painted,
        // although the whole image is white and connected.
        QTest::newRow("a clip around the seed")
            << TRect{2, 0, 6, 4} << QStringList{"..oooo....", "..oooo....", "..oooo....", "..oooo...."};
        // A clip without any area lets nothing through, not even the seed. It must not be taken
        // for having no clip.
        QTest::newRow("an empty clip") << TRect{3, 1, 3, 1}
                                       << QStringList{"..........", "..........", "..........", ".........."};
    }
    void FloodFillStaysInsideTheClip()
    {
        QFETCH(TRect, Clip);
        QFETCH(QStringList, After);
        QImage image = FilledImage(10, 4, White);
        {
            TCanvas canvas(image);
            canvas.SetBrushColor(ShipGray);
            canvas.SetClipRect(Clip);
            canvas.FloodFill(3, 1, White);
        }
        QCOMPARE(ToPicture(image), After);
    }

    // A line stops short of its end point, so the cross of a cell drawn to Right and Bottom stays
    // inside the cell.
    void LinesLeaveOutTheirEndPoint()
    {
        QImage image = FilledImage(7, 5, White);
        {
            TCanvas canvas(image);
            // From column 0 to 5 the line covers columns 0 to 4, five pixels.
            canvas.MoveTo(0, 0);
            canvas.LineTo(5, 0);
            // The diagonal covers (0,1), (1,2), (2,3) and (3,4). Its end point (4,5) would lie
            // below the image's last row.
            canvas.MoveTo(0, 1);
            canvas.LineTo(4, 5);
            canvas.MoveTo(6, 4);
            canvas.LineTo(6, 1);
        }
        QCOMPARE(ToPicture(image), (QStringList{"#####..", "#.....#", ".#....#", "..#...#", "...#..."}));
    }

    // Shapes cover the pixels from their first corner up to, not including, their second.
    void RectangleAndEllipseCoverTheirBoxExactly()
    {
        QImage image = FilledImage(16, 8, White);
        {
            TCanvas canvas(image);
            canvas.SetBrushColor(ShipGray);
            // From 1 to 7 the box covers columns and rows 1 to 6. The black outline takes the
            // outermost of these, which leaves gray on 2 to 5.
            canvas.Rectangle(1, 1, 7, 7);
            // From 8 to 16 this covers columns 8 to 15, up to the image's last one. The picture is
            // the same from left and right and from top and bottom, so a shape moved by one pixel
            // would show.
            canvas.Ellipse(8, 0, 16, 8);
        }
        QCOMPARE(ToPicture(image), (QStringList{"..........####..", ".######..#oooo#.", ".#oooo#.#oooooo#",
                                                ".#oooo#.#oooooo#", ".#oooo#.#oooooo#", ".#oooo#.#oooooo#",
                                                ".######..#oooo#.", "..........####.."}));
    }

    void TextStandsOnTheBrushAtItsTopLeftCorner()
    {
        QImage image = FilledImage(60, 40, White);
        const QColor yellow(255, 255, 0);
        int width = 0;
        {
            TCanvas canvas(image);
            canvas.SetBrushColor(yellow);
            canvas.SetFontColor(Qt::red);
            // The width depends on the font of the machine, so it is measured, and the checks
            // below are worked out from it.
            width = canvas.TextWidth(QStringLiteral("10/4"));
            canvas.TextOut(10, 8, QStringLiteral("10/4"));
        }
        QVERIFY(width > 10);
        QCOMPARE(PixelAt(image, 10, 8), yellow);
        // The brush colour fills a box from column 10 up to 10 + width - 1; the column behind it,
        // the column before it and the row above it must still be white.
        QCOMPARE(PixelAt(image, 10 + width - 1, 8), yellow);
        QCOMPARE(PixelAt(image, 10 + width, 8), White);
        QCOMPARE(PixelAt(image, 9, 8), White);
        QCOMPARE(PixelAt(image, 10, 7), White);
        QVERIFY(CountPixels(image, QRect(10, 8, width, 20), QColor(Qt::red)) > 10);
        // Rows 0 to 7 lie above the text's origin, so no part of a glyph may reach into them.
        QCOMPARE(CountPixels(image, QRect(0, 0, 60, 8), QColor(Qt::red)), 0);
    }
};

// Supplies main(). The .moc file included below it holds the meta-object code for the class,
// needed here because a class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(CanvasTest)
#include "CanvasTest.moc"
