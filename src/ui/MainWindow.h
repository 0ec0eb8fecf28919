// The program's window: the form, unchanged, with a menu bar above it and a status line below.
//
// The form keeps its own layout pixel for pixel; the window is as much larger as the menu bar and
// the status line are high, and cannot be made smaller than that. The menus reach the form's game
// through the form; the status line shows the form's small news.
#pragma once

#include "game/Playable.h"
#include "model/Cases.h"
#include "ui/GameStore.h"

#include "engine/Logic.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QThread;

namespace skerrow {

class TForm1;

class TMainWindow : public QMainWindow {
public:
    // A window over the puzzles Cases that keeps its game in the file KeptGame and its view options
    // and the grade chosen last in the file Settings (nothing kept for an empty name), and opens
    // Start at start-up: a file, a puzzle code or a name, or nothing.
    explicit TMainWindow(TCaseList Cases = SampleCases(), QString KeptGame = {}, QString Start = {},
                         QString Settings = {});
    ~TMainWindow() override;

    TForm1* Form = nullptr;

    // The menus, by their titles' order: Game, Edit, View, Help.
    QMenu* GameMenu = nullptr;
    QMenu* EditMenu = nullptr;
    QMenu* ViewMenu = nullptr;
    QMenu* HelpMenu = nullptr;
    QAction* LineMarksAction = nullptr;  // View ▸ Show line status with marks, kept in the settings
    // New Easy, Medium, Hard and Expert puzzle; Ctrl+N stands on the grade chosen last.
    std::array<QAction*, 4> NewActions{};
    QAction* RestartAction = nullptr;
    QAction* OpenAction = nullptr;
    QAction* SaveAsAction = nullptr;
    QAction* CopyCodeAction = nullptr;
    QAction* PasteCodeAction = nullptr;
    QAction* QuitAction = nullptr;
    QAction* HowToPlayAction = nullptr;
    QAction* AboutAction = nullptr;

    // Game ▸ Restart puzzle, Open puzzle…, Save puzzle as…, Copy puzzle code, Paste puzzle code;
    // Help ▸ How to play and Help ▸ About.
    // Makes a new puzzle of the grade, with a fresh seed, away from the window's thread; the
    // window goes on painting meanwhile. A request while a puzzle is being made is ignored.
    void NewPuzzle(TGrade Grade);
    // The same, with the seed given: "Hard #48213" comes back.
    void NewPuzzle(TGrade Grade, std::uint64_t Seed);
    bool MakingPuzzle() const { return Maker != nullptr; }
    void RestartPuzzle();
    void OpenPuzzle();
    void SavePuzzleAs();
    void CopyPuzzleCode();
    void PastePuzzleCode();
    void ShowHowToPlay();
    void ShowAbout();

    // Shows a short message on the status line for a while.
    void Tell(const QString& Text);

    // Opens the first puzzle of a .skerrow file, or a puzzle by its code or name (what the command
    // line and the clipboard bring). A puzzle that cannot be read or played is refused with the
    // reason on the status line, and the current one stays. True when a puzzle was opened.
    bool OpenPuzzleFile(const QString& Path);
    bool OpenPuzzleText(const QString& Text, const QString& Source);
    // Writes the current puzzle to a .skerrow file; false, with the reason told, when it cannot.
    bool SavePuzzleFile(const QString& Path);

    // The usual file of the view options and the grade chosen last, in the player's configuration
    // folder.
    static QString DefaultSettingsPath();

    // Where the window first opens: its stored place when the whole window fits on the screen
    // there, else the middle of the screen's available area.
    static QPoint OpeningPlace(QSize Window, const QRect& Available);

    // Keeps the game and ends the program: the player closed the window.
    void LeaveNow();
    // Work the first picture of the window does not need: its icon, and hearing close requests.
    void AfterFirstPaint();

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    void CreateMenus();
    QAction* AddAction(QMenu* Menu, const QString& Text, void (TMainWindow::*Handler)());
    // At the first show: the game the player left (else the first case), then the puzzle asked for.
    void Start();
    // Keeps the game once the change under way is over (a burst of changes is kept once); not
    // while "Show me" has the solution on the board.
    void Keep();
    void KeepNow();
    bool Play(TPuzzleDefPtr Def, const QString& Source, const QString& Name);
    // A puzzle the maker finished is played as soon as no menu, dialog or "Show me" is open.
    void PlayMadePuzzle();
    // Gives Ctrl+N to the grade's menu item.
    void SetLastGrade(TGrade Grade);

    // The status line's right-hand corner: the hints and checks asked for on this puzzle.
    void ShowAidCounts();

    TGameStore Store;
    QString SettingsFile;
    QLabel* AidCounts = nullptr;
    bool KeepPending = false;
    QString StartWith;
    QThread* Maker = nullptr;
    std::unique_ptr<class TCloseWhileBlocked> CloseFilter;
    TPuzzleDefPtr Made;        // what the maker made, waiting to be played
    QString MakerFault;        // or why it could not
};

} // namespace skerrow
