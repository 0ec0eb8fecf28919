// Puzzles in and out: puzzle files, puzzle codes and names (from the clipboard or the command
// line) and the generator's puzzles become a puzzle the board can play, or the reason why not,
// worded for the status line; and the puzzle on the board goes out to a file or the clipboard.
#pragma once

#include "game/Playable.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace skerrow {

// A puzzle ready for the board, or why there is none; or what the collections' room opens
// (collections/CollectionRoom.h): several puzzles, or a saved game.
struct TOpened {
    std::optional<TPlayable> Puzzle;
    QString Source;  // where it came from, for a later refusal: "week-12.skerrow", "the clipboard"
    QString Why;     // no puzzle: the status line's news
    QString Path{};  // the file it was read from, for Game ▸ Open recent; empty for others
    // A file or text of several puzzles, for the chooser; those without a name of their own are
    // named after Stem.
    std::vector<TPuzzleDefPtr> Several{};
    QString Stem{};
    std::string Game{};  // the text of a saved game (.skerrow-game), to go on with

    // Source as a sentence or a title begins with it: a file's name as it is, else with a
    // capital ("The clipboard").
    QString SourceAtStart() const;
};

class TPuzzleFiles {
public:
    // The puzzle of a file in any format, named after the file when it has no name; the puzzles
    // of a file of several; or the game of a saved game's file.
    static TOpened FromFile(const QString& Path);
    // A puzzle code or a generated puzzle's name, from Source ("the clipboard"); or the puzzles of
    // a text of several.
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

    // The file dialogs' filter; Open puzzle…'s, which takes saved games too.
    static QString FileFilter();
    static QString OpenFilter();
};

} // namespace skerrow
