// Puzzles in and out: puzzle files, puzzle codes and names (from the clipboard or the command
// line) and the generator's puzzles become a puzzle the board can play, or the reason why not,
// worded for the status line; and the puzzle on the board goes out to a file or the clipboard.
#pragma once

#include "game/Playable.h"

#include <QString>

#include <optional>

namespace skerrow {

// A puzzle ready for the board, or why there is none.
struct TOpened {
    std::optional<TPlayable> Puzzle;
    QString Source;  // where it came from, for a later refusal: "week-12.skerrow", "the clipboard"
    QString Why;     // no puzzle: the status line's news
};

class TPuzzleFiles {
public:
    // The first puzzle of a .skerrow file, named after the file when it has no name.
    static TOpened FromFile(const QString& Path);
    // A puzzle code or a generated puzzle's name, from Source ("the clipboard").
    static TOpened FromText(const QString& Text, const QString& Source);
    // What the command line names: a code or a name (they hold a colon or a '#'), else a file,
    // whose absence the player is told of.
    static TOpened FromCommandLine(const QString& Argument);
    // The clipboard's puzzle code.
    static TOpened FromClipboard();
    // A puzzle the generator made.
    static TOpened FromGenerator(TPuzzleDefPtr Def);

    // Writes the puzzle to a .skerrow file, whole or not at all (a file there before stays as it
    // was when the new one cannot be written); the status line's news, either way. False when it
    // could not be written.
    static bool Save(const TPuzzleDef& Def, const QString& Path, QString& News);
    // Puts the puzzle's code on the clipboard; the status line's news.
    static QString CopyCode(const TPuzzleDef& Def);

    // The file dialogs' filter.
    static QString FileFilter();
};

} // namespace skerrow
