// The player's settings, kept in one file between runs: each setting is named once below, with
// its key and its default. An empty file name keeps nothing, and every setting is its default.
//
// The file is read once, when the settings are made, and written whole at each change, as a new
// file that takes the old one's name (a symbolic link there is replaced, its target left alone).
// A file that is not a regular file is neither read nor written over.
#pragma once

#include "engine/Logic.h"
#include "ui/ThemeSwitch.h"
#include "ui/print/PrintChoice.h"

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <optional>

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

    // The usual file, in the player's configuration folder; empty when the player has none.
    static QString DefaultPath();

    // Why the file could not be read, for the player, or empty: no file is no problem.
    const QString& ReadProblem() const { return Unread; }

    // Each setter returns why the change could not be kept, or empty when it was.
    // View ▸ Show line status with marks; off at first.
    bool LineMarks() const;
    QString SetLineMarks(bool Shown);
    // View ▸ Show hints: the hint pane; not chosen at first (none), when the first hint shows it.
    std::optional<bool> ShowHints() const;
    QString SetShowHints(bool Shown);
    // View ▸ Mark given parts; off at first.
    bool GivenMarks() const;
    QString SetGivenMarks(bool Shown);
    // The grade of the last new puzzle asked for, which Ctrl+N repeats; Easy at first.
    TGrade LastGrade() const;
    QString SetLastGrade(TGrade Grade);
    // View ▸ Theme; following the desktop at first.
    TThemeChoice Theme() const;
    QString SetTheme(TThemeChoice Theme);
    // View ▸ Show timer; on at first.
    bool ShowTimer() const;
    QString SetShowTimer(bool Shown);
    // Game ▸ Print… and Export PDF…: the choices made last; at first the puzzle on the board, one
    // to a page, no solutions, on the locale's paper. All of them are kept at once.
    TPrintChoice PrintChoice() const;
    QString SetPrintChoice(const TPrintChoice& Choice);
    // Game ▸ Open recent: the files opened last, the latest first; none at first.
    QStringList RecentFiles() const;
    QString SetRecentFiles(const QStringList& Paths);
    // View ▸ Zoom: the board's and the fleet's size, in percent of the actual size; 100 at first.
    int Zoom() const;
    QString SetZoom(int Percent);
    // The board and the fleet chosen last in Game ▸ New puzzle…; 10 x 10 with its usual fleet at
    // first.
    TNewPuzzleChoice NewPuzzleChoice() const;
    QString SetNewPuzzleChoice(const TNewPuzzleChoice& Choice);

private:
    template <typename T>
    T Read(const char* Key, T Default) const;
    // Set changes a value in memory, Save writes the file whole, Write does both.
    template <typename T>
    void Set(const char* Key, T Value);
    template <typename T>
    QString Write(const char* Key, T Value);
    QString Save();

    QString File;
    QString Unread;
    std::map<QString, QString> Values;  // "group/key" to its text, as in the file
};

} // namespace skerrow
