/*
 * Connects the board, the fleet and the buttons to the game, and repaints what the game reports as
 * changed. A click or key runs a handler that calls Play; Play.OnChanged then leads to
 * ShowChanges, which fits the grids to the puzzle, invalidates the changed cells and emits
 * GameChanged, so a move made by any route is shown the same way. The first show runs
 * FormActivate, where a listener may put a game on the board before the first case is loaded
 * instead.
 */
#include "ui/Form1.h"

#include "AppInfo.h"
#include "game/KeptGame.h"
#include "game/SavedGame.h"
#include "ui/Application.h"
#include "ui/BoardWords.h"
#include "ui/Controls.h"
#include "ui/Language.h"
#include "ui/Platform.h"
#include "ui/draw/CellPainting.h"
#include "ui/draw/GridAccessibility.h"
#include "ui/draw/StringGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>

#include <utility>

namespace skerrow {

namespace {

QList<QKeySequence> UndoKeys() { return QKeySequence::keyBindings(QKeySequence::Undo); }

QList<QKeySequence> RedoKeys()
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    // Both keys are offered beside the platform's own, and one the platform already binds is not
    // listed twice.
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!keys.contains(key))
            keys << key;
    return keys;
}

// The instructions box takes Ctrl+Z for its own text only while it has an edit to undo (and the
// redo keys while it has one to redo); otherwise the keys reach the game, whichever control has
// the focus.
class TUndoKeysToGame : public QObject {
public:
    // The memo owns the filter, so the two go together. Text is the document the memo has now, so
    // the memo must keep that document.
    explicit TUndoKeysToGame(QPlainTextEdit* Memo) : QObject(Memo), Text(Memo->document()) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() != QEvent::ShortcutOverride)
            return QObject::eventFilter(Watched, Event);
        const QKeySequence key(static_cast<QKeyEvent*>(Event)->keyCombination());
        const bool gameUndo = UndoKeys().contains(key) && !Text->isUndoAvailable();
        const bool gameRedo = RedoKeys().contains(key) && !Text->isRedoAvailable();
        if (!gameUndo && !gameRedo)
            return false;
        // Qt first offers a shortcut's key to the focused control, which claims it by accepting
        // this event. Ignoring the event and returning true hides the offer from the memo, so the
        // window's shortcut runs. With no edit in the text, for example, Ctrl+Z makes gameUndo
        // true and undoes a move.
        Event->ignore();
        return true;
    }

private:
    QTextDocument* Text;
};

} // namespace

// ConnectControls comes last: it reaches into the controls, and once it has set Play.OnChanged a
// change of the game runs ShowChanges, which uses UndoAction and RedoAction. CreateShortcuts needs
// Memo1 to exist for its event filter.
TForm1::TForm1(TCaseList Cases, QWidget* Parent) : QWidget(Parent), Play(std::move(Cases))
{
    CreateControls();
    CreateShortcuts();
    CreateAidActions();
    ConnectControls();
}

TForm1::~TForm1()
{
    // The grids are destroyed with the window, and lose the focus on the way: nothing may call
    // back into the window after this point.
    Play.OnChanged = nullptr;
    delete BoardGrid->findChild<QObject*>(QStringLiteral("CursorOnPurpose"), Qt::FindDirectChildrenOnly);
    for (TStringGrid* grid : {BoardGrid, ShipGrid}) {
        grid->OnFocusChanged = nullptr;
        grid->OnKey = nullptr;
        grid->OnDescribeCell = nullptr;
        grid->OnFocusCell = nullptr;
        grid->OnDrawCell = nullptr;
        grid->OnColWidthChanged = nullptr;
    }
}

