// The program's window: the form, unchanged, with a menu bar above it and a status line below.
//
// The form keeps its own layout pixel for pixel; the window is as much larger as the menu bar and
// the status line are high, and cannot be made smaller than that. The form follows the board's
// size and the zoom, and the window follows the form: it takes the form's size whenever that
// changes, opens at a smaller zoom when the board would not fit on the screen, and gives the
// board the room when it is enlarged by hand. The window holds the menus and
// wires the parts together, each of which does one job: the form plays (Form1.h), puzzles come in
// and go out (PuzzleFiles.h), the maker makes new ones (PuzzleMaker.h) and they wait until the
// window is free for them (WhenFree.h), the game is kept (GameStore.h), the settings are kept
// (Settings.h), the theme follows the player's choice or the desktop (ThemeSwitch.h), the help is
// shown (Help.h), puzzles go to paper (print/Printing.h), collections, recent files and games
// saved to files are offered (collections/CollectionRoom.h), and a close request is heard while a
// box blocks the window (Platform.h).
#pragma once

#include "engine/Generator.h"
#include "engine/Logic.h"
#include "model/Cases.h"
#include "ui/Outside.h"
#include "ui/Settings.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <memory>

class QAction;
class QLabel;
class QMenu;

namespace skerrow {

class TClockRoom;
class TCloseWhileBlocked;
class TCollectionRoom;
class TForm1;
class TGameStore;
class THintsRoom;
class TPrinting;
class TPuzzleMaker;
class TRecordsRoom;
class TThemeSwitch;
class TWhenFree;
class TZoomRoom;
struct TOpened;

class TMainWindow : public QMainWindow {
public:
    // A window over the puzzles Cases that keeps its game in the file KeptGame and its settings in
    // the file Settings (nothing kept for an empty name), and opens Start at start-up: a file, a
    // puzzle code or a name, or nothing. The clock, the date and the records come from Outside.
    explicit TMainWindow(TCaseList Cases = SampleCases(), QString KeptGame = {}, QString Start = {},
                         QString Settings = {}, TOutside Outside = {});
    ~TMainWindow() override;

    TForm1& Form() const { return *Form1; }

    // Makes a new puzzle of the grade, with a fresh seed, away from the window's thread; the
    // window goes on painting meanwhile. A request while a puzzle is being made is ignored. The
    // board is the size of the one on the window's board, with its usual fleet, unless told.
    void NewPuzzle(TGrade Grade);
    // The same, with the seed given: "Hard #48213" comes back.
    void NewPuzzle(TGrade Grade, std::uint64_t Seed);
    void NewPuzzle(TGrade Grade, std::uint64_t Seed, const TBoardPlan& Board);
    bool MakingPuzzle() const;
    // Game ▸ Daily puzzle: today's puzzle of the grade, made as a new one is.
    void DailyPuzzle(TGrade Grade);
    // Opens the puzzle of a file, the chooser over a file of several, or a saved game. A puzzle
    // that cannot be read or played is refused with the reason on the status line, and the
    // current one stays. True when it was opened.
    bool OpenPuzzleFile(const QString& Path);
    // Another start of the program handed its argument over (a file, a code, a name, or nothing):
    // the window comes to the front and opens it once it is free.
    void OpenFromElsewhere(const QString& Argument);
    // Keeps no game from now on, for the reason Why, which the status line says for as long as
    // the program runs (no home folder, another window keeps the game).
    void KeepNothing(const QString& Why);

    // Where the window first opens: its stored place when the whole window fits on the screen
    // there, else the middle of the screen's available area.
    static QPoint OpeningPlace(QSize Window, const QRect& Available);

    // The zoom's step (an index of ZoomSteps) the window shows.
    int ZoomStep() const;

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    void CreateMenus();
    void CreateGameMenu();
    QAction* AddAction(QMenu* Menu, const QString& Name, const QString& Text, void (TMainWindow::*Handler)());
    void ConnectParts();
    // At the first show: the game the player left (else the first case), then the puzzle asked for.
    void Start();
    // Work the first picture of the window does not need: its icon, and hearing close requests.
    void AfterFirstPaint();
    // Keeps the game and ends the program: the player closed the window.
    void LeaveNow();

    // Game ▸ Restart puzzle, Open puzzle…, Save puzzle as…, Copy puzzle code, Paste puzzle code.
    void RestartPuzzle();
    void OpenPuzzle();
    void SavePuzzleAs();
    void CopyPuzzleCode();
    void PastePuzzleCode();
    void ShowLineMarks();
    // View ▸ Theme ▸ Light, Dark, Follow the desktop; the choice kept from the last run is shown at
    // once.
    void CreateThemeMenu();
    // Game ▸ New puzzle…: the dialog, then the puzzle it asks for.
    void NewPuzzleOfChoice();
    // Plays what was opened, or tells why not; true when it plays.
    bool Open(const TOpened& Opened);
    // Gives Ctrl+N to the grade's menu item.
    void SetLastGrade(TGrade Grade);
    // Shows a short message on the status line for a while.
    void Tell(const QString& Text);
    // The status line's right-hand corner: the hints and checks asked for on this puzzle.
    void ShowAidCounts();
    // The maker starts on a puzzle, News on the status line meanwhile; false while it is busy.
    bool StartMaking(const QString& News);
    // The status line's lasting note while the game is not kept, and why.
    void ShowKeeping();
    // Tells why a setting could not be kept, if it could not.
    void TellSettingsProblem(const QString& Problem);

    TForm1* Form1;
    TSettings Settings;
    TGameStore* Store;
    TPuzzleMaker* Maker;
    TWhenFree* WhenFree;
    std::unique_ptr<TCloseWhileBlocked> CloseFilter;
    std::unique_ptr<TThemeSwitch> Themes;
    QString StartWith;
    TOutside World;
    TClockRoom* Clock = nullptr;
    TRecordsRoom* Records = nullptr;
    TZoomRoom* Zoom = nullptr;
    TCollectionRoom* Collections = nullptr;
    QString StartNews;  // the news of the start, while it may still be on the status line

    QLabel* AidCounts = nullptr;
    QLabel* KeepNote = nullptr;
    QMenu* GameMenu = nullptr;
    QMenu* EditMenu = nullptr;
    QMenu* ViewMenu = nullptr;
    QMenu* HelpMenu = nullptr;
    QAction* LineMarksAction = nullptr;
    // New Easy, Medium, Hard and Expert puzzle; Ctrl+N stands on the grade chosen last.
    std::array<QAction*, 4> NewActions{};
    TPrinting* Printing = nullptr;
    THintsRoom* Hints = nullptr;
};

} // namespace skerrow
