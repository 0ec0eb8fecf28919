// One solved puzzle, as the records keep it: a row of the table `solves` in records.sqlite.
#pragma once

#include <QDateTime>
#include <QString>

namespace skerrow {

struct TSolve {
    QDateTime Finished;  // when the congratulation came; kept in UTC
    QString Puzzle;      // the puzzle's code, "10x10:2423201141/5112030512/tTzkM"
    QString Name;        // "Puzzle 202", "Hard #48213", "Daily Medium 2026-12-24"
    QString Grade;       // "Easy", "Medium", "Hard", "Expert", "Search", or empty when not known
    int Width = 10;
    int Height = 10;
    double Seconds = 0;  // the clock at the congratulation
    int Hints = 0;       // hints, checks and "Show me" presses on the way
    int Checks = 0;
    int Shows = 0;
    // Help was used on the way. A solve with a hint, a check or a "Show me" is written as assisted
    // whatever this says; set it for help the three counts do not show.
    bool Assisted = false;

    bool UsedHelp() const { return Assisted || Hints > 0 || Checks > 0 || Shows > 0; }
};

} // namespace skerrow
