// The ship-part pictures, checked pixel by pixel in white cells: the flat side, the rounded
// extreme, the gray inside, and white just past the outline, where a fill that leaked out of its
// shape would show.
#include "DrawTestSupport.h"
#include "ui/draw/Glyphs.h"

#include <QTest>

using namespace skerrow;
using namespace skerrow::test;

namespace {

// Which routine to call, with its character argument.
struct TGlyphCall {
    char Routine = 'F';  // 'F' DrawFront, 'L' DrawLast, 'B' DrawBlock, 'P' DrawShipPart, 'W' DrawWater
    char Arg = 'H';
};

void Draw(TGlyphCall Call, TCanvas& Canvas, TRect Rect)
{
    switch (Call.Routine) {
    case 'F': DrawFront(Call.Arg, Canvas, Rect); break;
    case 'L': DrawLast(Call.Arg, Canvas, Rect); break;
    case 'P': DrawShipPart(Canvas, Rect); break;
    case 'W': DrawWater(Canvas, Rect); break;
    default: DrawBlock(Call.Arg, Canvas, Rect); break;
    }
}

struct TProbe {
    QPoint At;
    QColor Expected;
};

const TRect Cell30{0, 0, 30, 30};

const QList<TGlyphCall> HalfDiscs = {{'F', 'H'}, {'F', 'V'}, {'L', 'H'}, {'L', 'V'}};
const QList<TGlyphCall> AllGlyphs = {{'F', 'H'}, {'F', 'V'}, {'L', 'H'}, {'L', 'V'}, {'B', 'S'},
                                     {'B', 'C'}, {'P', ' '}, {'W', ' '}};

QByteArray Name(TGlyphCall Call)
{
    switch (Call.Routine) {
    case 'F': return QByteArray("DrawFront ") + Call.Arg;
    case 'L': return QByteArray("DrawLast ") + Call.Arg;
    case 'P': return "DrawShipPart";
    case 'W': return "DrawWater";
    default: return QByteArray("DrawBlock ") + Call.Arg;
    }
}

} // namespace

Q_DECLARE_METATYPE(TGlyphCall)
Q_DECLARE_METATYPE(TProbe)

