// Drives the real main window as a player would: the real cursor, real clicks, the real ship menu
// and real message boxes, which are read and closed as they appear.
#pragma once

#include "ui/Controls.h"
#include "ui/Form1.h"
#include "ui/MainWindow.h"

#include <QCheckBox>
#include <QColor>
#include <QDeadlineTimer>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace skerrow::test {

// A steady clock for the window's puzzle clock that moves only when the test says so.
struct TFakeTime : std::enable_shared_from_this<TFakeTime> {
    std::chrono::steady_clock::time_point At{std::chrono::hours(1)};

    void Pass(double Seconds)
    {
        At += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(Seconds));
    }
    // The window's outside with this clock (the time lives as long as a window reads it).
    TOutside Outside()
    {
        TOutside outside;
        outside.Now = [time = shared_from_this()] { return time->At; };
        return outside;
    }
};

// A file's bytes, or none when it cannot be read.
QByteArray FileBytes(const QString& Path);
// Writes the file; the test stops when it cannot.
void WriteFileBytes(const QString& Path, const QByteArray& Bytes);
// A kept game's text without its clock line, which the clock's own tests check: the time taken
// moves on by itself while the window is active.
QByteArray WithoutClock(QByteArray KeptText);

class TFormDriver {
public:
    // The form alone as the top-level window, or inside the program's main window.
    enum class TShell { FormAlone, MainWindow };

    // The main window keeps its game in KeptGame and its view options in Settings (nothing when
    // empty), opens Start at start-up, and takes its clocks and records from Outside.
    explicit TFormDriver(TCaseList Cases = SampleCases(), TShell Shell = TShell::FormAlone,
                         const QString& KeptGame = {}, const QString& Start = {}, const QString& Settings = {},
                         TOutside Outside = {});
    ~TFormDriver();

    TForm1& Form() { return *FormOf; }
    const TPuzzle& Puzzle() const { return FormOf->Puzzle(); }
    // The main window, or null for the form alone.
    TMainWindow* Main() { return MainOf; }

    // The form's controls and actions, found by their names as a screen reader or a tool would.
    TStringGrid* BoardGrid() const { return Named<TStringGrid>(FormOf, "BoardGrid"); }
    TStringGrid* ShipGrid() const { return Named<TStringGrid>(FormOf, "ShipGrid"); }
    TRadioGroup* CasesGrp() const { return Named<TRadioGroup>(FormOf, "CasesGrp"); }
    QCheckBox* CheckBox1() const { return Named<QCheckBox>(FormOf, "CheckBox1"); }
    QPlainTextEdit* Memo1() const { return Named<QPlainTextEdit>(FormOf, "Memo1"); }
    QLabel* NameLbl() const { return Named<QLabel>(FormOf, "NameLbl"); }
    QLabel* Label1() const { return Named<QLabel>(FormOf, "Label1"); }
    QLabel* Label2() const { return Named<QLabel>(FormOf, "Label2"); }
    TStaticText* StaticText1() const { return Named<TStaticText>(FormOf, "StaticText1"); }
    QPushButton* DefcaseBtn() const { return Named<QPushButton>(FormOf, "DefcaseBtn"); }
    QPushButton* ShowMeBtn() const { return Named<QPushButton>(FormOf, "ShowMeBtn"); }
    QAction* FormAction(const char* Name) const { return Named<QAction>(FormOf, Name); }
    // The main window's menus and actions by their names: "GameMenu", "QuitAction".
    QMenu* MainMenu(const char* Name) const { return Named<QMenu>(MainOf, Name); }
    QAction* MainAction(const char* Name) const { return Named<QAction>(MainOf, Name); }
    // The status line's corner with the counts of hints and checks.
    QLabel* AidCounts() const { return Named<QLabel>(MainOf, "AidCounts"); }

