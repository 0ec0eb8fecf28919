#include "ui/Form1.h"

#include "AppInfo.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/Platform.h"
#include "ui/draw/CellPainting.h"
#include "ui/draw/StringGrid.h"

#include <QCheckBox>
#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace skerrow {

TForm1::TForm1(TCaseList Cases, QWidget* Parent) : QWidget(Parent), Board(std::move(Cases))
{
    CreateControls();
    ConnectPuzzle();

    StaticText1->OnClick = Guarded([this] { StaticText1Click(); });
    BoardGrid->OnClick = Guarded([this] { BoardGridClick(); });
    BoardGrid->OnDblClick = Guarded([this] { BoardGridDblClick(); });
    connect(DefcaseBtn, &QPushButton::clicked, this, Guarded([this] { DefcaseBtnClick(); }));
    CasesGrp->OnClick = Guarded([this] { DefcaseBtnClick(); });
    connect(CheckBox1, &QCheckBox::clicked, this, Guarded([this] { CheckBox1Click(); }));
    connect(ShowMeBtn, &QPushButton::clicked, this, Guarded([this] { ShowMeBtnClick(); }));
}

TForm1::~TForm1()
{
    // The grids are destroyed with the window; nothing may repaint them after this point.
    Board.SetListener({});
}

void TForm1::ConnectPuzzle()
{
    BoardGrid->OnDrawCell = [this](TCanvas& Canvas, int ACol, int ARow, TRect Rect) {
        BoardGridDrawCell(Canvas, Board.State(), CheckBox1->isChecked(), ACol, ARow, Rect);
    };
    ShipGrid->OnDrawCell = [this](TCanvas& Canvas, int ACol, int ARow, TRect Rect) {
        ShipGridDrawCell(Canvas, Board.Ships(), *ShipGrid, ACol, ARow, Rect);
    };
    Board.SetListener({
        .CellWritten = [this](int ACol, int ARow) { BoardGrid->InvalidateCell(ACol, ARow); },
        .FleetChanged = [this] { ShipGrid->Invalidate(); },
    });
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
    LoadCase(0);
}

void TForm1::LoadCase(int CaseIndex)
{
    Board.LoadCase(CaseIndex);
    NameLbl->setText(QString::fromStdString(Board.State().CaseName));
    NameLbl->adjustSize();
}

void TForm1::DefcaseBtnClick()
{
    LoadCase(CasesGrp->ItemIndex());
}

void TForm1::CheckBox1Click()
{
    BoardGrid->Invalidate();
}

void TForm1::StaticText1Click()
{
    OpenWebPage(QString::fromUtf8(appinfo::HomePage));
}

std::pair<int, int> TForm1::SquareUnderPointer() const
{
    const auto cell = BoardGrid->MouseToCell(BoardGrid->mapFromGlobal(QCursor::pos()));
    return {cell.Col, cell.Row};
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