class GlyphTest : public QObject {
    Q_OBJECT
private slots:
    void DrawsTheShapeInsideItsOutline_data()
    {
        QTest::addColumn<TGlyphCall>("Call");
        QTest::addColumn<TRect>("Rect");
        QTest::addColumn<QList<TProbe>>("Probes");

        const QColor B = Black, G = ShipGray, W = White;
        // 30 x 30 at (0, 0): r = 12. Each row: flat side, rounded extreme, inside, then white past
        // the extreme, past the flat side, diagonally outside the curve, and in the cell's corners.
        QTest::newRow("front H: centre (24,15), rounded to the left")
            << TGlyphCall{'F', 'H'} << Cell30
            << QList<TProbe>{{{24, 15}, B}, {{24, 3}, B}, {{24, 26}, B}, {{12, 15}, B}, {{20, 15}, G},
                             {{14, 15}, G}, {{10, 15}, W}, {{25, 15}, W}, {{26, 15}, W}, {{24, 28}, W},
                             {{13, 5}, W}, {{13, 25}, W}, {{0, 0}, W}, {{29, 29}, W}};
        QTest::newRow("front V: centre (15,24), rounded upwards")
            << TGlyphCall{'F', 'V'} << Cell30
            << QList<TProbe>{{{15, 24}, B}, {{3, 24}, B}, {{26, 24}, B}, {{15, 12}, B}, {{15, 20}, G},
                             {{15, 14}, G}, {{15, 10}, W}, {{15, 25}, W}, {{15, 26}, W}, {{5, 13}, W},
                             {{25, 13}, W}, {{0, 0}, W}, {{29, 29}, W}};
        QTest::newRow("last H: centre (6,15), rounded to the right, seed 2 inside")
            << TGlyphCall{'L', 'H'} << Cell30
            << QList<TProbe>{{{6, 15}, B}, {{6, 3}, B}, {{18, 15}, B}, {{8, 15}, G}, {{7, 15}, G},
                             {{16, 15}, G}, {{20, 15}, W}, {{4, 15}, W}, {{3, 15}, W}, {{17, 5}, W},
                             {{17, 25}, W}, {{0, 0}, W}, {{29, 29}, W}};
        QTest::newRow("last V: centre (15,6), rounded downwards")
            << TGlyphCall{'L', 'V'} << Cell30
            << QList<TProbe>{{{15, 6}, B}, {{3, 6}, B}, {{15, 18}, B}, {{15, 10}, G}, {{15, 16}, G},
                             {{15, 20}, W}, {{15, 4}, W}, {{15, 3}, W}, {{5, 17}, W}, {{25, 17}, W},
                             {{0, 0}, W}, {{29, 29}, W}};
        QTest::newRow("block S: square of side 24, 3 in from each edge")
            << TGlyphCall{'B', 'S'} << Cell30
            << QList<TProbe>{{{3, 3}, B}, {{26, 26}, B}, {{26, 3}, B}, {{4, 4}, B}, {{5, 5}, G},
                             {{15, 15}, G}, {{24, 24}, G}, {{2, 2}, W}, {{27, 27}, W}, {{2, 15}, W},
                             {{27, 15}, W}, {{15, 2}, W}, {{15, 27}, W}};
        QTest::newRow("block C: circle of diameter 24")
            << TGlyphCall{'B', 'C'} << Cell30
            << QList<TProbe>{{{15, 3}, B}, {{15, 26}, B}, {{3, 15}, B}, {{26, 15}, B}, {{15, 15}, G},
                             {{15, 6}, G}, {{15, 2}, W}, {{15, 27}, W}, {{2, 15}, W}, {{27, 15}, W},
                             {{3, 3}, W}, {{5, 5}, W}, {{25, 25}, W}};

        // A part of unknown kind: a diamond whose corners touch the circle's box, so white where the
        // circle's outline runs (7, 7) and where the square's corner would be black (3, 3).
        QTest::newRow("ship part: a diamond, corners 12 from the centre")
            << TGlyphCall{'P', ' '} << Cell30
            << QList<TProbe>{{{15, 3}, B}, {{3, 15}, B}, {{26, 15}, B}, {{15, 26}, B}, {{15, 15}, G},
                             {{15, 6}, G}, {{8, 15}, G}, {{19, 19}, G}, {{7, 7}, W}, {{3, 3}, W},
                             {{22, 22}, W}, {{15, 28}, W}, {{0, 0}, W}};
        // Water: the tint everywhere but on two waves; no black anywhere, so never a cross.
        const QColor T = WaterTint(), Wave = WaveBlue();
        QTest::newRow("water: tinted, two waves, no black")
            << TGlyphCall{'W', ' '} << Cell30
            << QList<TProbe>{{{0, 0}, T}, {{29, 29}, T}, {{1, 28}, T}, {{28, 1}, T}, {{15, 15}, T},
                             {{6, 6}, Wave}, {{9, 9}, Wave}, {{15, 10}, Wave}, {{6, 16}, Wave},
                             {{15, 20}, Wave}, {{15, 4}, T}, {{15, 26}, T}};

        // Any Dir but 'H' is vertical; any letter but 'S' is a circle.
        QTest::newRow("front '?' is vertical")
            << TGlyphCall{'F', '?'} << Cell30
            << QList<TProbe>{{{15, 24}, B}, {{15, 12}, B}, {{15, 20}, G}, {{24, 4}, W}, {{15, 10}, W}};
        QTest::newRow("last 'h' is vertical")
            << TGlyphCall{'L', 'h'} << Cell30
            << QList<TProbe>{{{15, 6}, B}, {{15, 18}, B}, {{15, 10}, G}, {{6, 25}, W}, {{15, 20}, W}};
        QTest::newRow("block 'Z' is a circle")
            << TGlyphCall{'B', 'Z'} << Cell30
            << QList<TProbe>{{{15, 3}, B}, {{15, 15}, G}, {{3, 3}, W}, {{4, 4}, W}};

        // 30 x 40 at (30, 40): r = 12 from the width; the centre (45, 72) from the height's eight
        // tenths. A radius from the height would reach up to y = 56.
        QTest::newRow("front V in 30 x 40: r from the width")
            << TGlyphCall{'F', 'V'} << TRect{30, 40, 60, 80}
            << QList<TProbe>{{{45, 72}, B}, {{33, 72}, B}, {{45, 60}, B}, {{45, 68}, G}, {{45, 58}, W},
                             {{45, 74}, W}, {{31, 72}, W}, {{59, 72}, W}, {{30, 40}, W}, {{59, 79}, W}};
        // 10 x 10: r = 4, the curve reaches x = 6. The seed 2 inside the flat side, at x = 4, fills;
        // a seed 4 inside would sit on the outline and fill nothing.
        QTest::newRow("last H in 10 x 10: the seed 2 inside the flat side")
            << TGlyphCall{'L', 'H'} << TRect{0, 0, 10, 10}
            << QList<TProbe>{{{2, 5}, B}, {{3, 5}, G}, {{4, 5}, G}, {{6, 5}, B}, {{7, 5}, W}, {{0, 5}, W}};
        // A cell away from the origin: every coordinate counts from Left and Top.
        QTest::newRow("last H at (60, 30)")
            << TGlyphCall{'L', 'H'} << TRect{60, 30, 90, 60}
            << QList<TProbe>{{{66, 45}, B}, {{78, 45}, B}, {{68, 45}, G}, {{76, 45}, G}, {{64, 45}, W},
                             {{80, 45}, W}, {{60, 30}, W}, {{89, 59}, W}};
    }
    void DrawsTheShapeInsideItsOutline()
    {
        QFETCH(TGlyphCall, Call);
        QFETCH(TRect, Rect);
        QFETCH(QList<TProbe>, Probes);
        QImage image = FilledImage(100, 100, White);
        {
            TCanvas canvas(image);
            Draw(Call, canvas, Rect);
        }
        for (const TProbe& probe : Probes)
            QVERIFY2(PixelAt(image, probe.At.x(), probe.At.y()) == probe.Expected,
                     qPrintable(QStringLiteral("pixel (%1, %2) is %3, expected %4")
                                    .arg(probe.At.x())
                                    .arg(probe.At.y())
                                    .arg(PixelAt(image, probe.At.x(), probe.At.y()).name(),
                                         probe.Expected.name())));
        // Nothing lands outside the cell.
        const int whiteOutside =
            CountPixels(image, image.rect(), White) - CountPixels(image, Rect.ToQRect(), White);
        QCOMPARE(whiteOutside, 100 * 100 - Rect.Width() * Rect.Height());
    }