void TForm1::ConnectControls()
{
    StaticText1->OnClick = Guarded([this] { StaticText1Click(); });
    BoardGrid->OnClick = Guarded([this] { BoardGridClick(); });
    BoardGrid->OnDblClick = Guarded([this] { BoardGridDblClick(); });
    BoardGrid->OnRightClick = Guarded([this] { BoardGridRightClick(); });
    // The guarded call hands back no result, so the answer comes out through used, which stays
    // false unless BoardGridKey returns.
    BoardGrid->OnKey = [this](const QKeyEvent& Key) {
        bool used = false;
        Guarded([&] { used = BoardGridKey(Key); })();
        return used;
    };
    // Both gaining and losing the focus can change how the cursor's square looks, but only a gain
    // is told to accessibility.
    BoardGrid->OnFocusChanged = [this] {
        ShowView(View.SetFocused(BoardGrid->hasFocus()));
        if (BoardGrid->hasFocus())
            TellCellFocused(BoardGrid, View.Cursor().Col, View.Cursor().Row);
    };
    BoardGrid->OnDrawCell = [this](TCanvas& Canvas, int ACol, int ARow, TRect Rect) {
        BoardGridDrawCell(Canvas, ACol, ARow, Rect);
    };
    ShipGrid->OnDrawCell = [this](TCanvas& Canvas, int ACol, int ARow, TRect Rect) {
        ShipGridDrawCell(Canvas, ACol, ARow, Rect);
    };
    InstallGridAccessibility();
    BoardGrid->setAccessibleName(Tr("Form", "Board"));
    BoardGrid->OnDescribeCell = [this](int ACol, int ARow) { return DescribeBoardCell(Play, ACol, ARow); };
    BoardGrid->OnFocusCell = [this] { return Cursor(); };
    ShipGrid->setAccessibleName(Tr("Form", "Fleet"));
    // A name painted wider than its column makes room for itself; the heads follow.
    ShipGrid->OnColWidthChanged = [this](int ACol) {
        if (ACol == 0)
            FitFleetHeads();
    };
    ShipGrid->OnDescribeCell = [this](int ACol, int ARow) { return DescribeFleetCell(Puzzle().Ships(), ACol, ARow); };
    connect(DefcaseBtn, &QPushButton::clicked, this, Guarded([this] { DefcaseBtnClick(); }));
    // Choosing a case does the same as pressing the button. ShowPuzzle sets the selection through
    // SetItemIndex, which raises no OnClick, so showing the loaded case does not load it again.
    CasesGrp->OnClick = Guarded([this] { DefcaseBtnClick(); });
    connect(CheckBox1, &QCheckBox::clicked, this, Guarded([this] { CheckBox1Click(); }));
    connect(ShowMeBtn, &QPushButton::clicked, this, Guarded([this] { ShowMeBtnClick(); }));
    Play.OnChanged = [this](const TChanges& Changes) { ShowChanges(Changes); };
}

void TForm1::BoardGridDrawCell(TCanvas& Canvas, int ACol, int ARow, TRect Rect)
{
    // The heads in row 0 and column 0 hold no note, so Play is asked about squares alone.
    const TPencil note = Puzzle().IsSquare(ACol, ARow) ? Play.Note(ACol, ARow) : TPencil::None;
    // The qualifier is needed: inside the class the bare name finds this method, not the free
    // function.
    skerrow::BoardGridDrawCell(Canvas, Puzzle().State(), CheckBox1->isChecked(), ACol, ARow, Rect);
    BoardGridDrawExtras(Canvas, Puzzle().State(), ACol, ARow, Rect, View.ExtrasAt(ACol, ARow, note));
}

void TForm1::ShipGridDrawCell(TCanvas& Canvas, int ACol, int ARow, TRect Rect)
{
    skerrow::ShipGridDrawCell(Canvas, Puzzle().Ships(), *ShipGrid, ACol, ARow, Rect);
}

