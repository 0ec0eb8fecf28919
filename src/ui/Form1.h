// The main window: the board, the fleet, the sample cases and the instructions.
//
// The window owns the game and shows it; it keeps no picture of the board of its own. Every cell
// is painted from the puzzle's texts and counters. The handlers turn clicks into moves for the
// game, and the game tells the window after every change which cells and whether the fleet
// changed, so only those are repainted.
#pragma once

#include "game/Game.h"
#include "game/Playable.h"
#include "ui/draw/CellPainting.h"
#include "ui/draw/StringGrid.h"

#include <QWidget>

#include <functional>
#include <map>
#include <optional>

class QAction;
class QKeyEvent;
class QCheckBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace skerrow {

class TRadioGroup;
class TStaticText;

class TForm1 : public QWidget {
public:
    explicit TForm1(TCaseList Cases = SampleCases(), QWidget* Parent = nullptr);
    ~TForm1() override;

    // Components, named after the window's stored description.
    TStaticText* StaticText1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    TStringGrid* BoardGrid = nullptr;
    TStringGrid* ShipGrid = nullptr;
    QLabel* Label1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* DefcaseBtn = nullptr;
    TRadioGroup* CasesGrp = nullptr;
    QLabel* NameLbl = nullptr;
    QPushButton* ShowMeBtn = nullptr;
    QLabel* Label2 = nullptr;

    // The ship menu, built the first time it is needed. Items 2i and 2i + 1 place ship class i
    // horizontally and vertically; the Destroyer has only item 6.
    QMenu* ShipsMenu();

    // Event handlers.
    void StaticText1Click();
    void FormActivate();
    void BoardGridClick();
    void PlaceShipClick(QAction* Item);
    void BoardGridDblClick();
    void DefcaseBtnClick();
    void CheckBox1Click();
    void ShowMeBtnClick();
    // Ctrl+Z, and Ctrl+Shift+Z or Ctrl+Y: the last step taken back, or made again.
    void UndoStep();
    void RedoStep();

    // --- Play aids (Form1Aids.cpp) ---------------------------------------------------------
    // H: the next logical step from the position, outlined on the board and said on the status
    // line until the next move; a wrong ship first. Game ▸ Check: every wrong ship and pencil
    // note outlined.
    void HintClick();
    void CheckClick();
    QAction* HintAction = nullptr;
    QAction* CheckAction = nullptr;
    // A right click on a square: its pencil note goes from none to water to ship and back.
    void BoardGridRightClick();
    // Keyboard play on the board: the arrows, Home and End move the cursor square; Enter or Space
    // opens the ship menu there; Delete or Backspace takes the ship off; W, S and 0 note water, a
    // ship part or nothing. True when the key was one of these.
    bool BoardGridKey(const QKeyEvent& Key);
    // The keyboard's square, shown while the board has the focus; (1,1) to start with.
    TGridCell Cursor() const { return CursorSquare; }
    void MoveCursor(int Col, int Row);
    // The headers' tick (complete) and bar (too many), beside the colours.
    void SetLineMarks(bool Shown);
    bool LineMarks() const { return LineMarksShown; }
    // What the window draws over a board cell besides the puzzle itself.
    TCellExtras ExtrasAt(int Col, int Row) const;
    // A board cell in words, for screen readers: "column 3, row 7: given north end".
    QString DescribeBoardCell(int ACol, int ARow) const;
    QString DescribeFleetCell(int ACol, int ARow) const;

    // The actions behind the undo and redo keys, enabled while there is something to undo or
    // redo. They work on the form alone; a menu may show them too.
    QAction* UndoAction = nullptr;
    QAction* RedoAction = nullptr;

    // The game and the puzzle shown in the window.
    const TGame& Game() const { return Play; }
    TGame& Game() { return Play; }
    const TPuzzle& Puzzle() const { return Play.Puzzle(); }
    // Loads a case; the game's change shows its name.
    void LoadCase(int CaseIndex);
    // Plays a puzzle made ready for the board, as one step of the history, and says on the status
    // line what it is.
    void PlayPuzzle(const TPlayable& Puzzle);

    // Runs once, after the window's first paint: for work the first picture does not need.
    std::function<void()> OnFirstPainted;
    // Small news for the status line: a click where no ship can start, a page no browser opened.
    std::function<void(const QString& Text)> OnStatus;
    // The counts of hints and checks changed.
    std::function<void()> OnAidsCounted;
    // At start-up, in place of loading the first case: puts the game the player left back.
    std::function<void()> OnStart;
    // After every change of the game.
    std::function<void()> OnGameChanged;

protected:
    void showEvent(QShowEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    void CreateControls();
    void CreateInstructions();
    void CreateShortcuts();
    void ConnectPuzzle();
    void PlaceFooter();
    // Repaints what a change of the game touched.
    void ShowChanges(const TChanges& Changes);
    // The puzzle's name, and the case it is in the radio group (none for another puzzle).
    void ShowPuzzle();
    // Undo and redo are offered while there is a step to take back or to make again.
    void ShowHistory();
    // The ship menu for the square, at At; false, with nothing shown, when no ship fits there.
    // From the keyboard its first item is chosen already.
    bool ShowShipMenu(int ACol, int ARow, std::optional<QPoint> At, bool FromKeyboard);
    void CreateAidActions();
    // Outlines for the squares (and header cells) of a hint or a check, in place of the last ones.
    void Outline(const std::vector<std::pair<TGridCell, TCellExtras::TOutline>>& Cells);
    void ClearOutlines();
    void RepaintCell(int ACol, int ARow);
    void Tell(const QString& Text) const;
    // The board square under the mouse pointer, or -1, -1.
    std::pair<int, int> SquareUnderPointer() const;

    TGame Play;
    QMenu* Menu = nullptr;
    TGridCell CursorSquare{1, 1};
    bool LineMarksShown = false;
    std::vector<TPlacement> HintShown;  // squares told by the hints since the player last moved
    std::map<std::pair<int, int>, TCellExtras::TOutline> Outlines;
    bool Activated = false;
    bool Painted = false;
};

} // namespace skerrow