    void WaterHasNoBlackPixel()
    {
        QImage image = FilledImage(30, 30, White);
        {
            TCanvas canvas(image);
            DrawWater(canvas, Cell30);
        }
        QCOMPARE(CountPixels(image, image.rect(), Black), 0);
        QVERIFY(CountPixels(image, image.rect(), WaveBlue()) > 60);
        QVERIFY(CountPixels(image, image.rect(), WaterTint()) > 30 * 30 / 2);
    }

    void OnlyOutlinesOnAnotherBackground_data()
    {
        QTest::addColumn<TGlyphCall>("Call");
        for (const TGlyphCall call : HalfDiscs + QList<TGlyphCall>{{'P', ' '}})
            QTest::newRow(Name(call)) << call;
    }
    void OnlyOutlinesOnAnotherBackground()
    {
        QFETCH(TGlyphCall, Call);
        const QColor yellow(255, 255, 221);
        QImage image = FilledImage(30, 30, yellow);
        {
            TCanvas canvas(image);
            Draw(Call, canvas, Cell30);
        }
        QCOMPARE(CountPixels(image, image.rect(), ShipGray), 0);
        QVERIFY(CountPixels(image, image.rect(), Black) > 60);
        QCOMPARE(PixelAt(image, 15, 15), yellow);
    }

    void LeavesAThinBlackPenAndAWhiteBrush_data()
    {
        QTest::addColumn<TGlyphCall>("Call");
        for (const TGlyphCall call : AllGlyphs)
            QTest::newRow(Name(call)) << call;
    }
    void LeavesAThinBlackPenAndAWhiteBrush()
    {
        QFETCH(TGlyphCall, Call);
        QImage image = FilledImage(30, 30, White);
        TCanvas canvas(image);
        canvas.SetPenWidth(5);
        canvas.SetPenColor(Qt::red);
        canvas.SetBrushColor(Qt::blue);
        Draw(Call, canvas, Cell30);
        QCOMPARE(canvas.PenWidth(), 1);
        QCOMPARE(canvas.PenColor(), Black);
        QCOMPARE(canvas.BrushColor(), White);
    }
};

QTEST_MAIN(GlyphTest)
#include "GlyphTest.moc"
