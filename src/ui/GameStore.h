// Where the game is kept between runs: one file in the player's data folder, written whole after
// every step and read at start-up, so that nothing is lost when the program ends in any way.
//
// Each save writes a new file and renames it over the old one, so the file is always one whole
// game, also when two windows keep theirs at once (the last one wins). A kept game that cannot be
// read is set aside under another name, never deleted, and never read again.
#pragma once

#include <QString>

namespace skerrow {

class TGame;

class TGameStore {
public:
    // Keeps the game in the file at Path; an empty Path keeps nothing.
    explicit TGameStore(QString Path);

    // The usual place: the player's data folder for the program.
    static QString DefaultPath();

    const QString& Path() const { return File; }

    // Puts the kept game into Game. False when there is none to restore: no file, or one that
    // could not be read, which is then set aside and News says so.
    bool Restore(TGame& Game, QString& News);

    // Keeps Game. Returns an empty text, or what went wrong the first time keeping fails after it
    // worked (the player is told once, not at every move).
    QString Save(const TGame& Game);

private:
    QString File;
    bool Failing = false;
};

} // namespace skerrow
