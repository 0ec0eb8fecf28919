// The window's client area: the board, the fleet, the sample cases and the instructions.
//
// The form owns the game and shows it; it keeps no picture of the board of its own. Every cell
// is painted from the puzzle's texts and counters and from the board's own state (the cursor,
// the outlines, the line marks). The handlers turn clicks and keys into moves for the game; the
// game and the board's state each report what they changed, and only that is painted again.
// Whoever holds the form hears of it through its signals.
//
// The handlers live by feature: Form1Play.cpp (the ship menu, removing, "Show me"),
// Form1Keyboard.cpp (the cursor and keyboard play), Form1Hints.cpp (hints and the check),
// Form1Notes.cpp (pencil notes), Form1Layout.cpp (the controls).
#pragma once

#include "game/Game.h"
#include "game/HintTrail.h"
#include "game/Playable.h"
#include "ui/FormGeometry.h"
#include "ui/board/BoardView.h"
#include "ui/draw/Canvas.h"
#include "ui/draw/StringGrid.h"

#include <QWidget>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QAction;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace skerrow {

class TRadioGroup;
class TStaticText;
struct TKeptClock;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(TCaseList Cases = SampleCases(), QWidget* Parent = nullptr);
    ~TForm1() override;

    // The ship menu, built the first time it is needed and again for a fleet of other classes.
    // Items 2i and 2i + 1 place ship class i horizontally and vertically; a one-square class, the
    // last, has only its item 2i (the Destroyer's item 6 in the standard fleet).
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
    void ShipGridDrawCell(TCanvas& Canvas, int ACol, int ARow, TRect Rect);
    void BoardGridDrawCell(TCanvas& Canvas, int ACol, int ARow, TRect Rect);
    // Ctrl+Z, and Ctrl+Shift+Z or Ctrl+Y: the last step taken back, or made again.
    void UndoStep();
    void RedoStep();
    // H: the next rung of the hint ladder (Form1Hints.cpp), or the next hint; a wrong ship
    // first. Shift+H: the shown hint's conclusion written down in pencil, as one step. Game ▸
    // Check: every wrong ship and pencil note outlined.
    void HintClick();
    void ApplyHintClick();
    void CheckClick();
    // The hints of this game, and the one whose marks the board shows (0 for the last one).
    const THintTrail& Hints() const { return Trail; }
    int ShownHint() const { return Shown; }
    void ShowHint(int Number);
    // View ▸ Mark given parts: a pin on each given part.
    void SetGivenMarks(bool Shown);
    bool GivenMarks() const { return View.GivenMarks(); }
    // The board takes the focus without showing its cursor, which shows from the first key or
    // click on the board: at start-up, H, the arrows and Ctrl+Z reach the board at once.
    void FocusBoard();
    // A right click on a square: its pencil note goes from none to water to ship and back.
    void BoardGridRightClick();
    // Keyboard play on the board: the arrows, Home and End move the cursor square; Enter or Space
    // opens the ship menu there; Delete or Backspace takes the ship off; W, S and 0 note water, a
    // ship part or nothing. True when the key was one of these.
    bool BoardGridKey(const QKeyEvent& Key);

    // The keyboard's square, shown while the board has the focus; (1,1) to start with.
    TGridCell Cursor() const { return View.Cursor(); }
    void MoveCursor(int Col, int Row);
    // The headers' tick (complete) and bar (too many), beside the colours.
    void SetLineMarks(bool Shown);
    bool LineMarks() const { return View.LineMarks(); }
    // Takes the current theme's colours (Theme.h) where the form sets its own: the instructions'
    // paper, the footer's link and the two grids.
    void ApplyTheme();

    // The actions the window's menus show too: Undo and Redo (enabled while there is something to
    // undo or redo), and Hint and Check.
    QList<QAction*> HistoryActions() const;
    QList<QAction*> AidActions() const;

    // The game and the puzzle shown in the window.
    const TGame& Game() const { return Play; }
    const TPuzzle& Puzzle() const { return Play.Puzzle(); }
    // Loads a case; the status line says what it is.
    void LoadCase(int CaseIndex);
    // Plays a puzzle made ready for the board, as one step of the history, and says on the status
    // line what it is.
    void PlayPuzzle(const TPlayable& Puzzle);
    // Puts a kept game back on the board (TBadSave, changing nothing, when it cannot be read), and
    // its clock into Clock when given.
    void RestoreGame(std::string_view KeptText, std::optional<TKeptClock>* Clock = nullptr);
    // Plays a position left earlier, its ships and notes, as one step of the history.
    void PlayPosition(const TPosition& At);
    // The "Show me" count and the counts of hints and checks a puzzle left earlier had.
    void RestoreCounts(std::int32_t Shows, int Hints, int Checks);
    // The game's text to keep (KeptGame.h), with Clock when given: a game too long to keep loses
    // its oldest steps here, and Dropped says how many.
    std::string KeptText(std::size_t& Dropped, const std::optional<TKeptClock>& Clock);
    // "Show me" is under way: the solution is on the board, or the press is not over yet.
    bool ShowingSolution() const { return SolutionShown > 0; }

    // The board and the fleet follow the puzzle's size and fleet; the form is never smaller than
    // they need at the zoom (its minimum size), and as the form alone it takes that size.
    const TBoardShape& BoardShape() const { return Shape; }
    // The zoom, in percent: the fleet, its heads and the board with their fonts.
    int Zoom() const { return ZoomPercent; }
    void SetZoom(int Percent);
    // When set, a form larger than it needs gives the board the room: its squares grow to fit.
    // Unset, as the form alone, every control keeps its place when the form grows.
    void SetBoardFollowsSize(bool Follows);

