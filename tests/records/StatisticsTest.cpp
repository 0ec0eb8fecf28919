// The figures of the statistics from small tables of solves: per size and grade, the last solves,
// the streak of daily puzzles, the chart's days and the line for a new best time.
#include "Fixture.h"

#include "records/Statistics.h"

#include <QTest>

#include <cmath>

using namespace skerrow;

namespace {

// A fixed zone, so that the days do not shift with the machine the tests run on.
const QTimeZone Utc = QTimeZone::utc();

// A group as one line: "Medium 10 × 10: 4 solved, 3 unassisted, best 1:40, median 3:20".
QString Line(const TGroupFigures& Group)
{
    // A figure that does not exist becomes "none", which keeps it apart from a time of 0:00.
    // TimeText drops fractions, so 100.7 reads 1:40.
    const auto Time = [](const std::optional<double>& Seconds) { return Seconds ? TimeText(*Seconds) : QStringLiteral("none"); };
    return QStringLiteral("%1: %2 solved, %3 unassisted, best %4, median %5")
        .arg(GroupTitle(Group.Grade, Group.Width, Group.Height))
        .arg(Group.Solved)
        .arg(Group.Unassisted)
        .arg(Time(Group.Best), Time(Group.Median));
}

// Daily solves: "2026-12-24 2026-12-24T10:00:00Z" is the daily of the 24th, solved at that time.
QList<TSolve> Dailies(const QStringList& Solves)
{
    QList<TSolve> All;
    for (const QString& Solve : Solves) {
        // Both parts are needed: the first is the day in the puzzle's name, the second the moment
        // it was solved. They are kept apart so that a table can have puzzles solved late or
        // early.
        const QStringList Parts = Solve.split(QLatin1Char(' '));
        TSolve Daily;
        // The name is the only place that holds the puzzle's day, and DailyDate() reads it from
        // there.
        Daily.Name = QStringLiteral("Daily Medium ") + Parts[0];
        Daily.Grade = QStringLiteral("Medium");
        Daily.Finished = QDateTime::fromString(Parts[1], Qt::ISODate);
        Daily.Seconds = 100;
        All.append(Daily);
    }
    return All;
}

} // namespace

class StatisticsTest : public QObject {
    Q_OBJECT

private slots:
    // Checks at once how solves are grouped, how the groups are sorted and which solves count
    // towards the times.
    void FiguresPerSizeAndGrade()
    {
        const QList<TSolve> Solves = test::Solves(R"(
            2026-12-01T09:00:00Z | Medium | 10x10 | 200   | -     | Medium #1
            2026-12-02T09:00:00Z | Medium | 10x10 | 100.7 | -     | Medium #2
            2026-12-03T09:00:00Z | Medium | 10x10 | 50    | h1    | Medium #3
            2026-12-04T09:00:00Z | Medium | 10x10 | 400   | -     | Medium #4
            2026-12-05T09:00:00Z | Easy   | 10x10 | 90    | -     | Easy #1
            2026-12-06T09:00:00Z | Easy   | 10x10 | 30    | s1    | Easy #2
            2026-12-07T09:00:00Z | Easy   | 10x10 | 60    | -     | Easy #3
            2026-12-08T09:00:00Z | -      | 10x10 | 700   | -     | Puzzle 202
            2026-12-09T09:00:00Z | Hard   | 8x8   | 300   | a     | Hard #5
            2026-12-10T09:00:00Z | Hard   | 8x8   | ?     | -     | Hard #6
            2026-12-11T09:00:00Z | Expert | 10x10 | 900   | c2    | Expert #1
        )");
        // Medium has 100.7, 200 and 400 without help, so its median is the middle one, 3:20. Easy
        // has 60 and 90, so the median is halfway, 75 seconds or 1:15; the 30 with "Show me" would
        // have been the best, but is left out.
        const TStatistics Statistics = Tally(Solves, QDate(2026, 12, 24), Utc);
        QStringList Lines;
        for (const TGroupFigures& Group : Statistics.Groups)
            Lines.append(Line(Group));
        // The smaller board first; grades from Easy up, the unknown last; medians of three and
        // of two; the assisted solves counted as solved, in no time; a solve without a number of
        // seconds counted as unassisted, in no time either.
        const QStringList Expected = {
            QStringLiteral("Hard 8 × 8: 2 solved, 1 unassisted, best none, median none"),
            QStringLiteral("Easy 10 × 10: 3 solved, 2 unassisted, best 1:00, median 1:15"),
            QStringLiteral("Medium 10 × 10: 4 solved, 3 unassisted, best 1:40, median 3:20"),
            QStringLiteral("Expert 10 × 10: 1 solved, 0 unassisted, best none, median none"),
            QStringLiteral("10 × 10: 1 solved, 1 unassisted, best 11:40, median 11:40"),
        };
        QCOMPARE(Lines, Expected);
        // The text above shows whole seconds only, so the figure itself is checked to have kept
        // its fraction. Medium is the third group in the expected order.
        QCOMPARE(*Statistics.Groups[2].Best, 100.7);
    }

