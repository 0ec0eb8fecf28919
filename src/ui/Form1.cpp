#include "ui/Form1.h"

#include "AppInfo.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/Platform.h"
#include "ui/draw/CellPainting.h"
#include "ui/draw/GridAccessibility.h"
#include "ui/draw/StringGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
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
        Event->ignore();
        return true;
    }

private:
    QTextDocument* Text;
};

} // namespace

TForm1::TForm1(TCaseList Cases, QWidget* Parent) : QWidget(Parent), Play(std::move(Cases))
{
    CreateControls();
    CreateShortcuts();
    CreateAidActions();
    ConnectPuzzle();

    StaticText1->OnClick = Guarded([this] { StaticText1Click(); });
    BoardGrid->OnClick = Guarded([this] { BoardGridClick(); });
    BoardGrid->OnDblClick = Guarded([this] { BoardGridDblClick(); });
    BoardGrid->OnRightClick = Guarded([this] { BoardGridRightClick(); });
    BoardGrid->OnKey = [this](const QKeyEvent& Key) {
        bool used = false;
        Guarded([&] { used = BoardGridKey(Key); })();
        return used;
    };
    BoardGrid->OnFocusChanged = [this] {
        RepaintCell(CursorSquare.Col, CursorSquare.Row);
        if (BoardGrid->hasFocus())
            TellCellFocused(BoardGrid, CursorSquare.Col, CursorSquare.Row);
    };
    InstallGridAccessibility();
    BoardGrid->setAccessibleName(QStringLiteral("Board"));
    BoardGrid->OnDescribeCell = [this](int ACol, int ARow) { return DescribeBoardCell(ACol, ARow); };
    BoardGrid->OnFocusCell = [this] { return CursorSquare; };
    ShipGrid->setAccessibleName(QStringLiteral("Fleet"));
    ShipGrid->OnDescribeCell = [this](int ACol, int ARow) { return DescribeFleetCell(ACol, ARow); };
    connect(DefcaseBtn, &QPushButton::clicked, this, Guarded([this] { DefcaseBtnClick(); }));
    CasesGrp->OnClick = Guarded([this] { DefcaseBtnClick(); });
    connect(CheckBox1, &QCheckBox::clicked, this, Guarded([this] { CheckBox1Click(); }));
    connect(ShowMeBtn, &QPushButton::clicked, this, Guarded([this] { ShowMeBtnClick(); }));
}

TForm1::~TForm1()
{
    // The grids are destroyed with the window, and lose the focus on the way: nothing may call
    // back into the window after this point.
    Play.OnChanged = nullptr;
    for (TStringGrid* grid : {BoardGrid, ShipGrid}) {
        grid->OnFocusChanged = nullptr;
        grid->OnKey = nullptr;
        grid->OnDescribeCell = nullptr;
        grid->OnFocusCell = nullptr;
        grid->OnDrawCell = nullptr;
    }
}

void TForm1::ConnectPuzzle()
{
    BoardGrid->OnDrawCell = [this](TCanvas& Canvas, int ACol, int ARow, TRect Rect) {
        BoardGridDrawCell(Canvas, Puzzle().State(), CheckBox1->isChecked(), ACol, ARow, Rect);
        BoardGridDrawExtras(Canvas, Puzzle().State(), ACol, ARow, Rect, ExtrasAt(ACol, ARow));
    };
    ShipGrid->OnDrawCell = [this](TCanvas& Canvas, int ACol, int ARow, TRect Rect) {
        ShipGridDrawCell(Canvas, Puzzle().Ships(), *ShipGrid, ACol, ARow, Rect);
    };
    Play.OnChanged = [this](const TChanges& Changes) { ShowChanges(Changes); };
    Play.CannotShow = WindowRefuses;  // until the grids follow the board's size
}

void TForm1::ShowChanges(const TChanges& Changes)
{
    for (int c = 0; c < GridSize; ++c)
        for (int r = 0; r < GridSize; ++r)
            if (Changes.Cell(c, r) || Changes.Note(c, r))
                BoardGrid->InvalidateCell(c, r);
    // A hint's outlines and the squares it told last until the player's next move.
    ClearOutlines();
    HintShown.clear();
    if (Changes.Fleet)
        ShipGrid->Invalidate();
    if (Changes.Puzzle)
        ShowPuzzle();
    ShowHistory();
    if (OnGameChanged)
        OnGameChanged();
}

