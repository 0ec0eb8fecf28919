// Where the game is kept between runs: one file in the player's data folder, written whole after
// every step and read at start-up, so that nothing is lost when the program ends in any way.
//
// Each save writes a new file and renames it over the old one, so the file is always one whole
// game, also when two windows keep theirs at once (the last one wins). A kept game that cannot be
// read is set aside under another name, never deleted, and never read again.
//
// The game is kept once the change under way is over, so a burst of changes is written once, and
// never while "Show me" has the solution on the board.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string_view>

namespace skerrow {

class TGame;
struct TKeptClock;

class TGameStore : public QObject {
    Q_OBJECT
public:
    // Keeps Game in the file at Path; an empty Path keeps nothing.
    TGameStore(QString Path, const TGame& Game, QObject* Parent = nullptr);

    // The usual place: the player's data folder for the program.
    static QString DefaultPath();

    const QString& Path() const { return File; }

    // Hands the kept game's text to Resume, which puts it on the board or throws TBadSave. False
    // when there is none to restore: no file, or one that could not be read, which is then set
    // aside and News says so.
    bool Restore(const std::function<void(std::string_view Text)>& Resume, QString& News);

    // Keeps the game once the change under way is over.
    void Keep();
    // Keeps the game now if a change is still to be kept: the program is ending.
    void KeepNow();
    // A change is waiting to be kept.
    bool Pending() const { return KeepPending; }
    // The puzzle's clock, kept with the game from now on.
    void KeepClock(std::function<TKeptClock()> Clock) { ClockOf = std::move(Clock); }

signals:
    // Keeping failed, after it had worked (the player is told once, not at every move).
    void Problem(const QString& Text);

private:
    QString Save();

    QString File;
    const TGame& Kept;
    std::function<TKeptClock()> ClockOf;
    bool Failing = false;
    bool KeepPending = false;
};

} // namespace skerrow
