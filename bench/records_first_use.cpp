// The first write of a run, from TRecords::Add to the answer on the window's thread: the records
// module and Qt's SQL library loaded, the SQLite driver found, a new file made, the row written.
// Only the first use in a process pays this, so each run of the program measures it once; run it
// a few times for a median:
//
//   for i in $(seq 10); do QT_QPA_PLATFORM=offscreen build/perf-ui/bench/bench_records_first_use; done
//
// It links no Qt SQL itself, as the program does not.
#include "records/Records.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryDir>

#include "RunBenchmarks.h"

#include <benchmark/benchmark.h>

namespace {

using namespace skerrow;

void BM_FirstWriteOfARun(benchmark::State& State)
{
    QTemporaryDir Dir(qEnvironmentVariable("SKERROW_BENCH_DIR", QDir::tempPath()) + QStringLiteral("/skerrow-first-XXXXXX"));
    for (auto _ : State) {
        TRecords Records(Dir.path(), QStringLiteral(SKERROW_RECORDS_MODULE));
        bool Answered = false;
        QObject::connect(&Records, &TRecords::Written, [&](const QString&, const QString& Problem) {
            Answered = true;
            if (!Problem.isEmpty())
                State.SkipWithError(qPrintable(Problem));
        });
        TSolve Solve;
        Solve.Finished = QDateTime::currentDateTimeUtc();
        Solve.Name = QStringLiteral("Medium #1");
        Solve.Grade = QStringLiteral("Medium");
        Solve.Seconds = 192.4;
        Records.Add(Solve);
        while (!Answered)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}
BENCHMARK(BM_FirstWriteOfARun)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication App(argc, argv);
    return RunBenchmarks(argc, argv);
}
