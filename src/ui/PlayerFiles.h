// The player's own folders, where the game, the records and the settings are kept, the wording of
// a file of theirs that cannot be read, and how such a file is set aside. The folders are found as
// the XDG base directory rules say: $XDG_DATA_HOME, else $HOME/.local/share, for the game and the
// records; $XDG_CONFIG_HOME, else $HOME/.config, for the settings; each with a folder "Skerrow" in
// it. A relative value of an XDG variable is ignored, as the rules say. A HOME that is not set, not
// an absolute path or no folder is no home: then there is no such folder, and nothing is kept
// (never under the root folder or the current one).
#pragma once

#include <QStringList>

#include <QString>

namespace skerrow {

struct TPlayerFolder {
    QString Path;  // the program's folder in it, which may not be there yet; empty when there is none
    QString Why;   // no folder: why, for the player ("HOME is not set")
};

TPlayerFolder DataFolder();
TPlayerFolder ConfigFolder();

// The folder of the records of solves: the data folder, where the game is kept too; empty when
// there is none, and then no records are kept.
QString RecordsFolder();

// Where a file dialog opens, with Name suggested in it: the folder of the file opened last (the
// first of Recent) while that folder is there, else the home folder; never the folder the program
// happened to be started from.
QString DialogPath(const QStringList& Recent, const QString& Name = {});

class TFileReadError;
class TWriteError;

// Why a file of the player's could not be written, in the player's language: the writer's own
// reasons ("it is a folder") translated, the system's ("No space left on device") as it gives them.
QString WriteFault(const TWriteError& Error);
// The whole of it with the file and the step: "cannot write 'FILE': why (writing)".
QString WriteFailure(const QString& Path, const TWriteError& Error);

// Why a file of the player's could not be read, worded for the player ("it is a named pipe
// (FIFO)", "Permission denied"); empty for a file that is not there, which is no fault.
QString ReadFault(const TFileReadError& Error);

// Moves a file of the player's that cannot be read out of the way, byte for byte and never over
// another file: "game.skerrow-game.unreadable-<date>-<time>", with "-2", "-3", ... after it when
// that name is taken. The name it was given, or empty with Why.
QString SetAsideUnreadable(const QString& Path, QString& Why);

} // namespace skerrow
