// Pages painted with QPainter, read back from the pixels: each square of the board by the colours
// of its glyph, the grid's lines, and each total's ink inside the box the page gives its text, at
// two scales; and a page fitted to paper of another size.
#include "engine/TextFormat.h"
#include "paper/Layout.h"
#include "ui/print/PaperPainter.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

using namespace skerrow;

namespace {

// Every kind of square the page draws: the two ends of a ship across and down, a middle, a
// one-square ship, a part of unknown kind and water; the fifth column's total is not told.
constexpr const char* Fixture = R"(name: Painted
fleet: 3 2 2 1 1 1
    1 2 0 3 - 1
 2  < > . . . .
 0  . . . ~ . .
 1  . . . ^ . .
 3  . o . + . .
 2  . . . v . *
 2  ~ . . . . .
)";

constexpr const char* Squares = "<>....\n"
                                "...~..\n"
                                "...^..\n"
                                ".o.+..\n"
                                "...v.*\n"
                                "~.....\n";

paper::TLaidOutPage FixturePage()
{
    const TPuzzleDefPtr Def = ReadPuzzleText(Fixture, "fixture").at(0);
    return paper::LayOut({paper::ForPaper(Def, Def->Name())}, {}).at(0);
}

// The page painted on white at Scale pixels a point.
QImage Painted(const paper::TPage& Page, double Scale)
{
    QImage Image(static_cast<int>(std::ceil(Page.Width * Scale)), static_cast<int>(std::ceil(Page.Height * Scale)),
                 QImage::Format_RGB32);
    Image.fill(Qt::white);
    QPainter Painter(&Image);
    Painter.scale(Scale, Scale);
    PaintPage(Painter, Page);
    return Image;
}

class TReader {
public:
    TReader(QImage Image, double Scale) : Image(std::move(Image)), Scale(Scale) {}

    QColor At(double X, double Y) const
    {
        return Image.pixelColor(static_cast<int>(std::floor(X * Scale)), static_cast<int>(std::floor(Y * Scale)));
    }

    // The square's glyph from its pixels: water by its tint, nothing by white, a ship part by
    // the shape of its gray, where it leans and how much of the square it covers: half a disc
    // leans away from its round side, a middle covers more than a one-square ship, which covers
    // more than a diamond.
    char Square(const paper::TBox& Grid, double Cell, int Col, int Row) const
    {
        const QColor Middle = At(Grid.Left + (Col + 0.5) * Cell, Grid.Top + (Row + 0.5) * Cell);
        if (Middle == QColor(214, 234, 248))
            return '~';
        if (Middle == Qt::white)
            return '.';
        const int Left = static_cast<int>(std::ceil((Grid.Left + Col * Cell) * Scale));
        const int Top = static_cast<int>(std::ceil((Grid.Top + Row * Cell) * Scale));
        const int Side = static_cast<int>(Cell * Scale) - 1;
        double Gray = 0, X = 0, Y = 0;
        for (int y = Top; y < Top + Side; ++y)
            for (int x = Left; x < Left + Side; ++x) {
                const QColor C = Image.pixelColor(x, y);
                if (std::abs(C.red() - 128) < 16 && C.red() == C.green() && C.green() == C.blue()) {
                    ++Gray;
                    X += (x + 0.5 - Left) / Side - 0.5;
                    Y += (y + 0.5 - Top) / Side - 0.5;
                }
            }
        if (Gray == 0)
            return '?';
        const double Leans = 0.06, Covered = Gray / (Side * Side);
        X /= Gray;
        Y /= Gray;
        if (std::abs(X) > Leans)
            return X > 0 ? '<' : '>';
        if (std::abs(Y) > Leans)
            return Y > 0 ? '^' : 'v';
        return Covered > 0.51 ? '+' : Covered > 0.34 ? 'o' : Covered > 0.15 ? '*' : '?';
    }

