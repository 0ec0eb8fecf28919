/*
 * Turns a list of solves into figures per size and grade, the newest solves, the chart's series
 * and the streak of daily puzzles. Tally calls one helper for each part and hands the same Today
 * and Zone on to the day-based ones; no results are kept between calls. Help and unusable times
 * are sorted out where each figure is made, so a solve can count in one and be missing from
 * another. The other functions make texts for display, and NewBestLine applies the grouping rule
 * of Groups to a single solve.
 */
#include "records/Statistics.h"

#include "game/GameClock.h"
#include "ui/Language.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace skerrow {

namespace {

// Refuses NaN and infinity as well as negative numbers; a NaN would break the ordering that
// sorting relies on.
bool IsTime(double Seconds) { return std::isfinite(Seconds) && Seconds >= 0; }

// Easy to Search, then any other text, then no grade at all.
int GradeRank(const QString& Grade)
{
    static const QStringList Known = {QStringLiteral("Easy"), QStringLiteral("Medium"), QStringLiteral("Hard"),
                                      QStringLiteral("Expert"), QStringLiteral("Search")};
    const auto Index = Known.indexOf(Grade);
    if (Index >= 0)
        return static_cast<int>(Index);
    // Known grades rank 0 to 4, any other text 5, the empty grade 6.
    return Grade.isEmpty() ? static_cast<int>(Known.size()) + 1 : static_cast<int>(Known.size());
}

auto GroupOrder(int Width, int Height, const QString& Grade)
{
    // Compares the area first; width and height part boards of equal area, so 10 × 15 comes before
    // 15 × 10. The grade's text comes last because different unlisted grades share one rank.
    return std::make_tuple(Width * Height, Width, Height, GradeRank(Grade), Grade);
}

// Times must not be empty, as the even case would read before the start. It is a copy, so sorting
// leaves the caller's list alone. 60, 90, 200 gives 90; 60, 90, 120, 200 gives 105.
double Median(QList<double> Times)
{
    std::sort(Times.begin(), Times.end());
    const auto Middle = Times.size() / 2;
    return Times.size() % 2 ? Times[Middle] : (Times[Middle - 1] + Times[Middle]) / 2;
}

QList<TGroupFigures> Groups(const QList<TSolve>& Solves)
{
    struct TGroup {
        TGroupFigures Figures;
        QList<double> Times;
    };
    QList<TGroup> Found;
    for (const TSolve& Solve : Solves) {
        auto Group = std::find_if(Found.begin(), Found.end(), [&](const TGroup& G) {
            return G.Figures.Width == Solve.Width && G.Figures.Height == Solve.Height && G.Figures.Grade == Solve.Grade;
        });
        if (Group == Found.end()) {
            TGroup New;
            New.Figures.Width = Solve.Width;
            New.Figures.Height = Solve.Height;
            New.Figures.Grade = Solve.Grade;
            Found.append(New);
            // Appending may move the elements, so the iterator has to be taken anew.
            Group = Found.end() - 1;
        }
        ++Group->Figures.Solved;
        if (!Solve.UsedHelp()) {
            // Counted before the time is tested: a group can have unassisted solves and still no
            // Best or Median.
            ++Group->Figures.Unassisted;
            if (IsTime(Solve.Seconds))
                Group->Times.append(Solve.Seconds);
        }
    }
    QList<TGroupFigures> Figures;
    for (TGroup& Group : Found) {
        if (!Group.Times.isEmpty()) {
            // Must come before the median, which moves the times away.
            Group.Figures.Best = *std::min_element(Group.Times.begin(), Group.Times.end());
            Group.Figures.Median = Median(std::move(Group.Times));
        }
        Figures.append(Group.Figures);
    }
    std::sort(Figures.begin(), Figures.end(), [](const TGroupFigures& A, const TGroupFigures& B) {
        return GroupOrder(A.Width, A.Height, A.Grade) < GroupOrder(B.Width, B.Height, B.Grade);
    });
    return Figures;
}

QList<TSolve> Last(const QList<TSolve>& Solves)
{
    QList<TSolve> Newest = Solves;
    // Stable, so that solves of the same moment stay in the order they were written, newest last.
    std::stable_sort(Newest.begin(), Newest.end(),
                     [](const TSolve& A, const TSolve& B) { return A.Finished < B.Finished; });
    // Sorting upwards and then reversing puts the solve written last first among those of one
    // moment; a stable sort downwards would keep the earlier one in front.
    std::reverse(Newest.begin(), Newest.end());
    if (Newest.size() > LastSolvesShown)
        Newest.resize(LastSolvesShown);
    return Newest;
}

QList<TChartSeries> Chart(const QList<TSolve>& Solves, QDate First, QDate Last, const QTimeZone& Zone)
{
    QList<TChartSeries> Series;
    for (const TSolve& Solve : Solves) {
        if (!Solve.Finished.isValid() || !IsTime(Solve.Seconds))
            continue;
        // The day depends on the zone: 23:30 UTC is already the next day an hour further east.
        const QDate Day = Solve.Finished.toTimeZone(Zone).date();
        if (Day < First || Day > Last)
            continue;
        auto Line = std::find_if(Series.begin(), Series.end(), [&](const TChartSeries& S) { return S.Grade == Solve.Grade; });
        if (Line == Series.end()) {
            Series.append(TChartSeries{Solve.Grade, {}});
            Line = Series.end() - 1;
        }
        Line->Points.append({Solve.Finished, Solve.Seconds, Solve.UsedHelp()});
    }
    // The chart joins the points in this order, so each series must run forward in time.
    for (TChartSeries& Line : Series)
        std::stable_sort(Line.Points.begin(), Line.Points.end(),
                         [](const TChartPoint& A, const TChartPoint& B) { return A.Finished < B.Finished; });
    std::sort(Series.begin(), Series.end(), [](const TChartSeries& A, const TChartSeries& B) {
        return std::make_tuple(GradeRank(A.Grade), A.Grade) < std::make_tuple(GradeRank(B.Grade), B.Grade);
    });
    return Series;
}

} // namespace