void TForm1::ShowHistory()
{
    UndoAction->setEnabled(Play.CanUndo());
    RedoAction->setEnabled(Play.CanRedo());
}

void TForm1::Tell(const QString& Text) const
{
    if (OnStatus)
        OnStatus(Text);
}

void TForm1::ShowPuzzle()
{
    NameLbl->setText(QString::fromStdString(Puzzle().State().CaseName));
    NameLbl->adjustSize();
    CasesGrp->SetItemIndex(Play.CurrentCase());
}

void TForm1::showEvent(QShowEvent* Event)
{
    QWidget::showEvent(Event);
    // The start-up work runs once, before the window's first paint; later activations (after a
    // message box, or on return from another program) must not reload the case.
    if (!Activated) {
        Activated = true;
        Guarded([this] { FormActivate(); })();
    }
}

void TForm1::paintEvent(QPaintEvent* Event)
{
    QWidget::paintEvent(Event);
    if (!std::exchange(Painted, true))
        QTimer::singleShot(0, this, [this] {
            if (OnFirstPainted)
                OnFirstPainted();
        });
}

void TForm1::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    PlaceFooter();
}

void TForm1::FormActivate()
{
    QFont fleetFont(QStringLiteral("Arial"), 12);
    fleetFont.setBold(true);
    ShipGrid->SetCanvasFont(fleetFont);
    ShipGrid->SetColWidth(0, 90);
    ShipGrid->SetColWidth(1, 50);
    ShipGrid->SetColWidth(2, 50);
    if (OnStart)
        OnStart();
    else
        LoadCase(0);
}

void TForm1::LoadCase(int CaseIndex)
{
    Play.LoadCase(CaseIndex);
    if (OnStatus)
        Tell(QString::fromStdString(MakePlayable(Puzzle().Definition()).Summary()));
}

void TForm1::PlayPuzzle(const TPlayable& Ready)
{
    Play.Load(Ready.Def);
    Tell(QString::fromStdString(Ready.Summary()));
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
    BoardGrid->Invalidate();
}

void TForm1::StaticText1Click()
{
    const QString page = QString::fromUtf8(appinfo::HomePage);
    if (!OpenWebPage(page))
        Tell(QStringLiteral("No web browser could open %1").arg(page));
}

std::pair<int, int> TForm1::SquareUnderPointer() const
{
    const auto cell = BoardGrid->MouseToCell(BoardGrid->mapFromGlobal(QCursor::pos()));
    return {cell.Col, cell.Row};
}

void TForm1::CreateShortcuts()
{
    auto add = [this](const QString& Text, const QList<QKeySequence>& Keys, void (TForm1::*Handler)()) {
        auto* action = new QAction(Text, this);
        action->setShortcuts(Keys);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(false);
        addAction(action);
        connect(action, &QAction::triggered, this, Guarded([this, Handler] { (this->*Handler)(); }));
        return action;
    };
    UndoAction = add(QStringLiteral("&Undo"), UndoKeys(), &TForm1::UndoStep);
    RedoAction = add(QStringLiteral("&Redo"), RedoKeys(), &TForm1::RedoStep);
    Memo1->installEventFilter(new TUndoKeysToGame(Memo1));
}

QMenu* TForm1::ShipsMenu()
{
    if (Menu)
        return Menu;
    static const char* const Items[][2] = {
        {"Ship1Horizontal1", "Carrier (Horizontal)"},
        {"etc1", "Carrier (Vertical)"},
        {"BattleshipHorizontal1", "Battleship (Horizontal)"},
        {"BattleshipVertical1", "Battleship (Vertical)"},
        {"CruiserHorizontal1", "Cruiser (Horizontal)"},
        {"CruiserVertical1", "Cruiser (Vertical)"},
        {"Destroyer1", "Destroyer"},
    };
    Menu = new QMenu(this);
    Menu->setObjectName(QStringLiteral("ShipsMenu"));
    for (const auto& [name, caption] : Items) {
        QAction* item = Menu->addAction(QString::fromLatin1(caption));
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this, Guarded([this, item] { PlaceShipClick(item); }));
    }
    return Menu;
}

} // namespace skerrow