signals:
    // Once, after the window's first paint: for work the first picture does not need.
    void FirstPainted();
    // Small news for the status line: a click where no ship can start, a page no browser opened.
    void Status(const QString& Text);
    // The counts of hints and checks changed.
    void AidsCounted();
    // The hints may have changed: a hint was asked for or concluded, the game changed and hints
    // were dropped, or they went with their puzzle.
    void HintsChanged();
    // News of the hints for the hint pane: which were dropped and why, or what H found when it
    // found no hint (the puzzle is solved); empty when H gave a rung.
    void HintNews(const QString& Text);
    // At start-up, before the first paint: a puzzle put on the board now (the game the player
    // left) takes the first case's place.
    void Starting();
    // After every change of the game.
    void GameChanged();
    // A puzzle of another board or fleet is shown, and the form's minimum size changed with it.
    void ShapeChanged();
    // The board, the fleet and their labels were placed again: for another puzzle, a zoom, a size.
    void LaidOut();
    // A ship the player placed solved the puzzle; the congratulation comes next.
    void Solved();

protected:
    void showEvent(QShowEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    void CreateControls();
    void NameControls();
    void CreateInstructions();
    void CreateShortcuts();
    void CreateAidActions();
    void ConnectControls();
    void PlaceFooter();
    // Places the right-hand column's controls for the puzzle's shape and the zoom, and sizes the
    // grids' cells and fonts.
    void LayOutControls();
    // The fleet's font and its column widths; from the first activation on.
    void LayOutFleet();
    // The fleet's column heads over the columns as they are now.
    void FitFleetHeads();
    // The shape of the puzzle on the board.
    TBoardShape ShapeOfPuzzle() const;
    // Lays the controls out again when the puzzle on the board has another shape.
    void FollowPuzzleShape();
    // Repaints what a change of the game touched.
    void ShowChanges(const TChanges& Changes);
    // Repaints what a change of the board's own state touched.
    void ShowView(const TBoardChanges& Changes);
    // The hints after a change of the game: those it goes against are dropped, and the board
    // shows the marks of the rest.
    void FollowHints(bool OtherPuzzle);
    // The hints' marks on the board, and the shown hint's outlines.
    void ShowHintMarks();
    // The puzzle's name, and the case it is in the radio group (none for another puzzle).
    void ShowPuzzle();
    // Undo and redo are offered while there is a step to take back or to make again.
    void ShowHistory();
    // The ship menu for the square, at At; false, with nothing shown, when no ship fits there.
    // From the keyboard its first item is chosen already.
    bool ShowShipMenu(int ACol, int ARow, std::optional<QPoint> At, bool FromKeyboard);
    // Notes the square in pencil, or says why a note cannot go there.
    void NoteSquare(int Col, int Row, TPencil Note);
    // The board square under the mouse pointer, or -1, -1.
    TGridCell SquareUnderPointer() const;

    TGame Play;
    TBoardView View;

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
    QMenu* Menu = nullptr;
    std::vector<std::pair<std::string, int>> MenuFleet;  // the classes (name, length) the menu was built for
    QAction* UndoAction = nullptr;
    QAction* RedoAction = nullptr;
    QAction* HintAction = nullptr;
    QAction* ApplyHintAction = nullptr;
    QAction* CheckAction = nullptr;
    THintTrail Trail;
    int Shown = 0;              // the hint the board outlines, 0 for the last
    bool CheckOutlined = false; // the board shows a check's outlines instead

    TBoardShape Shape;
    TFormGeometry Placed;  // as the controls were placed last
    int ZoomPercent = 100;
    int BoardCell = 30;
    bool BoardFollowsSize = false;

    int SolutionShown = 0;  // presses of "Show me" under way (one may wait in another's pause)
    bool Activated = false;
    bool Painted = false;
};

} // namespace skerrow