TStatistics Tally(const QList<TSolve>& Solves, QDate Today, const QTimeZone& Zone)
{
    TStatistics Statistics;
    Statistics.Groups = Groups(Solves);
    Statistics.Last = Last(Solves);
    Statistics.Streak = DailyStreak(Solves, Today, Zone);
    // Both ends count, so 30 days reach back 29: a Today of 30 January starts at 1 January.
    Statistics.ChartFirst = Today.addDays(1 - ChartDays);
    Statistics.ChartLast = Today;
    Statistics.Chart = Chart(Solves, Statistics.ChartFirst, Statistics.ChartLast, Zone);
    return Statistics;
}

std::optional<QDate> DailyDate(const QString& Name)
{
    static const QRegularExpression Daily(QStringLiteral("^Daily (?:Easy|Medium|Hard|Expert) (\\d{4}-\\d{2}-\\d{2})$"));
    const QRegularExpressionMatch Match = Daily.match(Name);
    if (!Match.hasMatch())
        return std::nullopt;
    // The pattern checks only digits; a date such as 2026-02-30 matches it and is refused here.
    const QDate Day = QDate::fromString(Match.captured(1), Qt::ISODate);
    if (!Day.isValid())
        return std::nullopt;
    return Day;
}

int DailyStreak(const QList<TSolve>& Solves, QDate Today, const QTimeZone& Zone)
{
    // A set, so that several daily puzzles of one day count once.
    QSet<QDate> Counted;
    for (const TSolve& Solve : Solves) {
        const std::optional<QDate> Day = DailyDate(Solve.Name);
        if (!Day || !Solve.Finished.isValid())
            continue;
        // The puzzle of the 24th finished on the 25th gives 1 and counts; on the 26th it gives 2
        // and does not. A finish before the puzzle's own day is negative and is left out too.
        const qint64 Late = Day->daysTo(Solve.Finished.toTimeZone(Zone).date());
        if (Late == 0 || Late == 1)
            Counted.insert(*Day);
    }
    // With the 22nd to 24th counted, the streak on the 25th is still 3, starting from yesterday;
    // on the 26th it is 0, as the 25th is missing.
    QDate Day = Counted.contains(Today) ? Today : Today.addDays(-1);
    int Streak = 0;
    while (Counted.contains(Day)) {
        ++Streak;
        Day = Day.addDays(-1);
    }
    return Streak;
}

QString GroupTitle(const QString& Grade, int Width, int Height)
{
    const QString Size = QStringLiteral("%1 × %2").arg(Width).arg(Height);
    return Grade.isEmpty() ? Size : Tr("Statistics", "%1 %2").arg(GradeText(Grade), Size);
}

QString GradeText(const QString& Grade) { return Tr("Grades", Grade.toUtf8().constData()); }

QString TimeText(double Seconds) { return QString::fromStdString(ClockText(Seconds)); }

QString NewBestLine(std::optional<double> EarlierBest, const TSolve& Solve)
{
    if (Solve.UsedHelp() || !IsTime(Solve.Seconds))
        return {};
    // Compares whole seconds: against a best of 192.4, a time of 192.1 brings no line, but 191.9
    // does.
    if (EarlierBest && std::floor(Solve.Seconds) >= std::floor(*EarlierBest))
        return {};
    return Tr("Statistics", "A new best for %1: %2").arg(GroupTitle(Solve.Grade, Solve.Width, Solve.Height), TimeText(Solve.Seconds));
}

QString NewBestLine(const QList<TSolve>& Earlier, const TSolve& Solve)
{
    // Earlier must not contain Solve itself, or its own time would equal the best and no line
    // would appear.
    std::optional<double> Best;
    for (const TSolve& Before : Earlier)
        if (Before.Width == Solve.Width && Before.Height == Solve.Height && Before.Grade == Solve.Grade &&
            !Before.UsedHelp() && IsTime(Before.Seconds) && (!Best || Before.Seconds < *Best))
            Best = Before.Seconds;
    return NewBestLine(Best, Solve);
}

} // namespace skerrow