    // The box (in points) of the pixels inside Box darker than Ink; empty when there are none.
    QRectF InkIn(const QRectF& Box, int Ink = 160) const
    {
        QRect Found;
        const QRect Pixels(QPoint(static_cast<int>(Box.left() * Scale), static_cast<int>(Box.top() * Scale)),
                           QPoint(static_cast<int>(Box.right() * Scale), static_cast<int>(Box.bottom() * Scale)));
        for (int y = Pixels.top(); y <= Pixels.bottom(); ++y)
            for (int x = Pixels.left(); x <= Pixels.right(); ++x)
                if (qGray(Image.pixel(x, y)) < Ink)
                    Found |= QRect(x, y, 1, 1);
        if (Found.isNull())
            return {};
        return {Found.left() / Scale, Found.top() / Scale, Found.width() / Scale, Found.height() / Scale};
    }

    // The darkest pixel inside Box.
    QColor Darkest(const QRectF& Box) const
    {
        QColor Dark = Qt::white;
        for (int y = static_cast<int>(Box.top() * Scale); y <= static_cast<int>(Box.bottom() * Scale); ++y)
            for (int x = static_cast<int>(Box.left() * Scale); x <= static_cast<int>(Box.right() * Scale); ++x)
                if (qGray(Image.pixel(x, y)) < qGray(Dark.rgb()))
                    Dark = Image.pixelColor(x, y);
        return Dark;
    }

private:
    QImage Image;
    double Scale;
};

// The fixture's page, painted at Scale pixels a point, with its board's grid and squares.
struct TPainted {
    explicit TPainted(double Scale)
        : Page(FixturePage()), Grid(*Page.Frames.at(0).Grid), Cell(Grid.Width / 6), Read(Painted(Page.Page, Scale), Scale)
    {
    }

    paper::TLaidOutPage Page;
    paper::TBox Grid;
    double Cell;
    TReader Read;
};

QRectF RectOf(const paper::TBox& Box) { return {Box.Left, Box.Top, Box.Width, Box.Height}; }

} // namespace

class PaperPainterTest : public QObject {
    Q_OBJECT

private slots:
    void Scales_data()
    {
        QTest::addColumn<double>("scale");
        QTest::newRow("72 dpi") << 1.5;
        QTest::newRow("300 dpi") << 300.0 / 72;
    }

    void TheBoardsSquaresReadBackFromThePixels_data() { Scales_data(); }
    void TheBoardsSquaresReadBackFromThePixels()
    {
        QFETCH(double, scale);
        const TPainted Drawn(scale);
        const auto& [Page, Grid, Cell, Read] = Drawn;
        QString Board;
        for (int Row = 0; Row < 6; ++Row) {
            for (int Col = 0; Col < 6; ++Col)
                Board += QLatin1Char(Read.Square(Grid, Cell, Col, Row));
            Board += QLatin1Char('\n');
        }
        QCOMPARE(Board, QString::fromLatin1(Squares));
    }

    // Every line between the squares is drawn where the page puts it, and nothing between them.
    void TheGridsLinesAreWhereThePageHasThem_data() { Scales_data(); }
    void TheGridsLinesAreWhereThePageHasThem()
    {
        QFETCH(double, scale);
        const TPainted Drawn(scale);
        const auto& [Page, Grid, Cell, Read] = Drawn;
        const double Across = Grid.Top + 2.5 * Cell;  // the third row: open but for its fourth square
        const double Down = Grid.Left + 2.5 * Cell;   // the third column, open all the way
        for (int k = 0; k <= 6; ++k) {
            const QRectF Vertical(Grid.Left + k * Cell - 1, Across, 2, 0);
            const QRectF Horizontal(Down, Grid.Top + k * Cell - 1, 0, 2);
            QVERIFY2(qGray(Read.Darkest(Vertical).rgb()) < 100, qPrintable(QStringLiteral("no line left of column %1").arg(k + 1)));
            QVERIFY2(qGray(Read.Darkest(Horizontal).rgb()) < 100, qPrintable(QStringLiteral("no line above row %1").arg(k + 1)));
        }
        for (int k = 0; k < 6; ++k)
            QCOMPARE(Read.InkIn(QRectF(Down - Cell * 0.3, Grid.Top + (k + 0.2) * Cell, Cell * 0.6, Cell * 0.6)), QRectF());
    }

