// Playing: the ship menu, taking ships off again, and showing the stored solution.
#include "ui/Form1.h"

#include "game/WholeGame.h"
#include "ui/Application.h"
#include "ui/Controls.h"
#include "ui/Language.h"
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

// The menu's items for a fleet, in its order: for each class its item running right, and, for a
// class of two or more squares, its item running down. Each has a name and a caption.
std::vector<std::pair<QString, QString>> ShipMenuItems(const std::vector<std::pair<std::string, int>>& Fleet)
{
    std::vector<std::pair<QString, QString>> items;
    for (const auto& [name, length] : Fleet) {
        const QString ship = QString::fromStdString(name);
        const QString caption = ShipName(name);
        if (length < 2) {
            items.emplace_back(ship + QStringLiteral("1"), caption);
            continue;
        }
        // The Carrier's two items keep the names they were first given.
        const bool carrier = ship == QLatin1String("Carrier");
        items.emplace_back(carrier ? QStringLiteral("Ship1Horizontal1") : ship + QStringLiteral("Horizontal1"),
                           Tr("Ship menu", "%1 (Horizontal)").arg(caption));
        items.emplace_back(carrier ? QStringLiteral("etc1") : ship + QStringLiteral("Vertical1"),
                           Tr("Ship menu", "%1 (Vertical)").arg(caption));
    }
    return items;
}

} // namespace

QMenu* TForm1::ShipsMenu()
{
    std::vector<std::pair<std::string, int>> fleet;
    for (const TShiprec& ship : Puzzle().Ships())
        fleet.emplace_back(ship.Name, ship.Size);
    if (fleet.empty())  // nothing loaded yet: the standard fleet's menu
        for (int length = 4; length >= 1; --length)
            fleet.emplace_back(ClassName(length), length);
    if (Menu && fleet == MenuFleet)
        return Menu;
    if (!Menu) {
        Menu = new QMenu(this);
        Menu->setObjectName(QStringLiteral("ShipsMenu"));
    }
    const QList<QAction*> old = Menu->actions();
    for (QAction* item : old) {
        Menu->removeAction(item);
        delete item;
    }
    for (const auto& [name, caption] : ShipMenuItems(fleet)) {
        QAction* item = Menu->addAction(caption);
        item->setObjectName(name);
        connect(item, &QAction::triggered, this, Guarded([this, item] { PlaceShipClick(item); }));
    }
    MenuFleet = std::move(fleet);
    return Menu;
}

void TForm1::BoardGridClick()
{
    const auto [col, row] = SquareUnderPointer();
    if (Puzzle().IsSquare(col, row))
        MoveCursor(col, row);
    if (!ShowShipMenu(col, row, std::nullopt, false) && Puzzle().IsSquare(col, row))
        emit Status(TCellCode::Read(Puzzle().Cell(col, row)).IsPlaced()
                 ? Tr("Status", "Double-click a ship to take it off the board.")
                 : Tr("Status", "No ship can start at %1.").arg(QString::fromStdString(SquareName(col, row))));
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
        ShowMessage(this, Tr("Messages", "Congratulations!") + QChar('\r') + Tr("Messages", "Keep up the good work and you will soon make Admiral!"));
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
            ShowMessage(this, Tr("Messages", "Can't place %1 #%2 at(%3,%4} in dir, %5\rCheck program")
                                  .arg(ShipName(shipClass.Name))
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
