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

bool IsPlacedPart(const std::string& Text) { return IsPart(Text) && Text[0] != '?'; }

// Walks from a placed part back to its ship's front; false when there is none.
bool FindFront(const TPuzzle& Puzzle, int& Col, int& Row)
{
    const bool Horizontal = Puzzle.Cell(Col, Row)[1] == 'H';
    for (;;) {
        const std::string& Text = Puzzle.Cell(Col, Row);
        if (!IsPlacedPart(Text))
            return false;
        if (Text[2] == 'F' || Text[2] == 'C')
            return true;
        int& Line = Horizontal ? Col : Row;
        if (Line == 1)
            return false;
        --Line;
    }
}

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
        return IsSquare(Move.Col, Move.Row) && IsPlacedPart(Puzzle.Cell(Move.Col, Move.Row));
    case TMove::TKind::Pencil:
        return IsSquare(Move.Col, Move.Row) && !IsPart(Puzzle.Cell(Move.Col, Move.Row)) &&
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
    const bool Horizontal = Move.Dir == 'H';
    for (int k = 0; k < Ship.Size; ++k) {
        const int c = Horizontal ? Move.Col + k : Move.Col;
        const int r = Horizontal ? Move.Row : Move.Row + k;
        Require(IsSquare(c, r), "a ship to put back leaves the board");
        const std::string& Text = Puzzle.Cell(c, r);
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
    int Col = Move.Col, Row = Move.Row;
    Require(FindFront(Before, Col, Row), "a placed ship without a front");
    const std::string& Front = Before.Cell(Col, Row);
    return TMove::Place(Front[0] - '0', Col, Row, Front[1]);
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
    for (int c = 1; c <= BoardSize; ++c)
        for (int r = 1; r <= BoardSize; ++r) {
            const std::string& Text = Puzzle.Cell(c, r);
            if (IsPlacedPart(Text) && (Text[2] == 'F' || Text[2] == 'C'))
                Ships.push_back(TMove::Place(Text[0] - '0', c, r, Text[1]));
        }
    return Ships;
}

} // namespace skerrow
