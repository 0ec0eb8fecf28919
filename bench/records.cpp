// The records: writing a solve (on the records' thread, and the window's share of it), opening
// the file, and the statistics window over 10,000 solves, from opening the file to its first
// complete picture. The files lie in a fresh folder under SKERROW_BENCH_DIR (the temporary
// folder by default), which should be on the disk the player's data folder is on.
//
//   QT_QPA_PLATFORM=offscreen build/perf-ui/bench/bench_records
#include "records/RecordBook.h"
#include "records/Records.h"
#include "records/SolveChart.h"
#include "records/StatisticsDialog.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>

#include "RunBenchmarks.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace skerrow;

constexpr int Many = 10000;

QString BenchFolder()
{
    static QTemporaryDir Dir(qEnvironmentVariable("SKERROW_BENCH_DIR", QDir::tempPath()) + QStringLiteral("/skerrow-records-XXXXXX"));
    if (!Dir.isValid())
        qFatal("no folder for the benchmark's files");
    return Dir.path();
}

// Two years of solves up to now, a few a day, of every grade, some of them daily puzzles and
// some with help; the same ones at every run.
QList<TSolve> Solves(int Count)
{
    static const QStringList Grades = {QStringLiteral("Easy"), QStringLiteral("Medium"), QStringLiteral("Hard"),
                                       QStringLiteral("Expert"), QStringLiteral("Search")};
    std::mt19937 Random(2026);
    std::lognormal_distribution<double> Minutes(1.3, 0.5);
    const QDateTime Now = QDateTime::currentDateTimeUtc();
    QList<TSolve> All;
    for (int Index = 0; Index < Count; ++Index) {
        TSolve Solve;
        Solve.Finished = Now.addSecs(-static_cast<qint64>(Count - Index) * 730 * 86400 / Count);
        const QString Grade = Grades[static_cast<qsizetype>(Random() % 4 + (Random() % 40 == 0 ? 1 : 0))];
        Solve.Grade = Grade;
        const bool Daily = Random() % 3 == 0;
        Solve.Name = Daily ? QStringLiteral("Daily %1 %2").arg(Grade, Solve.Finished.toLocalTime().date().toString(Qt::ISODate))
                           : QStringLiteral("%1 #%2").arg(Grade).arg(Random() % 100000);
        Solve.Puzzle = QStringLiteral("10x10:2423201141/5112030512/tTzkM%1").arg(Index);
        Solve.Width = Solve.Height = Random() % 10 == 0 ? 8 : 10;
        Solve.Seconds = 60 * Minutes(Random) * (1 + Grades.indexOf(Grade));
        Solve.Hints = Random() % 8 == 0 ? 1 + static_cast<int>(Random() % 3) : 0;
        Solve.Checks = Random() % 10 == 0 ? 1 : 0;
        Solve.Shows = Random() % 50 == 0 ? 1 : 0;
        All.append(Solve);
    }
    return All;
}

// A folder holding the records of Count solves, written once per run of the benchmark.
QString Filled(int Count)
{
    const QString Folder = BenchFolder() + QStringLiteral("/filled-%1").arg(Count);
    if (!QFileInfo::exists(Folder)) {
        TRecordBook Book(Folder);
        for (const TSolve& Solve : Solves(Count))
            if (!Book.Add(Solve).Written)
                qFatal("cannot fill %s", qPrintable(Folder));
    }
    return Folder;
}

// One solve written by the book, as the records' thread does it, into a file of 10,000 solves.
void BM_WriteASolve(benchmark::State& State)
{
    const QString Folder = BenchFolder() + QStringLiteral("/write");
    QDir(Folder).removeRecursively();
    QDir().mkpath(Folder);
    QFile::copy(Filled(Many) + QStringLiteral("/records.sqlite"), Folder + QStringLiteral("/records.sqlite"));
    TRecordBook Book(Folder);
    TSolve Solve = Solves(1).front();
    for (auto _ : State) {
        Solve.Seconds += 0.25;
        const TWritten Written = Book.Add(Solve);
        if (!Written.Written)
            State.SkipWithError(qPrintable(Written.Problem));
    }
}
BENCHMARK(BM_WriteASolve)->Unit(benchmark::kMicrosecond);

