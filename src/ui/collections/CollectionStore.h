// Where the collection chosen from last and the positions of the collections' puzzles are kept:
// two files in the player's data folder, beside the kept game, "collection.skerrow-collection"
// and "progress.skerrow-progress" (Collection.h and Progress.h say what they hold).
//
// Two files, because they change at different times: the collection is written when it is
// opened, and once more when the grades of its puzzles are known; the positions change with the
// play. Those are written when a puzzle of a collection leaves the board or comes on it, when its
// clock stands (the solve, a pause, the window left) and when the program ends, not at every
// step: while a puzzle is on the board, the kept game holds its position after every step, and
// the next start takes it over from there.
//
// Every write replaces a file whole or leaves it as it was (WholeFile.h); every read takes a
// regular file only, within its limit (RegularFile.h). Both are read once, after the window's
// first paint. A file that cannot be read, or holds what cannot be played on, is set aside beside
// it, byte for byte, and never deleted; when it cannot be set aside, nothing is written over it.
#pragma once

#include "ui/collections/Collection.h"
#include "ui/collections/Progress.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace skerrow {

class TCollectionStore {
    Q_DECLARE_TR_FUNCTIONS(skerrow::TCollectionStore)

public:
    // Keeps the files in Folder; nothing for an empty Folder.
    explicit TCollectionStore(QString Folder);

    QString CollectionPath() const;
    QString ProgressPath() const;

    // Keeps nothing from now on.
    void KeepNothing() { Folder.clear(); }

    // What is kept, or an empty one; News says what was set aside, and why.
    TCollection ReadCollection(QStringList& News);
    TProgress ReadProgress(const TCaseList& Cases, QStringList& News);

    // Each write returns why it could not be written, or empty when it was (or nothing is kept).
    QString Write(const TCollection& Collection);
    // Positions beyond the limits are dropped first (Progress.h); Dropped says how many.
    QString Write(TProgress& Progress, std::size_t& Dropped);

private:
    template <typename T, typename TParse>
    T Read(const QString& Path, std::size_t MaxBytes, const QString& What, bool& Blocked, QStringList& News,
           const TParse& Parse);
    QString WriteText(const QString& Path, const std::string& Text, bool Blocked);

    QString Folder;
    bool CollectionBlocked = false;  // the file that could not be read is still there
    bool ProgressBlocked = false;
};

} // namespace skerrow
