// What the records say, worked out from the solves: figures per size and grade, the last solves,
// the streak of daily puzzles and the points of the chart. Nothing here reads a file or draws.
//
// Times count only from unassisted solves: a best or a median made with hints, checks or "Show me"
// would say little about the player. A time that is not a number of seconds (the table is the
// player's to edit) counts as solved, but in no time figure.
//
// The streak counts days. A day counts when a daily puzzle of that day ("Daily Medium 2026-12-24")
// was solved on that day or the next, by the local clock: a puzzle begun before midnight still
// counts for its day, an old one solved later does not. The streak is the number of days in a row
// that count, up to today, or up to yesterday while today has none yet.
#pragma once

#include "records/Solve.h"

#include <QDate>
#include <QList>
#include <QTimeZone>

#include <optional>

namespace skerrow {

// The solves of one size and grade.
struct TGroupFigures {
    int Width = 10;
    int Height = 10;
    QString Grade;     // empty when not known
    int Solved = 0;    // every solve
    int Unassisted = 0;
    std::optional<double> Best;    // seconds, of the unassisted solves
    std::optional<double> Median;
};

struct TChartPoint {
    QDateTime Finished;
    double Seconds = 0;
    bool Assisted = false;
};

// The solves of one grade in the chart's days, oldest first.
struct TChartSeries {
    QString Grade;
    QList<TChartPoint> Points;
};

struct TStatistics {
    QList<TGroupFigures> Groups;  // the smaller boards first, then by grade from Easy to Search, unknown last
    QList<TSolve> Last;           // the last ten solves, newest first
    int Streak = 0;               // days of daily puzzles in a row
    QDate ChartFirst;             // the chart's 30 days, today the last
    QDate ChartLast;
    QList<TChartSeries> Chart;    // one per grade with a solve in those days, in the groups' order
};

inline constexpr int LastSolvesShown = 10;
inline constexpr int ChartDays = 30;

// The statistics of Solves (in any order) on the day Today, finish times read in Zone.
TStatistics Tally(const QList<TSolve>& Solves, QDate Today, const QTimeZone& Zone);

// The date of a daily puzzle's name, "Daily Medium 2026-12-24"; none for any other name.
std::optional<QDate> DailyDate(const QString& Name);

// The streak of daily puzzles (see above) among Solves on the day Today.
int DailyStreak(const QList<TSolve>& Solves, QDate Today, const QTimeZone& Zone);

// "Medium 10 × 10", or "10 × 10" when the grade is not known.
QString GroupTitle(const QString& Grade, int Width, int Height);

// The line the congratulation adds for a new best time, "A new best for Medium 10 × 10: 3:12", or
// an empty text. A new best is an unassisted solve quicker, in the whole seconds the player sees,
// than every earlier unassisted solve of its size and grade; the first one is a best as well.
QString NewBestLine(const QList<TSolve>& Earlier, const TSolve& Solve);
// The same from the best time of the earlier solves of its size and grade (none: there is none).
QString NewBestLine(std::optional<double> EarlierBest, const TSolve& Solve);

// The time shown for a number of seconds, "3:12" (ClockText).
// A grade ("Medium", as the records keep it) in the player's language.
QString GradeText(const QString& Grade);
QString TimeText(double Seconds);

} // namespace skerrow