void TForm1::ShowChanges(const TChanges& Changes)
{
    // Another puzzle may bring another board and fleet: the grids take its size before its cells
    // are painted.
    if (Changes.Puzzle)
        FollowPuzzleShape();
    for (int c = 0; c < BoardGrid->ColCount(); ++c)
        for (int r = 0; r < BoardGrid->RowCount(); ++r)
            if (Changes.Cell(c, r) || Changes.Note(c, r))
                BoardGrid->InvalidateCell(c, r);
    FollowHints(Changes.Puzzle);
    if (Changes.Fleet)
        ShipGrid->Invalidate();
    if (Changes.Puzzle)
        ShowPuzzle();
    ShowHistory();
    // Sent last, so that listeners find the grids, the labels and the undo and redo actions
    // already matching the game.
    emit GameChanged();
}

void TForm1::FollowPuzzleShape()
{
    ShowView(View.SetBoard(Puzzle().Width(), Puzzle().Height()));
    const TBoardShape shape = ShapeOfPuzzle();
    if (shape == Shape)
        return;
    // Two different shapes can still put every control in the same place. Comparing the geometry
    // at the same zoom avoids a needless layout and ShapeChanged; Shape is updated either way, so
    // the next comparison starts from this puzzle.
    const bool moves = LayOut(shape, ZoomPercent) != LayOut(Shape, ZoomPercent);
    Shape = shape;
    if (!moves)
        return;
    BoardCell = BoardFollowsSize ? FittingBoardCell(Shape, ZoomPercent, size()) : CellAt(ZoomPercent);
    LayOutControls();
    emit ShapeChanged();
}

void TForm1::ShowView(const TBoardChanges& Changes)
{
    for (int c = 0; c < BoardGrid->ColCount(); ++c)
        for (int r = 0; r < BoardGrid->RowCount(); ++r)
            if (Changes.Cell(c, r))
                BoardGrid->InvalidateCell(c, r);
    if (Changes.CursorMoved)
        TellCellFocused(BoardGrid, View.Cursor().Col, View.Cursor().Row);
}

void TForm1::ShowHistory()
{
    UndoAction->setEnabled(Play.CanUndo());
    RedoAction->setEnabled(Play.CanRedo());
}

void TForm1::ShowPuzzle()
{
    NameLbl->setText(QString::fromStdString(Puzzle().State().CaseName));
    NameLbl->adjustSize();
    // For a puzzle that is none of the sample cases the index lies outside the items, which clears
    // the selection. DefcaseBtnClick reads that as a request to restart the puzzle on the board.
    CasesGrp->SetItemIndex(Play.CurrentCase());
}

void TForm1::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    // The start-up work runs once, before the window's first paint; later activations (after a
    // message box, or on return from another program) must not reload the case.
    if (!Activated) {
        // Set before the work, so that a failure in it, or another show event during it, does not
        // run it a second time.
        Activated = true;
        Guarded([this] { FormActivate(); })();
    }
}

void TForm1::paintEvent(QPaintEvent* Event)
{
    QWidget::paintEvent(Event);
    // The zero timer puts the signal off until the event loop runs again, after this paint event,
    // so a listener's work does not hold up the first picture. With the form as its context, the
    // call is dropped if the form goes first.
    if (!std::exchange(Painted, true))
        QTimer::singleShot(0, this, [this] { emit FirstPainted(); });
}

void TForm1::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    PlaceFooter();
    if (!BoardFollowsSize)
        return;
    // Squares have whole-pixel sizes, so many small resizes give the same cell and need no new
    // layout.
    if (const int cell = FittingBoardCell(Shape, ZoomPercent, size()); cell != BoardCell) {
        BoardCell = cell;
        LayOutControls();
    }
}

void TForm1::FormActivate()
{
    LayOutFleet();
    emit Starting();
    // Tested after the signal, since a listener connected directly has by now put its game on the
    // board; loading case 0 regardless would replace it.
    if (!Puzzle().Definition())
        LoadCase(0);
}

