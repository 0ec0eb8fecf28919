// Collections in the window: a file of 1,000 puzzles read as Open puzzle… reads it, the chooser
// over them opened, laid out and painted, and what the data folder keeps of them read and written.
// The files lie in a fresh folder under SKERROW_BENCH_DIR (the temporary folder by default), which
// should be on the disk the player's data folder is on. SKERROW_CHOOSER_PNG=FILE saves the
// chooser's picture.
//
//   QT_QPA_PLATFORM=offscreen build/perf-ui/bench/bench_collections
#include "engine/Generator.h"
#include "engine/formats/Exchange.h"
#include "ui/PuzzleFiles.h"
#include "ui/collections/Collection.h"
#include "ui/collections/CollectionStore.h"
#include "ui/collections/PuzzleChooser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>

#include "RunBenchmarks.h"

#include <benchmark/benchmark.h>

namespace {

using namespace skerrow;

constexpr int Many = 1000;
constexpr TGrade Grades[] = {TGrade::Easy, TGrade::Medium, TGrade::Hard, TGrade::Expert};

QString BenchFolder()
{
    static QTemporaryDir Dir(qEnvironmentVariable("SKERROW_BENCH_DIR", QDir::tempPath()) +
                             QStringLiteral("/skerrow-collections-XXXXXX"));
    if (!Dir.isValid())
        qFatal("no folder for the benchmark's files");
    return Dir.path();
}

// 1,000 generated puzzles of every grade, with their names and solutions; the same at every run.
const std::vector<TPuzzleDefPtr>& Generated()
{
    static const std::vector<TPuzzleDefPtr> Puzzles = [] {
        std::vector<TPuzzleDefPtr> Made;
        for (std::uint64_t Seed = 1; Made.size() < Many; ++Seed)
            Made.push_back(Generate(Grades[Seed % 4], Seed));
        return Made;
    }();
    return Puzzles;
}

// The puzzles as a .skerrow file, names and all.
QString CollectionFile()
{
    const QString Path = BenchFolder() + QStringLiteral("/week.skerrow");
    if (!QFileInfo::exists(Path)) {
        QFile File(Path);
        const std::string Text = WritePuzzlesAs(TPuzzleFormat::Skerrow, Generated());
        if (!File.open(QIODevice::WriteOnly) || File.write(Text.data(), static_cast<qint64>(Text.size())) != static_cast<qint64>(Text.size()))
            qFatal("cannot write %s", qPrintable(Path));
    }
    return Path;
}

// A position for every puzzle: one in three in progress (its first ships placed, a note), one in
// three solved, the others only looked at.
TProgress Played()
{
    TProgress Progress;
    for (std::size_t i = 0; i < Generated().size(); ++i) {
        TGame Game;
        Game.Load(Generated()[i]);
        const std::vector<TMove> Ships = Game.SolutionMoves();
        const std::size_t Placed = i % 3 == 0 ? Ships.size() : i % 3 == 1 ? Ships.size() / 2 : 0;
        for (std::size_t k = 0; k < Placed; ++k)
            Game.Apply(Ships[k]);
        if (i % 3 == 1)
            Game.Apply(TMove::Pencil(10, 10, TPencil::Water));
        Progress.Put({Game.Position(), 0, static_cast<int>(i % 5 == 0), 0,
                      {60.0 + static_cast<double>(i % 600), i % 3 == 0, 0}});
    }
    return Progress;
}

// Open puzzle… on the file, up to the collection the chooser shows: read, checked, named.
void BM_ReadTheCollection(benchmark::State& State)
{
    const QString Path = CollectionFile();
    for (auto _ : State) {
        const TOpened Opened = TPuzzleFiles::FromFile(Path);
        const TCollection Collection = MakeCollection(Opened.Source.toStdString(), Opened.Several, Opened.Stem.toStdString());
        if (Collection.Size() != Many)
            State.SkipWithError("the collection does not read whole");
        benchmark::DoNotOptimize(Collection.Size());
    }
    State.SetItemsProcessed(State.iterations() * Many);
}
BENCHMARK(BM_ReadTheCollection)->Unit(benchmark::kMillisecond);

// The chooser over the 1,000 puzzles, every one of them played: made, laid out and painted.
void BM_OpenTheChooser(benchmark::State& State)
{
    const TOpened Opened = TPuzzleFiles::FromFile(CollectionFile());
    TCollection Collection = MakeCollection(Opened.Source.toStdString(), Opened.Several, Opened.Stem.toStdString());
    for (std::size_t i = 0; i < Collection.Size(); ++i)
        Collection.SetGrade(i, GradeName(Grades[(i + 1) % 4]));
    const TProgress Progress = Played();
    QWidget Parent;
    for (auto _ : State) {
        auto* Chooser = new TPuzzleChooser(
            Collection, [&](int Index) { return Progress.Find(Collection.Key(static_cast<std::size_t>(Index))); }, 500,
            &Parent);
        const QPixmap Picture = Chooser->grab();
        benchmark::DoNotOptimize(Picture.cacheKey());
        State.PauseTiming();
        if (qEnvironmentVariableIsSet("SKERROW_CHOOSER_PNG"))
            Picture.save(qEnvironmentVariable("SKERROW_CHOOSER_PNG"));
        delete Chooser;
        State.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTheChooser)->Unit(benchmark::kMillisecond);

// What the data folder keeps: the collection, and 1,000 positions, written whole and read back
// checked, as after the first paint of the next start.
void BM_KeepTheCollection(benchmark::State& State)
{
    const TOpened Opened = TPuzzleFiles::FromFile(CollectionFile());
    const TCollection Collection = MakeCollection(Opened.Source.toStdString(), Opened.Several, Opened.Stem.toStdString());
    TCollectionStore Store(BenchFolder());
    for (auto _ : State)
        if (!Store.Write(Collection).isEmpty())
            State.SkipWithError("the collection cannot be written");
}
BENCHMARK(BM_KeepTheCollection)->Unit(benchmark::kMillisecond);

void BM_WriteThePositions(benchmark::State& State)
{
    TProgress Progress = Played();
    TCollectionStore Store(BenchFolder());
    std::size_t Dropped = 0;
    for (auto _ : State) {
        State.PauseTiming();
        TProgress Fresh = Progress;  // no text of a position written before
        State.ResumeTiming();
        if (!Store.Write(Fresh, Dropped).isEmpty())
            State.SkipWithError("the positions cannot be written");
    }
}
BENCHMARK(BM_WriteThePositions)->Unit(benchmark::kMillisecond);

void BM_ReadThePositions(benchmark::State& State)
{
    TProgress Progress = Played();
    TCollectionStore Store(BenchFolder());
    std::size_t Dropped = 0;
    if (!Store.Write(Progress, Dropped).isEmpty())
        State.SkipWithError("the positions cannot be written");
    for (auto _ : State) {
        QStringList News;
        const TProgress Read = Store.ReadProgress(SampleCases(), News);
        if (Read.Size() != Many || !News.isEmpty())
            State.SkipWithError("the positions do not read back whole");
    }
}
BENCHMARK(BM_ReadThePositions)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    return RunBenchmarks(argc, argv);
}
