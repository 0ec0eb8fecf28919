// The program's window: the form, unchanged, with a menu bar above it and a status line below.
//
// The form keeps its own layout pixel for pixel; the window is as much larger as the menu bar and
// the status line are high, and cannot be made smaller than that. The menus reach the form's game
// through the form; the status line shows the form's small news.
#pragma once

#include "model/Cases.h"

#include <QMainWindow>

class QAction;
class QMenu;

namespace skerrow {

class TForm1;

class TMainWindow : public QMainWindow {
public:
    explicit TMainWindow(TCaseList Cases = SampleCases());

    TForm1* Form = nullptr;

    // The menus, by their titles' order: Game, Edit, Help.
    QMenu* GameMenu = nullptr;
    QMenu* EditMenu = nullptr;
    QMenu* HelpMenu = nullptr;
    QAction* RestartAction = nullptr;
    QAction* QuitAction = nullptr;
    QAction* HowToPlayAction = nullptr;
    QAction* AboutAction = nullptr;

    // Game ▸ Restart puzzle, Help ▸ How to play and Help ▸ About.
    void RestartPuzzle();
    void ShowHowToPlay();
    void ShowAbout();

    // Shows a short message on the status line for a while.
    void Tell(const QString& Text);

    // Where the window first opens: its stored place when the whole window fits on the screen
    // there, else the middle of the screen's available area.
    static QPoint OpeningPlace(QSize Window, const QRect& Available);

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    void CreateMenus();
    QAction* AddAction(QMenu* Menu, const QString& Text, void (TMainWindow::*Handler)());
};

} // namespace skerrow
