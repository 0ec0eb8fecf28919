/*
 * Paints solve times against the days on which they were finished, with a legend, a time scale and
 * a row of dates. SetSeries stores the data and derives Step and Top from the longest time;
 * painting only reads them, so a new scale comes about only through SetSeries. PlotArea and
 * PointOf turn a date and a number of seconds into widget coordinates, and the drawing methods
 * build on them, which keeps axis, lines and marks aligned. A grade's position in one list selects
 * both its mark and its colour.
 */
#include "records/SolveChart.h"

#include "ui/Language.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace skerrow {

namespace {

const QStringList& Grades()
{
    // The position counts: MarkOf casts it to a TMark and GradeColour indexes its palette with it,
    // so list, enum and palette must change together. "Search" is 4, which gives Down and the
    // fifth colour.
    static const QStringList All = {QStringLiteral("Easy"), QStringLiteral("Medium"), QStringLiteral("Hard"),
                                    QStringLiteral("Expert"), QStringLiteral("Search")};
    return All;
}

// Marks in the order of the grades; the last is for a grade not known.
enum class TMark { Circle, Square, Triangle, Diamond, Down, Hexagon };

TMark MarkOf(const QString& Grade)
{
    // A text outside the list, the empty grade included, gives -1 and must be caught before the
    // cast. "Hard" gives 2, a Triangle.
    const auto Index = Grades().indexOf(Grade);
    return Index < 0 ? TMark::Hexagon : static_cast<TMark>(Index);
}

QPainterPath MarkPath(TMark Mark, QPointF At, qreal Radius)
{
    QPainterPath Path;
    const qreal R = Radius;
    switch (Mark) {
    case TMark::Circle:
        Path.addEllipse(At, R, R);
        break;
    case TMark::Hexagon:
        // The path starts at the corner at 0 degrees; the loop adds the corners at 60 to 300
        // degrees, and closing the path draws the sixth side.
        Path.moveTo(At.x() + R * 1.1, At.y());
        for (int Corner = 1; Corner < 6; ++Corner)
            Path.lineTo(At.x() + R * 1.1 * std::cos(Corner * M_PI / 3), At.y() + R * 1.1 * std::sin(Corner * M_PI / 3));
        Path.closeSubpath();
        break;
    case TMark::Square:
        // The side is 1.7 R, not 2 R, so that the square covers about the area of the circle (2.89
        // against 3.14 R²) and does not look heavier.
        Path.addRect(QRectF(At.x() - R * 0.85, At.y() - R * 0.85, R * 1.7, R * 1.7));
        break;
    case TMark::Triangle:
        // Y grows downwards in the widget, so subtracting from it puts the tip on top; Down is the
        // same shape mirrored.
        Path.moveTo(At.x(), At.y() - R * 1.1);
        Path.lineTo(At.x() + R, At.y() + R * 0.8);
        Path.lineTo(At.x() - R, At.y() + R * 0.8);
        Path.closeSubpath();
        break;
    case TMark::Down:
        Path.moveTo(At.x(), At.y() + R * 1.1);
        Path.lineTo(At.x() + R, At.y() - R * 0.8);
        Path.lineTo(At.x() - R, At.y() - R * 0.8);
        Path.closeSubpath();
        break;
    case TMark::Diamond:
        Path.moveTo(At.x(), At.y() - R * 1.2);
        Path.lineTo(At.x() + R * 1.2, At.y());
        Path.lineTo(At.x(), At.y() + R * 1.2);
        Path.lineTo(At.x() - R * 1.2, At.y());
        Path.closeSubpath();
        break;
    }
    return Path;
}

void DrawMark(QPainter& Painter, const QString& Grade, QPointF At, bool Hollow, const QColor& Ground)
{
    const QColor Colour = GradeColour(Grade);
    Painter.setPen(QPen(Colour, 1.6));
    // A hollow mark is filled with the ground colour, not left unfilled, so the lines drawn
    // earlier do not show through it.
    Painter.setBrush(Hollow ? Ground : Colour);
    Painter.drawPath(MarkPath(MarkOf(Grade), At, 4.5));
}

// A round step for the time axis, so that about four lines divide it.
double StepFor(double Longest)
{
    // Ascending, since the first step that covers Longest in four wins: 200 s is too long for 30
    // (120) but fits 60 (240). A Longest of 0 gives 10.
    static constexpr std::array<double, 14> Steps = {10, 15, 30, 60, 120, 300, 600, 900, 1800, 3600, 7200, 3 * 3600, 6 * 3600, 12 * 3600};
    for (double Step : Steps)
        if (Longest <= Step * 4)
            return Step;
    // Past 48 hours the step is a quarter of the time, rounded up to whole days: 200000 s gives
    // 0.58, so one day.
    return std::ceil(Longest / 4 / 86400) * 86400;
}

// A colour part halfway to the ground.
float Blend(float Colour, float Ground) { return 0.55f * Colour + 0.45f * Ground; }

QString AxisTime(double Seconds)
{
    const long Whole = std::lround(Seconds);
    // Zero divides by 3600 as well, but is left to the next test and reads as 0 min. 5400 is no
    // whole hour and gives 90 min; 90 goes on to TimeText.
    if (Whole % 3600 == 0 && Whole > 0)
        return Tr("Statistics", "%1 h").arg(Whole / 3600);
    if (Whole % 60 == 0)
        return Tr("Statistics", "%1 min").arg(Whole / 60);
    return TimeText(Seconds);
}

} // namespace

