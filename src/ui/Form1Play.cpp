// Playing: the ship menu, taking ships off again, and showing the stored solution.
#include "ui/Form1.h"

#include "game/KeptGame.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/Platform.h"
#include "ui/draw/StringGrid.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QScopeGuard>

#include <algorithm>

namespace skerrow {

namespace {

// An item's tag carries the clicked square and the item: column * 1000 + row * 10 + item index.
int MenuTag(int ACol, int ARow, int ItemIndex) { return ACol * 1000 + ARow * 10 + ItemIndex; }

// Items 2i and 2i + 1 place ship class i running right and running down.
int MenuItemIndex(const TMove& Offer) { return 2 * Offer.ShipIndex + (Offer.Dir == 'H' ? 0 : 1); }

} // namespace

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

void TForm1::BoardGridClick()
{
    const auto [col, row] = SquareUnderPointer();
    if (IsSquare(col, row))
        MoveCursor(col, row);
    if (!ShowShipMenu(col, row, std::nullopt, false) && IsSquare(col, row))
        emit Status(TCellCode::Read(Puzzle().Cell(col, row)).IsPlaced()
                 ? QStringLiteral("Double-click a ship to take it off the board.")
                 : QStringLiteral("No ship can start at %1.").arg(QString::fromStdString(SquareName(col, row))));
}

bool TForm1::ShowShipMenu(int ACol, int ARow, std::optional<QPoint> At, bool FromKeyboard)
{
    const QList<QAction*> items = ShipsMenu()->actions();
    for (QAction* item : items)
        item->setVisible(false);
    const std::vector<TMove> offers = Play.Offers(ACol, ARow);
    QAction* first = nullptr;
    for (const TMove& offer : offers) {
        const int index = MenuItemIndex(offer);
        CheckIndex(index, 0, static_cast<int>(items.size()) - 1, "ship menu item");
        items[index]->setVisible(true);
        items[index]->setData(MenuTag(ACol, ARow, index));
        if (!first)
            first = items[index];
    }
    if (offers.empty())
        return false;
    ShipsMenu()->setActiveAction(FromKeyboard ? first : nullptr);
    // The mouse's menu opens beside the pointer where it is now, 4 pixels right and 20 up.
    ShipsMenu()->exec(At ? *At : QCursor::pos() + QPoint(4, -20));
    return true;
}

void TForm1::PlaceShipClick(QAction* Item)
{
    const int tag = Item->data().toInt();
    const int itemIndex = tag % 10;
    const int col = tag / 1000;
    const int row = (tag / 10) % 100;
    const char dir = itemIndex % 2 == 1 ? 'V' : 'H';
    Require(Play.Apply(TMove::Place(itemIndex / 2, col, row, dir)), "the ship menu offered a ship that does not fit");
    // Only a real solution earns the congratulation, not merely a full fleet.
    if (Puzzle().IsSolved()) {
        emit Solved();
        ShowMessage(this, QStringLiteral("Congratulations!\rKeep up the good work and you will soon make Admiral!"));
    }
}

void TForm1::BoardGridDblClick()
{
    const auto [col, row] = SquareUnderPointer();
    if (Play.Apply(TMove::Remove(col, row)))
        emit Status(QString());  // what the first click advised is done
}

void TForm1::ShowMeBtnClick()
{
    // While the solution is shown, and until the press is over, the window keeps its puzzle.
    ++SolutionShown;
    const auto done = qScopeGuard([this] { --SolutionShown; });
    // Read first: the restart below starts the count again from 0. At the most a game counts,
    // the count stays there.
    const std::int32_t shows = std::min(CheckedAdd(Play.ShowMeCount(), 1), MaxShowMeCount);
    {
        TGame::TReplay replay(Play);
        // A copy: a message box below runs the event loop, and a puzzle loaded meanwhile has
        // another solution.
        const std::vector<TMove> solution = Play.SolutionMoves();
        int numberInClass = 0;
        for (std::size_t k = 0; k < solution.size(); ++k) {
            const TMove& ship = solution[k];
            numberInClass = k > 0 && solution[k - 1].ShipIndex == ship.ShipIndex ? numberInClass + 1 : 1;
            if (Play.Apply(ship))
                continue;
            const TShiprec& shipClass = Puzzle().Ships().at(static_cast<std::size_t>(ship.ShipIndex));
            ShowMessage(this, QStringLiteral("Can't place %1 #%2 at(%3,%4} in dir, %5\rCheck program")
                                  .arg(QString::fromStdString(shipClass.Name))
                                  .arg(numberInClass)
                                  .arg(ship.Col)
                                  .arg(ship.Row)
                                  .arg(QChar(ship.Dir)));
        }
        QCoreApplication::processEvents();
        Pause(CheckedMul(shows, 1000));
        replay.Finish();
    }
    ShipGrid->Invalidate();
    QCoreApplication::processEvents();
    Play.SetShowMeCount(shows);
    ShowHistory();
}

} // namespace skerrow
