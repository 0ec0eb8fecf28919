// The statistics window from a small table of solves: the figures in its tables, the streak, and
// the chart's marks where the solves are, in their grade's colour. Headless; with
// SKERROW_RECORDS_PNG=file.png it also leaves a picture of the window there.
#include "Fixture.h"

#include "records/RecordBook.h"
#include "records/SolveChart.h"
#include "records/StatisticsDialog.h"

#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace skerrow;

namespace {

// Given both to the tally and to the window, so days and shown times are the same wherever the
// test runs. In a zone three hours east, the solve of 2026-12-22T21:00:00Z would show as midnight
// of the 23rd.
const QTimeZone Utc = QTimeZone::utc();
// Fixed rather than read from the clock, because the streak and the days the chart covers both
// count back from it.
const QDate Today(2026, 12, 24);

// Each line holds the finish, grade, board, seconds, help taken and name, with '-' for no grade or
// no help. There are thirteen solves, oldest first, so the table of the last ten must turn them
// round and leave out Medium #1 to #3.
const char* const Fixture = R"(
    2026-12-01T09:00:00Z | Medium | 10x10 | 200   | -       | Medium #1
    2026-12-05T09:00:00Z | Medium | 10x10 | 100.7 | -       | Medium #2
    2026-12-08T09:00:00Z | Medium | 10x10 | 50    | h1      | Medium #3
    2026-12-12T09:00:00Z | Medium | 10x10 | 400   | -       | Medium #4
    2026-12-14T09:00:00Z | Easy   | 10x10 | 90    | -       | Easy #1
    2026-12-16T09:00:00Z | Easy   | 10x10 | 30    | s1      | Easy #2
    2026-12-18T09:00:00Z | Easy   | 10x10 | 60    | -       | Easy #3
    2026-12-19T09:00:00Z | -      | 10x10 | 700   | -       | Puzzle 202
    2026-12-20T09:00:00Z | Hard   | 8x8   | 300   | a       | Hard #5
    2026-12-21T09:00:00Z | Hard   | 10x10 | 500   | -       | Hard #6
    2026-12-22T21:00:00Z | Expert | 10x10 | 900   | h2 c1   | Expert #1
    2026-12-23T09:00:00Z | Medium | 10x10 | 250   | -       | Daily Medium 2026-12-23
    2026-12-24T08:00:00Z | Easy   | 10x10 | 80    | -       | Daily Easy 2026-12-24
)";

// Reads one column from top to bottom. A cell without an item has a null item pointer; it comes
// out as "(none)", so it fails a comparison with a readable text instead of crashing the test.
QStringList Column(QTableWidget* Table, int Column)
{
    QStringList Texts;
    for (int Row = 0; Row < Table->rowCount(); ++Row)
        Texts.append(Table->item(Row, Column) ? Table->item(Row, Column)->text() : QStringLiteral("(none)"));
    return Texts;
}

// The colour at a point of a widget's picture, in the widget's own coordinates.
QColor At(const QImage& Picture, QPointF Point)
{
    // A grabbed picture is measured in device pixels, while the chart answers in widget
    // coordinates. At a ratio of 2 the point (10, 20) is the pixel (20, 40); without the scale the
    // wrong pixel would be read.
    const qreal Scale = Picture.devicePixelRatio();
    return Picture.pixelColor(qRound(Point.x() * Scale), qRound(Point.y() * Scale));
}

// Colour is at most half as far from A as from B: the edge of a mark drawn smooth is a blend.
bool Nearer(const QColor& Colour, const QColor& A, const QColor& B)
{
    // The sum of the differences in red, green and blue; alpha does not count.
    const auto Distance = [](const QColor& X, const QColor& Y) {
        return std::abs(X.red() - Y.red()) + std::abs(X.green() - Y.green()) + std::abs(X.blue() - Y.blue());
    };
    // For a blend of A and B this asks for at least two thirds of A. If A and B are 90 apart, a
    // colour 30 from A and 60 from B just passes.
    return 2 * Distance(Colour, A) <= Distance(Colour, B);
}

} // namespace

class StatisticsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void ShowsTheFiguresOfTheSolves()
    {
        TStatisticsDialog Window(Tally(test::Solves(Fixture), Today, Utc), Utc, QString());
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
        QVERIFY(Window.News()->isHidden());
        // The dailies solved on the 23rd and on the 24th, which is Today, make the two days. One
        // is Medium and the other Easy, so a streak does not need a single grade.
        QCOMPARE(Window.Streak()->text(), QStringLiteral("Daily puzzles: 2 days in a row"));

        QTableWidget* Groups = Window.Groups();
        // Smaller boards come first, then the grades from Easy to Expert, and the solve without a
        // grade stands last under its board alone.
        QCOMPARE(Column(Groups, 0), (QStringList{"Hard 8 × 8", "Easy 10 × 10", "Medium 10 × 10", "Hard 10 × 10", "Expert 10 × 10", "10 × 10"}));
        QCOMPARE(Column(Groups, 1), (QStringList{"1", "4", "5", "1", "1", "1"}));
        // Counts only solves without help: Easy has four solves, but Easy #2 used Show me, which
        // leaves three.
        QCOMPARE(Column(Groups, 2), (QStringList{"0", "3", "4", "1", "0", "1"}));
        // The best time also passes over assisted solves: Easy shows 1:00, not the 0:30 of Easy
        // #2. Parts of a second are dropped, so 100.7 seconds show as 1:40. A group with no
        // unassisted solve gets a dash.
        QCOMPARE(Column(Groups, 3), (QStringList{"–", "1:00", "1:40", "8:20", "–", "11:40"}));
        // The middle time, not the mean. Easy has 60, 80 and 90 seconds, so 1:20. Medium has an
        // even number, 100.7, 200, 250 and 400, so it takes halfway between 200 and 250, which is
        // 225 seconds or 3:45.
        QCOMPARE(Column(Groups, 4), (QStringList{"–", "1:20", "3:45", "8:20", "–", "11:40"}));

        QTableWidget* Last = Window.Last();
        QCOMPARE(Last->rowCount(), 10);
        QCOMPARE(Column(Last, 0).mid(0, 3), (QStringList{"2026-12-24 08:00", "2026-12-23 09:00", "2026-12-22 21:00"}));
        QCOMPARE(Column(Last, 1).mid(0, 3), (QStringList{"Daily Easy 2026-12-24", "Daily Medium 2026-12-23", "Expert #1"}));
        QCOMPARE(Column(Last, 2).mid(2, 3), (QStringList{"Expert 10 × 10", "Hard 10 × 10", "Hard 8 × 8"}));
        QCOMPARE(Column(Last, 3).mid(0, 3), (QStringList{"1:20", "4:10", "15:00"}));
        // Rows 2 to 4 are Expert #1, Hard #6 and Hard #5. The last has only the mark 'a' for its
        // help, which shows as a plain "yes" without counts.
        QCOMPARE(Column(Last, 4).mid(2, 3), (QStringList{"2 hints, 1 check", "none", "yes"}));
        QCOMPARE(Column(Last, 4).at(7), QStringLiteral("1 × Show me"));

        // Comes after the checks, so a run that fails earlier leaves no picture. A picture that
        // cannot be saved fails the test too.
        if (qEnvironmentVariableIsSet("SKERROW_RECORDS_PNG"))
            QVERIFY(Window.grab().save(qEnvironmentVariable("SKERROW_RECORDS_PNG")));
    }

    void TheChartMarksEachSolveInItsGradesColour()
    {
        TStatisticsDialog Window(Tally(test::Solves(Fixture), Today, Utc), Utc, QString());
        Window.resize(900, 700);
        Window.show();
        // The chart's points and its picture both depend on its laid out size, so neither is asked
        // for until the window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
        TSolveChart* Chart = Window.Chart();
        QCOMPARE(Chart->TopSeconds(), 900.0);  // 15:00 the longest, lines every 5 minutes
        const QImage Picture = Chart->grab().toImage();
        const QColor Ground = Chart->palette().color(QPalette::Base);

        // Unassisted: filled in the grade's colour. Assisted: hollow, the ground in the middle and
        // the colour on the rim.
        const struct {
            const char* Finished;
            double Seconds;
            const char* Grade;
            bool Hollow;
        } Marks[] = {
            {"2026-12-12T09:00:00Z", 400, "Medium", false},
            {"2026-12-21T09:00:00Z", 500, "Hard", false},
            {"2026-12-19T09:00:00Z", 700, "", false},
            {"2026-12-22T21:00:00Z", 900, "Expert", true},
            {"2026-12-16T09:00:00Z", 30, "Easy", true},
        };
        for (const auto& Mark : Marks) {
            const QPointF Point = Chart->PointOf(QDateTime::fromString(QLatin1String(Mark.Finished), Qt::ISODate), Mark.Seconds);
            // Checked before any colour is read, since a point outside the plot would compare the
            // colour of something other than a mark.
            QVERIFY2(Chart->PlotArea().contains(Point), Mark.Finished);
            const QColor Colour = GradeColour(QLatin1String(Mark.Grade));
            const QString Where = QStringLiteral("%1 %2").arg(QLatin1String(Mark.Finished), QLatin1String(Mark.Grade));
            // An assisted mark is hollow: the ground in the middle, the colour on the rim a few
            // pixels below.
            if (Mark.Hollow) {
                QCOMPARE(At(Picture, Point), Ground);
                bool Rim = false;
                // Tries the pixels 2 to 7 below the middle and stops at the first that is mostly
                // the grade's colour, so the test does not depend on the exact radius or width of
                // the rim.
                for (int Down = 2; Down <= 7 && !Rim; ++Down)
                    Rim = Nearer(At(Picture, Point + QPointF(0, Down)), Colour, Ground);
                QVERIFY2(Rim, qPrintable(Where));
            } else {
                QCOMPARE(At(Picture, Point), Colour);
            }
        }
        // Where no solve is, the plot is the ground.
        QCOMPARE(At(Picture, Chart->PointOf(QDateTime(QDate(2026, 12, 3), QTime(0, 0), Utc), 450)), Ground);
        // A solve older than the chart's days is not drawn: the first of the fixture lies before.
        QVERIFY(Chart->PointOf(QDateTime::fromString(QStringLiteral("2026-11-24T09:00:00Z"), Qt::ISODate), 200).x() <
                Chart->PlotArea().left());
    }

    void NoSolvesYet()
    {
        TStatisticsDialog Window(Tally({}, Today, Utc), Utc, QString());
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
        QCOMPARE(Window.Streak()->text(), QStringLiteral("Daily puzzles: none yet"));
        QCOMPARE(Window.Groups()->rowCount(), 0);
        QCOMPARE(Window.Last()->rowCount(), 0);
        // The chart draws its marks, so this text is what tells a screen reader that there are
        // none.
        QCOMPARE(Window.Chart()->accessibleDescription(), QStringLiteral("No puzzle solved in these days."));
    }

    void OpensOnTheFileAndTellsWhatBecameOfIt()
    {
        QTemporaryDir Dir;
        QVERIFY(Dir.isValid());
        QFile Damaged(Dir.filePath(TRecordBook::FileName()));
        QVERIFY(Damaged.open(QIODevice::WriteOnly));
        QVERIFY(Damaged.write("no database") > 0);
        // Closing writes out what QFile still buffers. Left open, the file might still be empty,
        // and SQLite takes an empty file for a new database, not a damaged one.
        Damaged.close();

        QWidget Parent;
        QDialog* Window = OpenStatisticsWindow(Dir.path(), &Parent);
        QVERIFY(Window->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(Window->parent(), &Parent);
        auto* Statistics = dynamic_cast<TStatisticsDialog*>(Window);
        QVERIFY(Statistics);
        QVERIFY(!Statistics->News()->isHidden());
        QVERIFY2(Statistics->News()->text().startsWith(QStringLiteral("The records could not be read (file is not a database)")),
                 qPrintable(Statistics->News()->text()));

        // Solves written meanwhile show the next time it opens.
        {
            TRecordBook Book(Dir.path());
            TSolve Solve = test::Solves("2026-12-24T08:00:00Z | Easy | 10x10 | 80 | - | Easy #1").front();
            // OpenStatisticsWindow is given no day, unlike the tallies above, so the solve is
            // finished now instead of on the fixed date of its line.
            Solve.Finished = QDateTime::currentDateTimeUtc();
            // The damaged file must not stop a new solve from being written.
            QVERIFY(Book.Add(Solve).Written);
        }
        // Becomes null when the dialog is deleted. The deletion waits for the event loop, so the
        // test polls for it; after that Window and Statistics must not be used.
        QPointer<QDialog> Closed = Window;
        Window->close();
        QTRY_VERIFY(Closed.isNull());
        auto* Again = static_cast<TStatisticsDialog*>(OpenStatisticsWindow(Dir.path(), &Parent));
        // The damage is told once: the second window has nothing to report, and its tables hold
        // just the solve added in between.
        QVERIFY(Again->News()->isHidden());
        QCOMPARE(Column(Again->Groups(), 1), QStringList{"1"});
        QCOMPARE(Column(Again->Last(), 1), QStringList{"Easy #1"});
    }
};

// Makes the application object and runs the private slots in the order they are declared. As the
// class is defined in this source file, the moc output has to be included after it.
QTEST_MAIN(StatisticsWindowTest)
#include "StatisticsWindowTest.moc"
