// The board's zoom and the window's size: View ▸ Zoom in, Zoom out and Actual size, the step
// chosen kept for the next run.
//
// The window takes the form's size whenever that changes: another board, another zoom. A board
// that would not fit on the screen at the step chosen opens at the largest step that fits, and
// goes back to the chosen one when a smaller board comes.
#pragma once

#include <QList>
#include <QMargins>
#include <QObject>
#include <QSize>

class QAction;
class QMainWindow;

namespace skerrow {

class TForm1;
class TSettings;

class TZoomRoom : public QObject {
    Q_OBJECT
public:
    // The zoom of Form in Window, from the step kept in Settings.
    TZoomRoom(QMainWindow& Window, TForm1& Form, TSettings& Settings);

    // Zoom in, Zoom out, Actual size, for the View menu.
    QList<QAction*> Actions() const;

    // The zoom's step (an index of ZoomSteps) the form shows.
    int Step() const { return Zoomed; }

    // The zoom to show the form's board at, from the step chosen and the room on the screen, and
    // the window the size of the form. Called once the window's menus are in place; after that,
    // the form's new shapes call it.
    void FollowTheBoard();

signals:
    void Status(const QString& Text);
    // The chosen step could not be kept, for the reason Problem.
    void SettingsProblem(const QString& Problem);

private:
    void Choose(int Step);
    // The form at a zoom step, the zoom's menu items greyed at its ends.
    void Show(int Step);
    // The window the size of the form and what is docked beside it, and on its screen.
    void FitToForm();
    // What the screen leaves for the form: its available area less the window's frame, the menu
    // bar, the status line and the docked panes.
    QSize RoomForForm() const;
    // The window's frame, as the desktop draws it or, until it has, as desktops commonly do.
    QMargins Frame() const;
    // The menu bar and the status line.
    int ChromeHeight() const;
    // The panes docked beside the form (the hint pane) with their separators.
    int DockedWidth() const;

    QMainWindow& Window;
    TForm1& Form;
    TSettings& Settings;
    QAction* ZoomInAction;
    QAction* ZoomOutAction;
    QAction* ActualSizeAction;
    int Chosen = 0;  // the zoom step chosen last
    int Zoomed = 0;  // the zoom step shown: the chosen one, or less while the board would not fit
};

} // namespace skerrow
