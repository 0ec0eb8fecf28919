// What the window takes from the world around it, in one place so that tests can stand in for it:
// the time the puzzle's clock reads, the date and time of day (today's daily puzzle, when a solve
// finished), and where the records of solves are kept.
#pragma once

#include "game/GameClock.h"

#include <QDateTime>
#include <QString>

#include <functional>

namespace skerrow {

struct TOutside {
    // The puzzle's clock: a steady time that never goes back.
    TGameClock::TNow Now = &std::chrono::steady_clock::now;
    // The date and time of day, local.
    std::function<QDateTime()> Wall = &QDateTime::currentDateTime;
    // The folder of the records; empty keeps none.
    QString RecordsFolder;
    // The records module's file; empty for the one beside the program or installed with it.
    QString RecordsModule;
};

} // namespace skerrow
