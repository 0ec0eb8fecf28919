// The player's settings, kept in one file between runs: each setting is named once below, with
// its key and its default. An empty file name keeps nothing, and every setting is its default.
#pragma once

#include "engine/Logic.h"
#include "ui/ThemeSwitch.h"

#include <QString>

#include <array>

namespace skerrow {

// What Game ▸ New puzzle… asks for: the board's size, and its fleet: the size's usual one, or
// Counts[i] ships of i + 1 squares.
struct TNewPuzzleChoice {
    int Width = 10;
    int Height = 10;
    bool OwnFleet = false;
    std::array<int, 5> Counts = {4, 3, 2, 1, 0};

    bool operator==(const TNewPuzzleChoice&) const = default;
};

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
    // View ▸ Zoom: the board's and the fleet's size, in percent of the actual size; 100 at first.
    int Zoom() const;
    void SetZoom(int Percent);
    // The board and the fleet chosen last in Game ▸ New puzzle…; 10 x 10 with its usual fleet at
    // first.
    TNewPuzzleChoice NewPuzzleChoice() const;
    void SetNewPuzzleChoice(const TNewPuzzleChoice& Choice);

private:
    QString File;
};

} // namespace skerrow
