// The puzzle maker: makes a new puzzle of a grade for a board on a worker thread, so the window
// goes on painting meanwhile, and says when it is done with a signal, in the window's thread.
#pragma once

#include "engine/Generator.h"
#include "engine/Logic.h"
#include "model/PuzzleDef.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

class QThread;

namespace skerrow {

struct TPuzzleName;

class TPuzzleMaker : public QObject {
    Q_OBJECT
public:
    explicit TPuzzleMaker(QObject* Parent = nullptr);
    ~TPuzzleMaker() override;  // waits for a puzzle under way: a few milliseconds at most

    // A seed for a new puzzle, below a million so that its name stays short ("Hard #48213").
    static std::uint64_t FreshSeed();

    // Starts making the puzzle of the grade and seed for the board (10 x 10 with the standard
    // fleet unless told); false, doing nothing, while one is on its way.
    bool Make(TGrade Grade, std::uint64_t Seed, TBoardPlan Board = {});
    // The same for the puzzle a name stands for: "Daily Medium 2026-12-24".
    bool Make(const TPuzzleName& Name);
    bool Making() const { return Worker != nullptr; }

signals:
    void Made(TPuzzleDefPtr Puzzle);
    void Failed(QString Why);

private:
    bool MakeBy(std::function<TPuzzleDefPtr()> Generator);

    QThread* Worker = nullptr;
    TPuzzleDefPtr Result;
    QString Fault;
};

} // namespace skerrow
