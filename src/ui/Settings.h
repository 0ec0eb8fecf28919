// The player's settings, kept in one file between runs: each setting is named once below, with
// its key and its default. An empty file name keeps nothing, and every setting is its default.
#pragma once

#include "engine/Logic.h"
#include "ui/ThemeSwitch.h"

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
    // View ▸ Theme; following the desktop at first.
    TThemeChoice Theme() const;
    void SetTheme(TThemeChoice Theme);
    // View ▸ Show timer; on at first.
    bool ShowTimer() const;
    void SetShowTimer(bool Shown);

private:
    QString File;
};

} // namespace skerrow
