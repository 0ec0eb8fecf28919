// Moves on a puzzle.
//
// Design note. A placement is valid exactly when CanPlace accepts it, and then it cannot fail: the
// squares lie on the board (CanPlace checked them), the class has a ship left, so its available
// count can go down, and the counts are tested for overflow before the first square is written.
// A removal finds its ship from any of its squares and checks the class and the counts before it
// writes. So a move either completes or throws before the first change.
#include "game/Move.h"

namespace skerrow {

namespace {

const TShiprec& ShipClass(const TPuzzle& Puzzle, int ShipIndex)
{
    CheckIndex(ShipIndex, 0, static_cast<int>(Puzzle.Ships().size()) - 1, "ship class");
    return Puzzle.Ships()[static_cast<std::size_t>(ShipIndex)];
}

bool IsPlacedPart(const std::string& Text) { return TCellCode::Read(Text).IsPlaced(); }

} // namespace

std::vector<TMove> Offers(const TPuzzle& Puzzle, int Col, int Row)
{
    std::vector<TMove> Offered;
    for (int i = 0; i < static_cast<int>(Puzzle.Ships().size()); ++i) {
        const TShiprec& Ship = Puzzle.Ships()[static_cast<std::size_t>(i)];
        if (Puzzle.CanPlace(Col, Row, Ship, 'H'))
            Offered.push_back(TMove::Place(i, Col, Row, 'H'));
        if (Ship.Size > 1 && Puzzle.CanPlace(Col, Row, Ship, 'V'))
            Offered.push_back(TMove::Place(i, Col, Row, 'V'));
    }
    return Offered;
}

bool Fits(const TPuzzle& Puzzle, const TMove& Move)
{
    switch (Move.Kind) {
    case TMove::TKind::Place:
        return Puzzle.CanPlace(Move.Col, Move.Row, ShipClass(Puzzle, Move.ShipIndex), Move.Dir);
    case TMove::TKind::Remove:
        return Puzzle.IsSquare(Move.Col, Move.Row) && IsPlacedPart(Puzzle.Cell(Move.Col, Move.Row));
    case TMove::TKind::Pencil:
        return Puzzle.IsSquare(Move.Col, Move.Row) && !IsPart(Puzzle.Cell(Move.Col, Move.Row)) &&
               Puzzle.Cell(Move.Col, Move.Row) != WaterCode;
    }
    return false;
}

bool Perform(TPuzzle& Puzzle, const TMove& Move)
{
    Require(Move.Kind != TMove::TKind::Pencil, "a pencil note made on the puzzle");
    if (!Fits(Puzzle, Move))
        return false;
    if (Move.Kind == TMove::TKind::Remove)
        return Puzzle.RemoveShipAt(Move.Col, Move.Row);
    const TShiprec& Ship = ShipClass(Puzzle, Move.ShipIndex);
    Puzzle.PlaceShip(Move.Col, Move.Row, Ship, Move.Dir);
    Puzzle.MarkUnavailable();
    Puzzle.AdjustAvailable(Move.ShipIndex, -1);  // Available was at least 1: CanPlace asked
    return true;
}

void Reapply(TPuzzle& Puzzle, const TMove& Move)
{
    Require(Move.Kind != TMove::TKind::Pencil, "a pencil note made on the puzzle");
    if (Move.Kind == TMove::TKind::Remove) {
        Require(Puzzle.RemoveShipAt(Move.Col, Move.Row), "no ship to take off again");
        return;
    }
    const TShiprec& Ship = ShipClass(Puzzle, Move.ShipIndex);
    Require(Ship.Available > 0, "no ship of the class left to put back");
    for (const TPlacement Square : ShipSquares(Move.Col, Move.Row, Ship.Size, Move.Dir == 'H')) {
        Require(Puzzle.IsSquare(Square.Col, Square.Row), "a ship to put back leaves the board");
        const std::string& Text = Puzzle.Cell(Square.Col, Square.Row);
        Require(!IsPlacedPart(Text) && Text != WaterCode, "a ship to put back meets another or water");
    }
    Puzzle.PlaceShip(Move.Col, Move.Row, Ship, Move.Dir);
    Puzzle.MarkUnavailable();
    Puzzle.AdjustAvailable(Move.ShipIndex, -1);
}

TMove Inverse(const TPuzzle& Before, const TMove& Move)
{
    if (Move.Kind == TMove::TKind::Place)
        return TMove::Remove(Move.Col, Move.Row);
    const std::optional<TShipOnBoard> Ship = Before.PlacedShipAt(Move.Col, Move.Row);
    Require(Ship.has_value(), "a placed ship without a front");
    return TMove::Place(Ship->ShipIndex, Ship->Col, Ship->Row, Ship->Dir);
}

std::vector<TMove> SolutionMoves(const TPuzzle& Puzzle)
{
    std::vector<TMove> Moves;
    for (int i = 0; i < static_cast<int>(Puzzle.Ships().size()); ++i)
        for (const TPlacement& Ship : Puzzle.Ships()[static_cast<std::size_t>(i)].Solution) {
            const char Dir = Ship.Kind == pkHFront ? 'H' : Ship.Kind == pkVFront ? 'V' : '?';
            Moves.push_back(TMove::Place(i, Ship.Col, Ship.Row, Dir));
        }
    return Moves;
}

std::vector<TMove> PlacedShips(const TPuzzle& Puzzle)
{
    std::vector<TMove> Ships;
    for (int c = 1; c <= Puzzle.Width(); ++c)
        for (int r = 1; r <= Puzzle.Height(); ++r) {
            const TCellCode Code = TCellCode::Read(Puzzle.Cell(c, r));
            if (Code.IsPlaced() && Code.IsFront())
                Ships.push_back(TMove::Place(Code.ClassIndex(), c, r, static_cast<char>(Code.Dir)));
        }
    return Ships;
}

} // namespace skerrow
