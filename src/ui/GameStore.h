// Where the game is kept between runs: one file in the player's data folder, written whole after
// every step and read at start-up, so that nothing is lost when the program ends in any way.
//
// Each save writes a new file and renames it over the old one only once every byte of it is
// written and on the disk, so the file is always one whole game: a save that fails (a full disk, a
// folder that cannot be written) leaves the game kept before it, and the player is told. While
// saving fails, the status line keeps saying so, until a save works again. A kept game that
// cannot be read, or cannot be played on, is set aside under a name of its own, byte for byte,
// never deleted and never read again; when it cannot be set aside, no game is kept in its place.
//
// The game is kept once the change under way is over, so a burst of changes is written once, and
// never while "Show me" has the solution on the board.
#pragma once

#include <QObject>
#include <QString>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace skerrow {

class TGame;
struct TKeptClock;

class TGameStore : public QObject {
    Q_OBJECT
public:
    // The text to keep, which may leave out the oldest steps of a game too long to keep; Dropped
    // tells how many (KeptGame.h).
    using TText = std::function<std::string(std::size_t& Dropped)>;

    // Keeps Game in the file at Path, as Text gives it (the whole game when there is no Text); an
    // empty Path keeps nothing.
    TGameStore(QString Path, const TGame& Game, TText Text = {}, QObject* Parent = nullptr);

    // The usual place, in the player's data folder; empty when the player has none.
    static QString DefaultPath();

    const QString& Path() const { return File; }

    // Keeps nothing from now on, for the reason Why, which NotKept() says for as long as the
    // program runs.
    void KeepNothing(const QString& Why);
    // Why the game is not being kept now, for the status line's lasting note, or empty while it is.
    const QString& NotKept() const { return NotKeptWhy; }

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

signals:
    // News for the status line: keeping failed (said once, not at every move), works again, or
    // left out the oldest steps.
    void Problem(const QString& Text);
    // NotKept() changed.
    void KeepingChanged();

private:
    void Save();
    void SetNotKept(const QString& Why);

    QString File;
    const TGame& Kept;
    TText Text;
    QString NotKeptWhy;
    bool KeepingNothing = false;
    bool KeepPending = false;
};

} // namespace skerrow