QColor GradeColour(const QString& Grade)
{
    // A palette that stays apart for the common kinds of colour blindness.
    static const std::array<QColor, 5> Colours = {QColor(0x00, 0x9e, 0x73), QColor(0x00, 0x72, 0xb2), QColor(0xe6, 0x9f, 0x00),
                                                  QColor(0xd5, 0x5e, 0x00), QColor(0xcc, 0x79, 0xa7)};
    const auto Index = Grades().indexOf(Grade);
    return Index < 0 ? QColor(0x7f, 0x7f, 0x7f) : Colours[static_cast<std::size_t>(Index)];
}

TSolveChart::TSolveChart(QWidget* Parent) : QWidget(Parent)
{
    setObjectName(QStringLiteral("chart"));
    setAccessibleName(Tr("Statistics", "Solve times of the last %1 days").arg(ChartDays));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TSolveChart::SetSeries(QList<TChartSeries> NewSeries, QDate NewFirst, QDate NewLast, const QTimeZone& NewZone)
{
    Series = std::move(NewSeries);
    First = NewFirst;
    Last = NewLast;
    Zone = NewZone;
    double Longest = 0;
    for (const TChartSeries& Line : Series)
        for (const TChartPoint& Point : Line.Points)
            Longest = std::max(Longest, Point.Seconds);
    Step = StepFor(Longest);
    // Rounds up to a whole number of steps, so the top line of the axis is the top of the plot:
    // 200 s with a step of 60 gives 240. At least one step is kept, because without solves Top
    // would be 0 and PointOf divides by it.
    Top = std::max(1.0, std::ceil(Longest / Step)) * Step;
    // Reads Series, so it must come after the new series is stored.
    Describe();
    update();
}

void TSolveChart::Describe()
{
    QStringList Parts;
    for (const TChartSeries& Line : Series) {
        const QString Grade = Line.Grade.isEmpty() ? Tr("Statistics", "Grade not known") : GradeText(Line.Grade);
        Parts.append(Tr("Statistics", "%1: %2 solved").arg(Grade).arg(Line.Points.size()));
    }
    setAccessibleDescription(Parts.isEmpty() ? Tr("Statistics", "No puzzle solved in these days.") : Parts.join(QStringLiteral("; ")));
}

QRectF TSolveChart::PlotArea() const
{
    const QFontMetricsF Metrics(font());
    // The margins are measured in the widget's font, so they grow with it; the sample text stands
    // for the width of an axis label.
    const qreal Left = Metrics.horizontalAdvance(Tr("Statistics", "00 min")) + 12;
    const qreal TopMargin = Metrics.height() * 2 + 4;  // the legend above
    const qreal Bottom = Metrics.height() + 10;        // the dates below
    // The lower limit of 10 keeps the plot from getting a zero or negative size when the widget is
    // smaller than its margins.
    return QRectF(Left, TopMargin, std::max(10.0, width() - Left - 16), std::max(10.0, height() - TopMargin - Bottom));
}

QPointF TSolveChart::PointOf(const QDateTime& Finished, double Seconds) const
{
    const QRectF Plot = PlotArea();
    const QDateTime Start = First.startOfDay(Zone);
    // The span ends where the day after Last begins, so Last has its full width. It is measured in
    // real seconds, so a day on which the clocks change counts 23 or 25 hours where the shift is
    // one hour.
    const double Span = static_cast<double>(Start.secsTo(Last.addDays(1).startOfDay(Zone)));
    // Noon on the first of 30 ordinary days is 43200 of 2592000 s, a sixtieth of the width. An
    // empty or reversed range puts everything at the left edge instead of dividing by zero.
    const double Along = Span > 0 ? static_cast<double>(Start.msecsTo(Finished)) / 1000.0 / Span : 0;
    // A time above Top is held at the upper edge. With Top at 240, 120 s lies at half the height.
    return {Plot.left() + Along * Plot.width(), Plot.bottom() - std::min(Seconds, Top) / Top * Plot.height()};
}

void TSolveChart::paintEvent(QPaintEvent*)
{
    QPainter Painter(this);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.fillRect(rect(), palette().color(QPalette::Base));
    // Later calls paint over earlier ones, so the axes come first and the solves last. Without
    // series the legend returns at once and DrawSolves has nothing to loop over, so only the
    // message joins the axes.
    DrawTimeAxis(Painter);
    DrawDays(Painter);
    if (Series.isEmpty()) {
        Painter.setPen(palette().color(QPalette::Text));
        Painter.drawText(PlotArea(), Qt::AlignCenter, Tr("Statistics", "No puzzle solved in the last %1 days").arg(ChartDays));
    }
    DrawLegend(Painter);
    DrawSolves(Painter);
}

// The time axis: a line at each step, labelled.
void TSolveChart::DrawTimeAxis(QPainter& Painter) const
{
    const QRectF Plot = PlotArea();
    const QFontMetricsF Metrics(font());
    const QColor Ink = palette().color(QPalette::Text);
    const QColor Faint = palette().color(QPalette::Mid);
    // The half second of slack protects the line at Top from rounding in the sum; with steps of 10
    // s or more it cannot add a further line.
    for (double At = 0; At <= Top + 0.5; At += Step) {
        const qreal Y = Plot.bottom() - At / Top * Plot.height();
        Painter.setPen(QPen(At == 0 ? Ink : Faint, At == 0 ? 1.2 : 0.6));
        Painter.drawLine(QPointF(Plot.left(), Y), QPointF(Plot.right(), Y));
        Painter.setPen(Ink);
        Painter.drawText(QRectF(0, Y - Metrics.height() / 2, Plot.left() - 6, Metrics.height()), Qt::AlignRight | Qt::AlignVCenter,
                         AxisTime(At));
    }
}

// The days: a tick each, a date every week back from today.
void TSolveChart::DrawDays(QPainter& Painter) const
{
    const QRectF Plot = PlotArea();
    const QFontMetricsF Metrics(font());
    const qint64 Days = First.daysTo(Last) + 1;
    const QLocale Locale;
    Painter.setPen(QPen(palette().color(QPalette::Text), 0.8));
    // Runs one past the last day, so that the right edge of that day gets a tick too: 31 ticks for
    // 30 days.
    for (qint64 Day = 0; Day <= Days; ++Day) {
        const qreal X = Plot.left() + Plot.width() * static_cast<qreal>(Day) / static_cast<qreal>(Days);
        // Counts weeks back from the last day: of 30 days, numbered from 0, those numbered 29, 22,
        // 15, 8 and 1 get a date.
        const bool Labelled = (Days - 1 - Day) % 7 == 0 && Day < Days;
        Painter.drawLine(QPointF(X, Plot.bottom()), QPointF(X, Plot.bottom() + (Labelled ? 5 : 3)));
        if (Labelled) {
            const QString Date = Locale.toString(First.addDays(Day), QStringLiteral("d MMM"));
            const qreal Width = Metrics.horizontalAdvance(Date);
            // The tick marks the start of a day, but its date is centred under the middle of the
            // day's column. The next line moves it left if it would run out of the widget.
            const qreal Middle = X + Plot.width() / static_cast<qreal>(Days) / 2;
            const qreal Left = std::min(Middle - Width / 2, width() - Width - 2);
            Painter.drawText(QPointF(Left, Plot.bottom() + 5 + Metrics.ascent()), Date);
        }
    }
}

// The legend, one entry per grade shown, and what a hollow mark means.
void TSolveChart::DrawLegend(QPainter& Painter) const
{
    if (Series.isEmpty())
        return;
    const QRectF Plot = PlotArea();
    const QFontMetricsF Metrics(font());
    const QColor Ground = palette().color(QPalette::Base);
    const QColor Ink = palette().color(QPalette::Text);
    qreal X = Plot.left();
    const qreal LegendY = Metrics.height() * 0.5 + 2;
    for (const TChartSeries& Line : Series) {
        const QString Name = Line.Grade.isEmpty() ? Tr("Statistics", "Grade not known") : GradeText(Line.Grade);
        DrawMark(Painter, Line.Grade, QPointF(X + 6, LegendY + Metrics.height() / 2), false, Ground);
        // DrawMark leaves the pen in the grade's colour, so the text needs its own pen again for
        // each entry; the note after the loop uses it too.
        Painter.setPen(Ink);
        Painter.drawText(QPointF(X + 16, LegendY + Metrics.ascent()), Name);
        X += 16 + Metrics.horizontalAdvance(Name) + 18;
    }
    const QString Note = Tr("Statistics", "hollow: with help");
    const qreal Width = Metrics.horizontalAdvance(Note);
    // At the right edge of the plot, or directly after the entries when they reach that far, so it
    // does not cover them.
    Painter.drawText(QPointF(std::max(X + 12, Plot.right() - Width), LegendY + Metrics.ascent()), Note);
}

// The solves: first the lines, then the marks over them.
void TSolveChart::DrawSolves(QPainter& Painter) const
{
    const QColor Ground = palette().color(QPalette::Base);
    Painter.save();
    // The widest mark reaches 5.4 from its centre (4.5 × 1.2) plus half its outline, so 8 leaves
    // marks on the edge whole.
    Painter.setClipRect(PlotArea().adjusted(-8, -8, 8, 8));
    for (const TChartSeries& Line : Series) {
        // Opaque segments, paler than the marks: a translucent polyline costs many times as much
        // to paint, since its overlaps must not darken.
        QList<QLineF> Segments;
        std::optional<QPointF> Previous;
        for (const TChartPoint& Point : Line.Points) {
            // Previous is left as it was, so the line runs straight from the unassisted solve
            // before to the one after. The points must be in order of time, or it would run
            // backwards.
            if (Point.Assisted)
                continue;
            const QPointF At = PointOf(Point.Finished, Point.Seconds);
            if (Previous)
                Segments.append(QLineF(*Previous, At));
            Previous = At;
        }
        const QColor Colour = GradeColour(Line.Grade);
        const QColor Pale = QColor::fromRgbF(Blend(Colour.redF(), Ground.redF()), Blend(Colour.greenF(), Ground.greenF()),
                                             Blend(Colour.blueF(), Ground.blueF()));
        Painter.setPen(QPen(Pale, 1.4));
        Painter.drawLines(Segments);
    }
    // A second pass over all series; with lines and marks in one loop, the lines of a later grade
    // would cross the marks of an earlier one.
    for (const TChartSeries& Line : Series)
        for (const TChartPoint& Point : Line.Points)
            DrawMark(Painter, Line.Grade, PointOf(Point.Finished, Point.Seconds), Point.Assisted, Ground);
    Painter.restore();
}

} // namespace skerrow
