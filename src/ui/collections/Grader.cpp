/*
 * Grades puzzles in order on one worker thread and hands each result to this object's own thread
 * as a queued call. Round ties the results to their Start: it is read and changed only in that
 * thread, so it needs no lock, while the worker sees only the shared stop flag.
 */
#include "ui/collections/Grader.h"

#include "ui/collections/Collection.h"

#include <QThread>

namespace skerrow {

TGrader::TGrader(QObject* Parent) : QObject(Parent) {}

TGrader::~TGrader() { Stop(); }

void TGrader::Start(std::vector<std::pair<int, TPuzzleDefPtr>> Puzzles)
{
    Stop();
    const int round = ++Round;
    auto stopping = std::make_shared<std::atomic<bool>>(false);
    Stopping = stopping;
    Worker = QThread::create([this, round, stopping, Puzzles = std::move(Puzzles)] {
        for (const auto& [index, def] : Puzzles) {
            if (*stopping)
                return;
            std::string grade;
            // An exception leaving the thread's function would end the program.
            try {
                grade = GradeOf(*def);
            } catch (const std::exception&) {
                grade = "undecided";  // out of memory, say: the solver could not tell
            }
            QMetaObject::invokeMethod(
                this,
                [this, round, index = index, grade = QString::fromStdString(grade)] {
                    if (round == Round)
                        emit Graded(index, grade);
                },
                Qt::QueuedConnection);
        }
        // Queued behind the last grade, so Done comes after them all. The thread's finished signal
        // comes later still, so Busy() is still true in a slot of Done.
        QMetaObject::invokeMethod(
            this,
            [this, round] {
                if (round == Round)
                    emit Done();
            },
            Qt::QueuedConnection);
    });
    connect(Worker, &QThread::finished, this, [this, round] {
        if (round == Round && Worker) {
            Worker->deleteLater();
            Worker = nullptr;
        }
    });
    Worker->start(QThread::LowPriority);
}

void TGrader::Stop()
{
    // Calls already queued carry the old number and are dropped when they arrive.
    ++Round;
    if (!Worker)
        return;
    *Stopping = true;
    Worker->wait();  // one puzzle's grading at most
    delete Worker;
    Worker = nullptr;
}

} // namespace skerrow
