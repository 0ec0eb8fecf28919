/*
 * Runs the generator on a worker thread and reports the outcome by signal in this object's thread.
 * Result and Fault need no lock: the worker writes them, and they are read only after it has
 * finished. Worker stays set until then, so a second request is refused.
 */
#include "ui/PuzzleMaker.h"

#include "engine/Generator.h"

#include <QThread>

#include <random>
#include <utility>

namespace skerrow {

namespace {

constexpr std::uint64_t SeedsShown = 1'000'000;

} // namespace

TPuzzleMaker::TPuzzleMaker(QObject* Parent) : QObject(Parent) {}

TPuzzleMaker::~TPuzzleMaker()
{
    if (Worker) {
        Worker->wait();  // it must not outlive the results it writes
        delete Worker;
    }
}

std::uint64_t TPuzzleMaker::FreshSeed()
{
    std::random_device entropy;
    return (static_cast<std::uint64_t>(entropy()) << 32 | entropy()) % SeedsShown;
}

bool TPuzzleMaker::Make(TGrade Grade, std::uint64_t Seed, TBoardPlan Board)
{
    // The lambda owns its values, since it runs after the caller has returned.
    return MakeBy([Grade, Seed, Board = std::move(Board)] { return Generate(Grade, Seed, Board); });
}

bool TPuzzleMaker::Make(const TPuzzleName& Name)
{
    return MakeBy([Name] { return Generate(Name); });
}

bool TPuzzleMaker::MakeBy(std::function<TPuzzleDefPtr()> Generator)
{
    if (Worker)
        return false;
    Worker = QThread::create([this, Generator = std::move(Generator)] {
        try {
            Result = Generator();
        } catch (const std::exception& Error) {
            Fault = QString::fromStdString(Error.what());
        }
    });
    connect(Worker, &QThread::finished, this, [this] {
        Worker->deleteLater();
        Worker = nullptr;
        // Worker, Fault and Result are cleared before the signal goes out, so a receiver may call
        // Make again at once.
        if (!Fault.isEmpty())
            emit Failed(std::exchange(Fault, QString()));
        else if (TPuzzleDefPtr made = std::exchange(Result, nullptr))
            emit Made(std::move(made));
    });
    Worker->start();
    return true;
}

} // namespace skerrow