    // Places a ship of the solution (or any that fits) as a player would: a click on its front
    // square and its item in the ship menu. False when the menu did not offer it.
    bool Place(const TMove& Ship);
    // Waits until the main window has kept every change of the game; false when it did not.
    bool WaitUntilKept();
    QWidget& TopLevel() { return *Window; }
    // Opens a menu of the menu bar by a real click on its title and chooses the item captioned
    // Item with a real click; false when the item is not there or greyed.
    bool ChooseMenuItem(QMenu* Menu, const QString& Item);
    // The same through submenus: Path names the submenus, with real clicks on each, then the item.
    bool ChooseMenuItem(QMenu* Menu, const QStringList& Path);
    // The same for an item of a submenu: "Daily puzzle", "Medium".
    bool ChooseMenuItem(QMenu* Menu, const QString& Submenu, const QString& Item);
    // Makes the window the active one again, as a desktop does when a menu or box closes; false
    // when it did not become active.
    bool Activate();
    // The status line's current message.
    QString StatusText();
    // The next file dialog that opens is answered with Path (or cancelled for an empty one).
    void AnswerFileDialog(const QString& Path);
    // The folder the last file dialog answered opened in.
    QString LastFileDialogFolder() const { return FileDialogFolder; }

    // Clicks square (ACol, ARow) of the board (header cells too). Returns the captions of the items
    // the ship menu offered, empty when no menu opened. Chooses the item captioned Choice when
    // given, else dismisses the menu.
    QStringList ClickSquare(int ACol, int ARow, const QString& Choice = {});
    // Clicks at a point of the board grid given in its own coordinates.
    QStringList ClickBoardAt(QPoint Point, const QString& Choice = {});
    // Double-clicks a cell; true when the double-click's first click opened the ship menu.
    bool DoubleClickSquare(int ACol, int ARow);
    void ClickWidget(QWidget* Widget, QPoint Point = {});
    void SelectCase(int Index);
    // Presses keys on the widget with the focus, as the keyboard would (shortcuts included).
    void PressKeys(const QKeySequence& Keys);
    // A right click on a square, with the pointer there.
    void RightClickSquare(int ACol, int ARow);
    // Presses Key on the board; if a ship menu opens, Inside runs in it (keys sent to the menu
    // reach it), and the menu is closed afterwards if it is still open. Returns the captions the
    // menu offered, empty when none opened.
    QStringList PressOnBoard(int Key, const std::function<void(QMenu& Menu)>& Inside = {});
    // The colour of a pixel of a board cell, X and Y from the cell's top left, as a fresh painting
    // of the board shows it.
    QColor BoardPixel(int ACol, int ARow, int X, int Y);

    // Empty when the window on the screen, as last painted, shows the game's state: its grids equal a
    // fresh painting of the state. Otherwise names the first grid and cell that differ (a cell
    // that changed but was not repainted).
    QString ScreenDiffersFromState();

    // Where the last menu opened, in screen coordinates, and where the pointer was.
    QPoint LastMenuPos() const { return MenuPos; }
    QPoint LastCursorPos() const { return CursorPos; }

    // Texts of the message boxes shown (and closed, a question answered yes) so far, lines joined
    // by '\n'.
    QStringList Messages;
    // A box whose text this holds for stays open while it does, for 5 seconds at most: the test
    // waits for what is still to come to it.
    std::function<bool(const QString& Text)> HoldMessage;
    // Pauses requested by the replay, in milliseconds; the pause itself is skipped.
    std::vector<int> Pauses;
    // Runs during each pause, while the solution is on screen.
    std::function<void()> DuringPause;
    // Runs while the ship menu is open, before an item is chosen.
    std::function<void()> InsideMenu;

private:
    // The child of Parent named Name; the test stops when there is none.
    template <typename T>
    static T* Named(const QObject* Parent, const char* Name)
    {
        T* found = Parent ? Parent->findChild<T*>(QString::fromLatin1(Name)) : nullptr;
        if (!found)
            qFatal("the window has no %s", Name);
        return found;
    }

    QPoint SquareCentre(int ACol, int ARow) const;
    void CloseMessageBoxes();

    std::unique_ptr<QWidget> Window;
    TForm1* FormOf = nullptr;
    TMainWindow* MainOf = nullptr;
    QTimer MessageWatch;
    std::optional<QDeadlineTimer> HoldingUntil;
    QString FileAnswer;
    QString FileDialogFolder;
    bool FileAnswerPending = false;
    QPoint MenuPos;
    QPoint CursorPos;
};

} // namespace skerrow::test