// The window's part of a write: TRecords::Add, which hands the solve to the records' thread.
// The answers are awaited after the timing.
void BM_AddOnTheWindowsThread(benchmark::State& State)
{
    const QString Folder = BenchFolder() + QStringLiteral("/window");
    TRecords Records(Folder, QStringLiteral(SKERROW_RECORDS_MODULE));
    int Answers = 0;
    QObject::connect(&Records, &TRecords::Written, [&](const QString&, const QString& Problem) {
        ++Answers;
        if (!Problem.isEmpty())
            qFatal("%s", qPrintable(Problem));
    });
    Records.Prepare();
    const TSolve Solve = Solves(1).front();
    int Asked = 0;
    for (auto _ : State) {
        Records.Add(Solve);
        ++Asked;
        State.PauseTiming();
        while (Answers < Asked)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        State.ResumeTiming();
    }
}
BENCHMARK(BM_AddOnTheWindowsThread)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// From Add to the answer on the window's thread, the records open: what the congratulation waits
// for if it shows the best line.
void BM_AddUntilAnswered(benchmark::State& State)
{
    const QString Folder = BenchFolder() + QStringLiteral("/answered");
    TRecords Records(Folder, QStringLiteral(SKERROW_RECORDS_MODULE));
    int Answers = 0;
    QObject::connect(&Records, &TRecords::Written, [&] { ++Answers; });
    Records.Add(Solves(1).front());
    while (Answers < 1)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const TSolve Solve = Solves(1).front();
    for (auto _ : State) {
        const int Before = Answers;
        Records.Add(Solve);
        while (Answers == Before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}
BENCHMARK(BM_AddUntilAnswered)->Unit(benchmark::kMicrosecond);

// Opening a file of 10,000 solves: its check, its version, its layout.
void BM_OpenTheRecords(benchmark::State& State)
{
    const QString Folder = Filled(Many);
    for (auto _ : State) {
        TRecordBook Book(Folder);
        if (!Book.Ready())
            State.SkipWithError(qPrintable(Book.News()));
    }
}
BENCHMARK(BM_OpenTheRecords)->Unit(benchmark::kMillisecond);

void BM_ReadTheSolves(benchmark::State& State)
{
    TRecordBook Book(Filled(Many));
    for (auto _ : State) {
        const QList<TSolve> Solves = Book.Solves();
        benchmark::DoNotOptimize(Solves.size());
    }
}
BENCHMARK(BM_ReadTheSolves)->Unit(benchmark::kMillisecond);

void BM_Tally(benchmark::State& State)
{
    const QList<TSolve> Solves = ::Solves(Many);
    for (auto _ : State) {
        const TStatistics Statistics = Tally(Solves, QDate::currentDate(), QTimeZone::systemTimeZone());
        benchmark::DoNotOptimize(Statistics.Streak);
    }
}
BENCHMARK(BM_Tally)->Unit(benchmark::kMillisecond);

// The statistics window over 10,000 solves: the file opened and read, the figures, the window
// built, laid out and painted whole once. SKERROW_RECORDS_PNG=file.png keeps its picture.
void BM_OpenTheStatisticsWindow(benchmark::State& State)
{
    const QString Folder = Filled(Many);
    QWidget Parent;
    for (auto _ : State) {
        QDialog* Window = OpenStatisticsWindow(Folder, &Parent);
        const QPixmap Picture = Window->grab();
        benchmark::DoNotOptimize(Picture.cacheKey());
        State.PauseTiming();
        if (qEnvironmentVariableIsSet("SKERROW_RECORDS_PNG"))
            Picture.save(qEnvironmentVariable("SKERROW_RECORDS_PNG"));
        delete Window;
        State.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTheStatisticsWindow)->Unit(benchmark::kMillisecond);

// The chart alone, painted at the window's size with the last 30 days of the 10,000 solves.
void BM_PaintTheChart(benchmark::State& State)
{
    const TStatistics Statistics = Tally(Solves(Many), QDate::currentDate(), QTimeZone::systemTimeZone());
    TSolveChart Chart;
    Chart.SetSeries(Statistics.Chart, Statistics.ChartFirst, Statistics.ChartLast, QTimeZone::systemTimeZone());
    Chart.resize(880, 260);
    QPixmap Picture(Chart.size());
    qsizetype Points = 0;
    for (const TChartSeries& Series : Statistics.Chart)
        Points += Series.Points.size();
    for (auto _ : State)
        Chart.render(&Picture);
    State.counters["points"] = static_cast<double>(Points);
}
BENCHMARK(BM_PaintTheChart)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    return RunBenchmarks(argc, argv);
}
