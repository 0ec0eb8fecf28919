// Playing: the ship menu, taking ships off again, and showing the stored solution.
#include "ui/Form1.h"

#include "ui/Controls.h"
#include "ui/Platform.h"
#include "ui/draw/StringGrid.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMenu>

namespace skerrow {

namespace {

// An item's tag carries the clicked square and the item: column * 1000 + row * 10 + item index.
int MenuTag(int ACol, int ARow, int ItemIndex) { return ACol * 1000 + ARow * 10 + ItemIndex; }

// The direction a stored solution entry is placed in.
char SolutionDirection(TPartKind Kind)
{
    switch (Kind) {
    case pkHFront: return 'H';
    case pkVFront: return 'V';
    default: return '?';
    }
}

} // namespace

void TForm1::BoardGridClick()
{
    const auto [col, row] = SquareUnderPointer();
    const QList<QAction*> items = ShipsMenu()->actions();
    bool offered = false;
    auto offer = [&](int ItemIndex, bool Fits) {
        items[ItemIndex]->setVisible(Fits);
        if (Fits) {
            items[ItemIndex]->setData(MenuTag(col, row, ItemIndex));
            offered = true;
        }
    };
    for (int i = 0; i < static_cast<int>(Board.Ships().size()); ++i) {
        const TShiprec& ship = Board.Ships()[static_cast<std::size_t>(i)];
        offer(2 * i, Board.CanPlace(col, row, ship, 'H'));
        if (ship.Size > 1)
            offer(2 * i + 1, Board.CanPlace(col, row, ship, 'V'));
    }
    if (offered)
        ShipsMenu()->exec(QCursor::pos() + QPoint(4, -20));
}

void TForm1::PlaceShipClick(QAction* Item)
{
    const int tag = Item->data().toInt();
    const int itemIndex = tag % 10;
    const int col = tag / 1000;
    const int row = (tag / 10) % 100;
    const int shipIndex = itemIndex / 2;
    const char dir = itemIndex % 2 == 1 ? 'V' : 'H';

    Board.PlaceShip(col, row, Board.Ships().at(static_cast<std::size_t>(shipIndex)), dir);
    Board.MarkUnavailable();
    Board.AdjustAvailable(shipIndex, -1);
    // Only a real solution earns the congratulation, not merely a full fleet.
    if (Board.IsSolved())
        ShowMessage(this, QStringLiteral("Congratulations!\rKeep up the good work and you will soon make Admiral!"));
}

void TForm1::BoardGridDblClick()
{
    const auto [col, row] = SquareUnderPointer();
    Board.RemoveShipAt(col, row);
}

void TForm1::ShowMeBtnClick()
{
    // Read first: the load below starts the count again from 0.
    const std::int32_t shows = CheckedAdd(Board.State().ShowMeCount, 1);
    LoadCase(CasesGrp->ItemIndex());

    for (int i = 0; i < static_cast<int>(Board.Ships().size()); ++i) {
        // A copy: a message box below runs the event loop, and a case loaded meanwhile rebuilds
        // the fleet table.
        const std::vector<TPlacement> solution = Board.Ships()[static_cast<std::size_t>(i)].Solution;
        for (int j = 0; j < static_cast<int>(solution.size()); ++j) {
            const TPlacement& ship = solution[static_cast<std::size_t>(j)];
            const char dir = SolutionDirection(ship.Kind);
            const TShiprec& shipClass = Board.Ships()[static_cast<std::size_t>(i)];
            if (Board.CanPlace(ship.Col, ship.Row, shipClass, dir)) {
                Board.PlaceShip(ship.Col, ship.Row, shipClass, dir);
                Board.MarkUnavailable();
                Board.AdjustAvailable(i, -1);
            } else {
                ShowMessage(this, QStringLiteral("Can't place %1 #%2 at(%3,%4} in dir, %5\rCheck program")
                                      .arg(QString::fromStdString(shipClass.Name))
                                      .arg(j + 1)
                                      .arg(ship.Col)
                                      .arg(ship.Row)
                                      .arg(QChar(dir)));
            }
        }
    }

    QCoreApplication::processEvents();
    Pause(CheckedMul(shows, 1000));
    LoadCase(CasesGrp->ItemIndex());
    ShipGrid->Invalidate();
    QCoreApplication::processEvents();
    Board.SetShowMeCount(shows);
}

} // namespace skerrow
