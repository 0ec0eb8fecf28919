// The player's settings, kept in one file between runs: each setting is named once below, with
// its key and its default. An empty file name keeps nothing, and every setting is its default.
#pragma once

#include "engine/Logic.h"
#include "ui/print/PrintChoice.h"

#include <QString>

namespace skerrow {

class TSettings {
public:
    explicit TSettings(QString File);

    // The usual file, in the player's configuration folder.
    static QString DefaultPath();

    // View ▸ Show line status with marks; off at first.
    bool LineMarks() const;
    void SetLineMarks(bool Shown);
    // The grade of the last new puzzle asked for, which Ctrl+N repeats; Easy at first.
    TGrade LastGrade() const;
    void SetLastGrade(TGrade Grade);
    // Game ▸ Print… and Export PDF…: the choices made last; at first the puzzle on the board, one
    // to a page, no solutions, on the locale's paper.
    TPrintChoice PrintChoice() const;
    void SetPrintChoice(const TPrintChoice& Choice);

private:
    QString File;
};

} // namespace skerrow
