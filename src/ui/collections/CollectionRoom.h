// Collections in the window: a file (or a pasted text) of several puzzles opens the chooser, and
// each puzzle of it keeps its own position, so that going back to it finds it as the player left
// it: its ships and notes, its "Show me" presses, the hints and checks asked for, and its clock.
// Game ▸ Choose puzzle… brings the chooser back, also for the last collection after a restart.
// The room also holds Game ▸ Open recent (RecentFiles.h), Save game as… and Copy puzzle as
// (GameFiles.h), which the window shows beside it.
//
// How a puzzle keeps its position. The room follows the game: while a puzzle of the collection is
// on the board, its position is taken after every change, in memory (Progress.h). When another
// puzzle comes on the board, by whatever way (the chooser, another file, an undo), the clock of
// the one it replaced is taken as it stood; and when a puzzle of the collection comes on the
// board, by whatever way, its "Show me" presses, hints, checks and time come back with it, as the
// time and the help spent on a puzzle stay spent whichever of its positions the board shows.
// Undo stays the kept game's, one history for the whole game: one Ctrl+Z after choosing a puzzle
// brings back the one before, as it stood. What is kept, and when it is written, is the store's
// (CollectionStore.h).
#pragma once

#include "ui/collections/CollectionStore.h"

#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QWidget;

namespace skerrow {

class TClockRoom;
class TForm1;
class TGameFiles;
class TGrader;
class TPuzzleChooser;
class TRecentFiles;
class TSettings;
struct TKeptClock;
struct TOpened;

class TCollectionRoom : public QObject {
    Q_OBJECT
public:
    // The room of Form's game in Window, keeping what it keeps beside the kept game at KeptGame
    // (nothing for an empty path).
    TCollectionRoom(QWidget& Window, TForm1& Form, TClockRoom& Clock, TSettings& Settings, const QString& KeptGame);
    ~TCollectionRoom() override;

    // Game ▸ Choose puzzle…, greyed while there is no collection; Game ▸ Open recent; Game ▸ Save
    // game as…; Game ▸ Copy puzzle as.
    QAction* ChooseAction() const { return Choosing; }
    QMenu* RecentMenu() const;
    QAction* SaveGameAction() const;
    QMenu* CopyAsMenu() const;

    // Whether what was opened is the room's: several puzzles, or a saved game.
    static bool Takes(const TOpened& Opened);
    // Opens it: the chooser over the puzzles, or the saved game on the board. False, with the
    // reason on the status line, when it cannot be opened.
    bool Open(const TOpened& Opened);
    // The window played a puzzle it opened itself: a file of it joins Open recent.
    void Opened(const TOpened& Opened);

    // Game ▸ Choose puzzle….
    void ShowChooser();
    // The chooser while it is open, else null.
    TPuzzleChooser* Chooser() const;
    const TCollection& Puzzles() const { return Collection; }
    // What is kept of the puzzle at Index of the collection, or null for one never on the board.
    const TKeptPosition* KeptOf(int Index) const;

    // The window's first paint is over: what was kept is read now.
    void FirstPainted();
    // The program ends: what is still to be kept is written now.
    void KeepNow();
    // Keeps nothing from now on (another window keeps the game).
    void KeepNothing();

signals:
    // News for the status line.
    void News(const QString& Text);
    // A setting could not be kept (the list of Open recent).
    void SettingsProblem(const QString& Problem);
    // Game ▸ Open recent chose a file.
    void OpenFile(const QString& Path);

private:
    // The collection the chooser offers from now on.
    void SetCollection(TCollection Puzzles);
    void Play(int Index);
    void GameChanged();
    void Left(const TPuzzleDefPtr& Puzzle, const TKeptClock& Clock);
    // The position on the board, kept for the puzzle of the collection it is.
    void TakePosition();
    // What was kept for a puzzle that comes on the board: its counts and its clock.
    void Arrive(const TKeptPosition& Kept);
    // Writes the positions once the change under way is over, or now.
    void KeepSoon();
    void WriteProgress();
    void WriteCollection();
    void Grade();
    // Reads what was kept, once, before anything else the room does.
    void ReadKept();
    // A problem of keeping (empty: none) for the status line, said when it starts (Failing, with
    // the problem) and when it ends (Again).
    void Told(QString& Last, const QString& Problem, const QString& Failing, const QString& Again);

    QWidget& Window;
    TForm1& Form;
    TClockRoom& Clock;
    TCollectionStore Store;
    TCollection Collection;
    TProgress Progress;
    TGrader* Grader;
    TRecentFiles* Recent;
    TGameFiles* Games;
    QAction* Choosing;
    QPointer<TPuzzleChooser> Shown;
    TPuzzleDefPtr Seen;  // the puzzle on the board when the game was last looked at
    int Current = -1;    // its place in the collection, or -1
    bool Read = false;   // what was kept has been read
    bool Holding = false;  // the room's own change of the game is under way
    bool WritePending = false;
    bool GradesPending = false;  // grades found since the collection was last written
    QString ProgressProblem;
    QString CollectionProblem;
};

} // namespace skerrow
