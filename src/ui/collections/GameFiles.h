// Games saved to files, and the puzzle copied in the formats of other programs.
//
// Game ▸ Save game as… writes the game on the board with its whole history, in the kept game's
// text (SavedGame.h), to a .skerrow-game file of the player's choosing; Game ▸ Open puzzle… reads
// one back (PuzzleFiles.h tells it by its first line), checked whole first as the kept game is,
// and the game goes on from there, undo included. Game ▸ Copy puzzle as ▸ puts the puzzle on the
// clipboard as a puzz.link URL, a Boats game ID or a Skerrow code; a format that cannot hold the
// puzzle says why, and the clipboard stays as it was.
#pragma once

#include "engine/formats/Exchange.h"

#include <QObject>
#include <QString>

#include <string>

class QAction;
class QMenu;
class QWidget;

namespace skerrow {

class TClockRoom;
class TForm1;
class TSettings;

class TGameFiles : public QObject {
    Q_OBJECT
public:
    // Save game as… opens where Settings' recent files say.
    TGameFiles(QWidget& Window, TForm1& Form, TClockRoom& Clock, const TSettings& Settings);

    // Game ▸ Save game as…, and the submenu Game ▸ Copy puzzle as.
    QAction* SaveAction() const { return Saving; }
    QMenu* CopyAsMenu() const { return Copying; }

    // Writes the game to Path, whole or not at all; the status line's news either way. False when
    // it could not be written (a file there before stays as it was).
    bool Save(const QString& Path, QString& News);
    // Puts the saved game Text, read from Source, on the board with its history and its clock.
    // False, changing nothing, when it cannot be read or played on; News says what happened.
    bool Open(const std::string& Text, const QString& Source, QString& News);
    // Puts the puzzle on the clipboard in Format, or leaves the clipboard as it was when the
    // format cannot hold it; the status line's news either way.
    static QString CopyAs(TPuzzleFormat Format, const TPuzzleDef& Def);

    // The file dialogs' filter for games.
    static QString GameFilter();

signals:
    void News(const QString& Text);

private:
    void SaveAs();

    QWidget& Window;
    TForm1& Form;
    TClockRoom& Clock;
    const TSettings& Settings;
    QAction* Saving;
    QMenu* Copying;
};

} // namespace skerrow