    // Each total is inked inside the box the page gives its text, centred over its square, in
    // the text's size at any scale; the page number in its gray.
    void TheTotalsAreInkedInTheirTextsBoxes_data() { Scales_data(); }
    void TheTotalsAreInkedInTheirTextsBoxes()
    {
        QFETCH(double, scale);
        const TPainted Drawn(scale);
        const auto& [Page, Grid, Cell, Read] = Drawn;
        QStringList Columns, Rows;
        for (const paper::TItem& Item : Page.Page.Items) {
            const auto* Text = std::get_if<paper::TText>(&Item);
            if (!Text)
                continue;
            const QRectF Box = RectOf(paper::Bounds(Item));
            const bool Column = Box.bottom() <= Grid.Top && Box.top() >= Grid.Top - Cell;
            const bool Row = Box.right() <= Grid.Left && Box.left() >= Grid.Left - Cell && Box.top() >= Grid.Top;
            if (!Column && !Row)
                continue;
            (Column ? Columns : Rows) << QString::fromStdString(Text->Text);
            const QRectF Ink = Read.InkIn(Box.adjusted(-Cell / 4, -Cell / 4, Cell / 4, Cell / 4));
            const QString What = QStringLiteral("total %1 at (%2, %3)").arg(QString::fromStdString(Text->Text)).arg(Box.left()).arg(Box.top());
            QVERIFY2(!Ink.isEmpty(), qPrintable(What + QStringLiteral(": no ink")));
            QVERIFY2(Box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(Ink), qPrintable(What + QStringLiteral(": ink outside its box")));
            if (Text->Text != "-")
                QVERIFY2(Ink.height() > 0.5 * Box.height(), qPrintable(What + QStringLiteral(": too small")));
            const double Centre = Column ? Grid.Left + (std::floor((Box.center().x() - Grid.Left) / Cell) + 0.5) * Cell
                                         : Grid.Left - Cell / 2;
            // A digit's ink need not lie in the middle of its width: within a quarter of it.
            QVERIFY2(std::abs(Ink.center().x() - Centre) < Box.width() / 4,
                     qPrintable(What + QStringLiteral(": centred at %1, not at %2").arg(Ink.center().x()).arg(Centre)));
        }
        QCOMPARE(Columns, QStringList({"1", "2", "0", "3", "-", "1"}));
        QCOMPARE(Rows, QStringList({"2", "0", "1", "3", "2", "2"}));

        const auto& Footer = std::get<paper::TText>(Page.Page.Items.back());
        QCOMPARE(Footer.Text, std::string("Page 1 of 1"));
        const QColor Gray = Read.Darkest(RectOf(paper::Bounds(Page.Page.Items.back())));
        QVERIFY2(std::abs(Gray.red() - 90) < 30 && Gray.red() == Gray.blue(), qPrintable(Gray.name()));
    }

    // A page on paper of another size is scaled to fit it whole, and centred.
    void FitsPaperOfAnotherSize_data()
    {
        QTest::addColumn<QSizeF>("page");
        QTest::addColumn<QRectF>("target");
        QTest::addColumn<QRectF>("placed");
        QTest::newRow("A4 at 300 dpi") << QSizeF(595.276, 841.89) << QRectF(0, 0, 2480.3, 3507.9)
                                       << QRectF(0, 0, 2480.3, 3507.9);
        QTest::newRow("Letter on A4") << QSizeF(612, 792) << QRectF(0, 0, 595.276, 841.89)
                                      << QRectF(0, 35.77, 595.276, 770.36);
        QTest::newRow("A4 on Letter, offset") << QSizeF(595.276, 841.89) << QRectF(10, 20, 612, 792)
                                              << QRectF(36.0, 20, 560.0, 792);
    }
    void FitsPaperOfAnotherSize()
    {
        QFETCH(QSizeF, page);
        QFETCH(QRectF, target);
        QFETCH(QRectF, placed);
        const paper::TPage Page{page.width(), page.height(), {}};
        const QRectF Got = PageToTarget(Page, target).mapRect(QRectF(QPointF(0, 0), page));
        const auto Near = [](double A, double B) { return std::abs(A - B) < 0.1; };
        QVERIFY2(Near(Got.left(), placed.left()) && Near(Got.top(), placed.top()) && Near(Got.width(), placed.width()) &&
                     Near(Got.height(), placed.height()),
                 qPrintable(QStringLiteral("%1, %2 %3 x %4").arg(Got.left()).arg(Got.top()).arg(Got.width()).arg(Got.height())));
    }
};

QTEST_MAIN(PaperPainterTest)
#include "PaperPainterTest.moc"