    void TheLastTenNewestFirst()
    {
        // Written out of order; the two of the same moment in the order they were written.
        const TStatistics Statistics = Tally(test::Solves(R"(
            2026-12-03T09:00:00Z | Easy | 10x10 | 60 | - | day 3
            2026-12-01T09:00:00Z | Easy | 10x10 | 60 | - | day 1
            2026-12-02T09:00:00Z | Easy | 10x10 | 60 | - | day 2
            2026-12-20T09:00:00Z | Easy | 10x10 | 60 | - | first of two
            2026-12-06T09:00:00Z | Easy | 10x10 | 60 | - | day 6
            2026-12-04T09:00:00Z | Easy | 10x10 | 60 | - | day 4
            2026-12-05T09:00:00Z | Easy | 10x10 | 60 | - | day 5
            2026-12-09T09:00:00Z | Easy | 10x10 | 60 | - | day 9
            2026-12-20T09:00:00Z | Easy | 10x10 | 60 | - | second of two
            2026-12-07T09:00:00Z | Easy | 10x10 | 60 | - | day 7
            2026-12-08T09:00:00Z | Easy | 10x10 | 60 | - | day 8
            2026-12-12T09:00:00Z | Easy | 10x10 | 60 | - | day 12
            2026-12-10T09:00:00Z | Easy | 10x10 | 60 | - | day 10
            2026-12-11T09:00:00Z | Easy | 10x10 | 60 | - | day 11
        )"), QDate(2026, 12, 24), Utc);
        QStringList Names;
        for (const TSolve& Solve : Statistics.Last)
            Names.append(Solve.Name);
        // Of the two solved at the same moment, the one written later counts as newer and comes
        // first. Fourteen solves go in and ten come out, so days 1 to 4 drop off.
        QCOMPARE(Names.join(QStringLiteral(", ")),
                 QStringLiteral("second of two, first of two, day 12, day 11, day 10, day 9, day 8, day 7, day 6, day 5"));
    }

    // Each solve is the day of the puzzle and then the moment it was solved, as Dailies() takes it
    // apart.
    void TheStreakOfDailyPuzzles_data()
    {
        QTest::addColumn<QStringList>("solves");
        QTest::addColumn<int>("zone");  // hours east of UTC
        QTest::addColumn<int>("streak");
        // Today is 2026-12-24 throughout.
        QTest::newRow("none") << QStringList{} << 0 << 0;
        QTest::newRow("today") << QStringList{"2026-12-24 2026-12-24T10:00:00Z"} << 0 << 1;
        // Today's puzzle can still be solved, so its absence does not end the streak: counting
        // then starts from yesterday.
        QTest::newRow("yesterday, none today yet") << QStringList{"2026-12-23 2026-12-23T10:00:00Z"} << 0 << 1;
        QTest::newRow("three days") << QStringList{"2026-12-22 2026-12-22T10:00:00Z", "2026-12-23 2026-12-23T10:00:00Z",
                                                   "2026-12-24 2026-12-24T08:00:00Z"}
                                    << 0 << 3;
        // The 24th and 23rd count, the 22nd is missing, and so the 20th and 21st behind the gap no
        // longer matter: 2.
        QTest::newRow("a missed day breaks it")
            << QStringList{"2026-12-20 2026-12-20T10:00:00Z", "2026-12-21 2026-12-21T10:00:00Z",
                           "2026-12-23 2026-12-23T10:00:00Z", "2026-12-24 2026-12-24T10:00:00Z"}
            << 0 << 2;
        // With neither today nor yesterday solved there is no day to start from, so the 22nd gives
        // 0.
        QTest::newRow("missed yesterday, none today") << QStringList{"2026-12-22 2026-12-22T10:00:00Z"} << 0 << 0;
        // Three solves on two days: days are counted, not solves.
        QTest::newRow("two a day count once") << QStringList{"2026-12-23 2026-12-23T10:00:00Z", "2026-12-23 2026-12-23T11:00:00Z",
                                                            "2026-12-24 2026-12-24T10:00:00Z"}
                                              << 0 << 2;
        // The puzzle of the 23rd was solved half an hour into the 24th. It still counts for the
        // 23rd, and with the 22nd makes 2.
        QTest::newRow("solved after midnight counts for its day")
            << QStringList{"2026-12-22 2026-12-22T10:00:00Z", "2026-12-23 2026-12-24T00:30:00Z"} << 0 << 2;
        // The puzzle of the 22nd was solved on the 24th, two days after its own, so only the 23rd
        // remains: 1.
        QTest::newRow("two days late does not count")
            << QStringList{"2026-12-23 2026-12-23T10:00:00Z", "2026-12-22 2026-12-24T10:00:00Z"} << 0 << 1;
        // The puzzle of the 24th was solved on the 23rd, so it counts for neither day.
        QTest::newRow("solved before its day does not count") << QStringList{"2026-12-24 2026-12-23T10:00:00Z"} << 0 << 0;
        // 23:30 UTC on the 23rd is already the 24th two hours east, and still the 23rd in UTC.
        QTest::newRow("the local day, east") << QStringList{"2026-12-24 2026-12-23T23:30:00Z"} << 2 << 1;
        // The same solve as in the row above: the zone alone turns 1 into 0.
        QTest::newRow("the local day, UTC") << QStringList{"2026-12-24 2026-12-23T23:30:00Z"} << 0 << 0;
    }

    void TheStreakOfDailyPuzzles()
    {
        QFETCH(QStringList, solves);
        QFETCH(int, zone);
        QFETCH(int, streak);
        // QTimeZone takes its offset in seconds east of UTC, so 2 hours become 7200.
        const QTimeZone Zone(zone * 3600);
        QCOMPARE(DailyStreak(Dailies(solves), QDate(2026, 12, 24), Zone), streak);
        // The same solves through Tally, which has to use the same day and zone for its Streak.
        QCOMPARE(Tally(Dailies(solves), QDate(2026, 12, 24), Zone).Streak, streak);
    }

    // An invalid QDate stands for a name that is not that of a daily puzzle.
    void OnlyDailyNamesCountForTheStreak_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDate>("day");
        QTest::newRow("daily") << "Daily Medium 2026-12-24" << QDate(2026, 12, 24);
        QTest::newRow("every grade") << "Daily Expert 2027-01-01" << QDate(2027, 1, 1);
        QTest::newRow("a generated one") << "Medium #48213" << QDate();
        // The word in the middle has to be a grade; the right shape with another word is not
        // enough.
        QTest::newRow("no such grade") << "Daily Search 2026-12-24" << QDate();
        // Has the form of a date, but February has no 30th, so the day itself is checked too.
        QTest::newRow("no such day") << "Daily Easy 2026-02-30" << QDate();
        // The whole name has to fit, so a valid beginning with something after it is refused.
        QTest::newRow("more after it") << "Daily Easy 2026-12-24 again" << QDate();
        QTest::newRow("other case") << "daily easy 2026-12-24" << QDate();
    }