void TForm1::LoadCase(int CaseIndex)
{
    Play.LoadCase(CaseIndex);
    // Grading the puzzle for the news is work only a listener needs.
    if (isSignalConnected(QMetaMethod::fromSignal(&TForm1::Status)))
        emit Status(QString::fromStdString(MakePlayable(Puzzle().Definition()).Summary()));
}

void TForm1::PlayPuzzle(const TPlayable& Ready)
{
    Play.Load(Ready.Def);
    emit Status(QString::fromStdString(Ready.Summary()));
}

void TForm1::RestoreGame(std::string_view KeptText, std::optional<TKeptClock>* Clock)
{
    skerrow::RestoreGame(Play, KeptText, Clock);
}

void TForm1::PlayPosition(const TPosition& At)
{
    Play.Load(At);
}

void TForm1::RestoreCounts(std::int32_t Shows, int Hints, int Checks)
{
    Play.SetShowMeCount(Shows);
    Play.SetAidCounts(Hints, Checks);
    // One signal after both calls, so that a listener reads the three counts together.
    emit AidsCounted();
}

std::string TForm1::KeptText(std::size_t& Dropped, const std::optional<TKeptClock>& Clock)
{
    std::string text = TextForKeeping(Play, Dropped, Clock);
    // Dropping the oldest steps can leave nothing to undo, and this path does not count on a
    // change report to grey the action.
    if (Dropped > 0)
        ShowHistory();
    return text;
}

void TForm1::DefcaseBtnClick()
{
    // The selection follows the puzzle on the board; with no case selected, another puzzle is on
    // it, and that one starts again.
    const int selected = CasesGrp->ItemIndex();
    try {
        if (selected >= 0)
            LoadCase(selected);
        else
            Play.Restart();
    } catch (...) {
        // The selection goes back to the puzzle still on the board, so "Reload" plays that one.
        ShowPuzzle();
        throw;
    }
}

void TForm1::UndoStep()
{
    Play.Undo();
}

void TForm1::RedoStep()
{
    Play.Redo();
}

void TForm1::CheckBox1Click()
{
    // The painting reads the check box for every cell it draws, and ticking it changes nothing in
    // the game, so no change report would repaint the board.
    BoardGrid->Invalidate();
}

void TForm1::StaticText1Click()
{
    const QString page = QString::fromUtf8(appinfo::HomePage);
    if (!OpenWebPage(page))
        emit Status(Tr("Status", "No web browser could open %1").arg(page));
}

TGridCell TForm1::SquareUnderPointer() const
{
    // The grid's click callbacks carry no position, so the pointer's place at the time of the call
    // decides the square.
    return BoardGrid->MouseToCell(BoardGrid->mapFromGlobal(QCursor::pos()));
}

QList<QAction*> TForm1::HistoryActions() const { return {UndoAction, RedoAction}; }

QList<QAction*> TForm1::AidActions() const { return {HintAction, ApplyHintAction, CheckAction}; }

void TForm1::CreateShortcuts()
{
    auto add = [this](const QString& Text, const QList<QKeySequence>& Keys, void (TForm1::*Handler)()) {
        auto* action = new QAction(Text, this);
        action->setShortcuts(Keys);
        action->setShortcutContext(Qt::WindowShortcut);
        // Greyed until ShowHistory finds a step to undo or redo.
        action->setEnabled(false);
        // An action's shortcut works only once the action belongs to a widget; adding it here
        // makes the keys work without a menu.
        addAction(action);
        connect(action, &QAction::triggered, this, Guarded([this, Handler] { (this->*Handler)(); }));
        return action;
    };
    UndoAction = add(Tr("Menus", "&Undo"), UndoKeys(), &TForm1::UndoStep);
    UndoAction->setObjectName(QStringLiteral("UndoAction"));
    RedoAction = add(Tr("Menus", "&Redo"), RedoKeys(), &TForm1::RedoStep);
    RedoAction->setObjectName(QStringLiteral("RedoAction"));
    Memo1->installEventFilter(new TUndoKeysToGame(Memo1));
}

} // namespace skerrow
