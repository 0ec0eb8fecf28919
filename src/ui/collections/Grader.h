// The grades of a collection's puzzles, found on a worker thread while the window goes on: the
// chooser opens at once and fills them in as they come, each said in the window's thread.
#pragma once

#include "model/PuzzleDef.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

class QThread;

namespace skerrow {

class TGrader : public QObject {
    Q_OBJECT
public:
    explicit TGrader(QObject* Parent = nullptr);
    ~TGrader() override;  // stops, and waits for the puzzle under way

    // Grades the puzzles (each with its place in the collection), one after the other, in place of
    // any still under way.
    void Start(std::vector<std::pair<int, TPuzzleDefPtr>> Puzzles);
    // Grades no more; what was found before is still said.
    void Stop();
    bool Busy() const { return Worker != nullptr; }

signals:
    // The grade of the puzzle at Index (GradeOf, Collection.h).
    void Graded(int Index, const QString& Grade);
    // All of them are graded.
    void Done();

private:
    QThread* Worker = nullptr;
    std::shared_ptr<std::atomic<bool>> Stopping;
    int Round = 0;  // grades of an earlier round that arrive late are dropped
};

} // namespace skerrow