    void OnlyDailyNamesCountForTheStreak()
    {
        QFETCH(QString, name);
        QFETCH(QDate, day);
        // No value becomes an invalid QDate, so one comparison serves both kinds of row.
        QCOMPARE(DailyDate(name).value_or(QDate()), day);
        TSolve Solve;
        Solve.Name = name;
        // A daily is solved at the very first moment of its day, the earliest that may count.
        // Other names get noon of the day used as today, so that only the name can keep them out
        // of the streak.
        Solve.Finished = day.isValid() ? day.startOfDay(Utc) : QDateTime(QDate(2026, 12, 24), QTime(12, 0), Utc);
        const QDate Today = day.isValid() ? day : QDate(2026, 12, 24);
        QCOMPARE(DailyStreak({Solve}, Today, Utc), day.isValid() ? 1 : 0);
    }

    // The chart covers thirty days including today: 25 to 30 November are 6 and 1 to 24 December
    // are 24. The table has solves on both edges and one just outside each.
    void TheChartShowsTheLastThirtyDaysPerGrade()
    {
        const TStatistics Statistics = Tally(test::Solves(R"(
            2026-11-24T23:59:59Z | Easy   | 10x10 | 60  | -  | the day before the first
            2026-11-25T00:00:00Z | Easy   | 10x10 | 70  | -  | the first day
            2026-12-20T10:00:00Z | Hard   | 10x10 | 300 | h1 | with a hint
            2026-12-10T10:00:00Z | Hard   | 10x10 | 200 | -  | earlier hard
            2026-12-24T23:59:59Z | -      | 10x10 | 80  | -  | the last moment, no grade
            2026-12-24T12:00:00Z | Medium | 10x10 | ?   | -  | no time
            2026-12-25T00:00:00Z | Easy   | 10x10 | 90  | -  | tomorrow
        )"), QDate(2026, 12, 24), Utc);
        QCOMPARE(Statistics.ChartFirst, QDate(2026, 11, 25));
        QCOMPARE(Statistics.ChartLast, QDate(2026, 12, 24));
        QStringList Seen;
        for (const TChartSeries& Series : Statistics.Chart) {
            QStringList Points;
            // The points run by time and not as written: the Hard solve of the 10th stands after
            // that of the 20th in the table, yet comes first here.
            for (const TChartPoint& Point : Series.Points)
                Points.append(QString::number(Point.Seconds) + (Point.Assisted ? QStringLiteral(" helped") : QString()));
            Seen.append((Series.Grade.isEmpty() ? QStringLiteral("none") : Series.Grade) + QStringLiteral(": ") +
                        Points.join(QStringLiteral(", ")));
        }
        // The 60 is one second too early and the 90 is from tomorrow, so both are gone. Medium's
        // only solve has no time, and a grade without points gets no series. Solves without a
        // grade come last.
        QCOMPARE(Seen, (QStringList{QStringLiteral("Easy: 70"), QStringLiteral("Hard: 200, 300 helped"), QStringLiteral("none: 80")}));
    }

    // Each row has the solves already there, the new one, and the line expected for it; an empty
    // line means there is no new best.
    void TheLineForANewBest_data()
    {
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<QString>("solve");
        QTest::addColumn<QString>("line");
        const QString New = QStringLiteral("2026-12-24T10:00:00Z | Medium | 10x10 | 192.4 | - | Medium #9");
        // Without earlier solves the first time is a best by itself. 192.4 seconds are shown as
        // 3:12.
        QTest::newRow("the first") << "" << New << "A new best for Medium 10 × 10: 3:12";
        QTest::newRow("quicker") << "2026-12-01T10:00:00Z | Medium | 10x10 | 193 | - | x" << New << "A new best for Medium 10 × 10: 3:12";
        QTest::newRow("slower") << "2026-12-01T10:00:00Z | Medium | 10x10 | 150 | - | x" << New << "";
        // 192.4 is quicker than 192.9, but both read 3:12, and a new best that looks the same as
        // the old one is not announced.
        QTest::newRow("the same whole seconds") << "2026-12-01T10:00:00Z | Medium | 10x10 | 192.9 | - | x" << New << "";
        // The earlier 100 had a hint and does not count, so the new solve is measured against 300.
        QTest::newRow("quicker only than assisted ones")
            << "2026-12-01T10:00:00Z | Medium | 10x10 | 300 | - | x\n2026-12-02T10:00:00Z | Medium | 10x10 | 100 | h1 | y" << New
            << "A new best for Medium 10 × 10: 3:12";
        // Three quicker solves, each of another group: other grade, other size, no grade. None of
        // them stands in the way.
        QTest::newRow("quicker ones of other grades and sizes")
            << "2026-12-01T10:00:00Z | Easy | 10x10 | 60 | - | x\n2026-12-02T10:00:00Z | Medium | 8x8 | 60 | - | y\n"
               "2026-12-03T10:00:00Z | - | 10x10 | 60 | - | z"
            << New << "A new best for Medium 10 × 10: 3:12";
        // Nothing earlier could beat it, so only the help in the new solve itself keeps it from
        // being a best.
        QTest::newRow("assisted itself") << "" << "2026-12-24T10:00:00Z | Medium | 10x10 | 20 | c1 | x" << "";
        QTest::newRow("marked assisted") << "" << "2026-12-24T10:00:00Z | Medium | 10x10 | 20 | a | x" << "";
        QTest::newRow("no time") << "" << "2026-12-24T10:00:00Z | Medium | 10x10 | ? | - | x" << "";
        // Solves without a grade form a group of their own, and the line names only the size. 59.9
        // is cut to 0:59 and not rounded up to 1:00.
        QTest::newRow("no grade") << "2026-12-01T10:00:00Z | - | 10x10 | 61 | - | x" << "2026-12-24T10:00:00Z | - | 10x10 | 59.9 | - | y"
                                  << "A new best for 10 × 10: 0:59";
        // From an hour on, the hours are shown as well: 3723 is 3600 + 2 * 60 + 3, so 1:02:03.
        QTest::newRow("another size") << "" << "2026-12-24T10:00:00Z | Easy | 8x10 | 3723 | - | y" << "A new best for Easy 8 × 10: 1:02:03";
    }

    void TheLineForANewBest()
    {
        QFETCH(QString, earlier);
        QFETCH(QString, solve);
        QFETCH(QString, line);
        const QList<TSolve> Solve = test::Solves(solve.toUtf8().constData());
        // An empty table for the earlier solves gives an empty list. The new solve has to be
        // there, since front() needs one.
        QCOMPARE(NewBestLine(test::Solves(earlier.toUtf8().constData()), Solve.front()), line);
    }
};

// Works on figures alone, so it runs without a display.
QTEST_GUILESS_MAIN(StatisticsTest)
#include "StatisticsTest.moc"
