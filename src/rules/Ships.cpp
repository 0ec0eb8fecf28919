// Placing and removing ships.
//
// Design note. A ship exists only as its cell codes: owner digit, orientation, part letter, with
// the front ('F', or 'C' for one square) always its leftmost or topmost square. That is all the
// removal needs: from any square it walks back to the front, reads the class from the owner digit
// and clears Size squares from there. Given parts are counted once, at load, so neither placing a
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

namespace {

// Throws std::out_of_range unless all Size squares from (ACol, ARow), running right when
// Horizontal and down otherwise, are squares of the board.
void CheckShipOnBoard(int ACol, int ARow, std::int32_t Size, bool Horizontal)
{
    CheckIndex(ACol, 1, BoardSize, "ship column");
    CheckIndex(ARow, 1, BoardSize, "ship row");
    const int Start = Horizontal ? ACol : ARow;
    if (Size > BoardSize - Start + 1)
        throw std::out_of_range("ship of " + std::to_string(Size) + " squares from (" +
                                std::to_string(ACol) + "," + std::to_string(ARow) +
                                ") leaves the board");
}

char PartLetter(int k, std::int32_t Size)
{
    if (Size == 1)
        return 'C';
    if (k == 0)
        return 'F';
    return k == Size - 1 ? 'L' : 'S';
}

} // namespace

void TPuzzle::CheckCountsCanMove(int FrontCol, int FrontRow, std::int32_t Size, bool Horizontal,
                                 std::int32_t Delta) const
{
    std::int32_t InOwnLine = 0;  // the ship's squares that its own row (or column) counts
    for (int k = 0; k < Size; ++k) {
        const int c = Horizontal ? FrontCol + k : FrontCol;
        const int r = Horizontal ? FrontRow : FrontRow + k;
        if (!IsGiven(c, r)) {
            InOwnLine = CheckedAdd(InOwnLine, Delta);
            CheckedAdd(Horizontal ? S.ColPlaced[c] : S.RowPlaced[r], Delta);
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
    const char Orientation = Horizontal ? 'H' : 'V';
    for (int k = 0; k < Ship.Size; ++k)
        SetPart(Horizontal ? ACol + k : ACol, Horizontal ? ARow : ARow + k,
                std::string{Ship.Id, Orientation, PartLetter(k, Ship.Size)});
}

bool TPuzzle::RemoveShipAt(int ACol, int ARow)
{
    // 1, 2. Only a placed ship's square.
    if (!IsSquare(ACol, ARow))
        return false;
    const std::string& Clicked = Cell(ACol, ARow);
    if (!IsPart(Clicked) || Clicked[0] == '?' || (Clicked[1] != 'H' && Clicked[1] != 'V'))
        return false;
    const bool Horizontal = Clicked[1] == 'H';
    const char Owner = Clicked[0];

    // 3. The front: the first square, from the clicked one back to line 1, whose part letter is
    //    'F' or 'C'. None found: nothing to remove.
    int FrontCol = ACol;
    int FrontRow = ARow;
    auto IsFront = [](const std::string& Text) {
        return IsPart(Text) && (Text[2] == 'F' || Text[2] == 'C');
    };
    while (!IsFront(Cell(FrontCol, FrontRow))) {
        int& Line = Horizontal ? FrontCol : FrontRow;
        if (Line == 1)
            return false;
        --Line;
    }

    // 4. The class from the owner digit; it and the ship's squares are checked before any write.
    if (Owner < '0' || Owner > '9')
        throw std::out_of_range(std::string("owner '") + Owner + "' is no class digit");
    const int ShipIndex = Owner - '0';
    CheckIndex(ShipIndex, 0, static_cast<int>(S.Ships.size()) - 1, "fleet table");
    const TShiprec& Ship = S.Ships[static_cast<std::size_t>(ShipIndex)];
    CheckShipOnBoard(FrontCol, FrontRow, Ship.Size, Horizontal);
    CheckedAdd(Ship.Available, 1);
    CheckCountsCanMove(FrontCol, FrontRow, Ship.Size, Horizontal, -1);

    // 5. Clear the squares; a given part under the ship gets its own code back and stays counted.
    for (int k = 0; k < Ship.Size; ++k) {
        const int c = Horizontal ? FrontCol + k : FrontCol;
        const int r = Horizontal ? FrontRow : FrontRow + k;
        if (const TPlacement* Given = GivenAt(c, r)) {
            SetCell(c, r, GivenCode(Given->Kind));
        } else {
            SetCell(c, r, std::string());
            AdjustCounts(c, r, -1);
        }
    }

    // 6, 7.
    AdjustAvailable(ShipIndex, +1);
    MarkUnavailable();
    return true;
}

} // namespace skerrow
