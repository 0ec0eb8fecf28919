// Placing and removing ships.
//
// Design note. A ship exists only as its cell codes: owner digit, orientation, part letter, with
// the front ('F', or 'C' for one square) always its leftmost or topmost square. That is all the
// removal needs: from any square it walks back to the front (PlacedShipAt), reads the class from
// the owner digit and clears Size squares from there. Given parts are counted once, at load, so neither placing a
// ship over one nor removing it touches that square's counts.
//
// Removing writes a covered given back as the code of its own kind ("??S", "?VF", ...), not as '?'
// plus the removed ship's letters: a "??S" that came back as "?HS" would have its
// open orientation fixed, and the marks would then close squares its ship may still use. With the
// given's own code, place-then-remove is an exact round trip for every ship.
//
// Both operations validate before they write: PlaceShip throws std::out_of_range if any square
// would leave the board; the removal ignores positions off the squares and a front search that
// meets no front, and throws for a ship its owner digit and Size would put outside the fleet or
// the board. Otherwise PlaceShip trusts its caller, who has asked CanPlace and afterwards runs
// MarkUnavailable and AdjustAvailable.
#include "model/Puzzle.h"

#include <string>

namespace skerrow {

void TPuzzle::CheckShipOnBoard(int ACol, int ARow, std::int32_t Size, bool Horizontal) const
{
    CheckIndex(ACol, 1, Width(), "ship column");
    CheckIndex(ARow, 1, Height(), "ship row");
    const int Start = Horizontal ? ACol : ARow;
    if (Size > (Horizontal ? Width() : Height()) - Start + 1)
        throw std::out_of_range("ship of " + std::to_string(Size) + " squares from (" +
                                std::to_string(ACol) + "," + std::to_string(ARow) +
                                ") leaves the board");
}

void TPuzzle::CheckCountsCanMove(int FrontCol, int FrontRow, std::int32_t Size, bool Horizontal,
                                 std::int32_t Delta) const
{
    std::int32_t InOwnLine = 0;  // the ship's squares that its own row (or column) counts
    for (const TPlacement Square : ShipSquares(FrontCol, FrontRow, Size, Horizontal)) {
        if (!IsGiven(Square.Col, Square.Row)) {
            InOwnLine = CheckedAdd(InOwnLine, Delta);
            CheckedAdd(Horizontal ? S.ColPlaced[Square.Col] : S.RowPlaced[Square.Row], Delta);
        }
    }
    CheckedAdd(Horizontal ? S.RowPlaced[FrontRow] : S.ColPlaced[FrontCol], InOwnLine);
}

void TPuzzle::PlaceShip(int ACol, int ARow, const TShiprec& Ship, char Dir)
{
    if (Ship.Size < 1)
        return;  // a ship of no squares writes nothing
    const bool Horizontal = Dir == 'H';
    CheckShipOnBoard(ACol, ARow, Ship.Size, Horizontal);

    // The counts that SetPart will raise must not overflow half-way through the ship.
    CheckCountsCanMove(ACol, ARow, Ship.Size, Horizontal, +1);

    auto SetPart = [this](int c, int r, std::string Code) {
        SetCell(c, r, std::move(Code));
        if (!IsGiven(c, r))
            AdjustCounts(c, r, +1);
    };
    for (const TPlacement Square : ShipSquares(ACol, ARow, Ship.Size, Horizontal))
        SetPart(Square.Col, Square.Row, TCellCode::Placed(Ship.Id, Horizontal, Square.Kind).Text());
}

std::optional<TShipOnBoard> TPuzzle::PlacedShipAt(int ACol, int ARow) const
{
    if (!IsSquare(ACol, ARow))
        return std::nullopt;
    const TCellCode Clicked = TCellCode::Read(Cell(ACol, ARow));
    if (!Clicked.IsPlaced() || Clicked.Dir == TDirection::Open)
        return std::nullopt;
    const bool Horizontal = Clicked.Dir == TDirection::Across;
    // The front: the first square, from the clicked one back to line 1 over the ship's parts,
    // that is a front.
    int FrontCol = ACol;
    int FrontRow = ARow;
    for (;;) {
        const TCellCode Here = TCellCode::Read(Cell(FrontCol, FrontRow));
        if (!Here.IsPlaced())
            return std::nullopt;
        if (Here.IsFront())
            return TShipOnBoard{Here.ClassIndex(), FrontCol, FrontRow, static_cast<char>(Here.Dir)};
        int& Line = Horizontal ? FrontCol : FrontRow;
        if (Line == 1)
            return std::nullopt;
        --Line;
    }
}

bool TPuzzle::RemoveShipAt(int ACol, int ARow)
{
    // 1-3. Only a placed ship's square, and only a ship whose front the search meets.
    const std::optional<TShipOnBoard> Found = PlacedShipAt(ACol, ARow);
    if (!Found)
        return false;
    const bool Horizontal = Found->Dir == 'H';

    // 4. The class from the owner digit; it and the ship's squares are checked before any write.
    if (Found->ShipIndex < 0 || Found->ShipIndex > 9)
        throw std::out_of_range(std::string("owner '") + static_cast<char>('0' + Found->ShipIndex) +
                                "' is no class digit");
    const int ShipIndex = Found->ShipIndex;
    CheckIndex(ShipIndex, 0, static_cast<int>(S.Ships.size()) - 1, "fleet table");
    const TShiprec& Ship = S.Ships[static_cast<std::size_t>(ShipIndex)];
    CheckShipOnBoard(Found->Col, Found->Row, Ship.Size, Horizontal);
    CheckedAdd(Ship.Available, 1);
    CheckCountsCanMove(Found->Col, Found->Row, Ship.Size, Horizontal, -1);

    // 5. Clear the squares; a given part under the ship gets its own code back and stays counted.
    for (const TPlacement Square : ShipSquares(Found->Col, Found->Row, Ship.Size, Horizontal)) {
        if (const TPlacement* Given = GivenAt(Square.Col, Square.Row)) {
            SetCell(Square.Col, Square.Row, GivenCode(Given->Kind));
        } else {
            SetCell(Square.Col, Square.Row, std::string());
            AdjustCounts(Square.Col, Square.Row, -1);
        }
    }

    // 6, 7.
    AdjustAvailable(ShipIndex, +1);
    MarkUnavailable();
    return true;
}

} // namespace skerrow
