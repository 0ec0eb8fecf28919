// The placement test.
//
// Design note. CanPlace is the program's only placement check, and it is deliberately narrow: it
// asks what the "X" marks cannot say and trusts them for the rest. The marks (Marks.cpp) already
// carry the full lines and, for ships of two or more squares, the whole no-touching rule, so such a
// ship reads only its own squares: each must be open or a given part of exactly the kind that square
// of the ship would be (GivenTakes: an end facing the ship's way, a middle, or a part of unknown
// kind). That is why it accepts, on purpose, a ship that carries a line beyond its total (only a
// line that is already full is refused), and a ship whose end lies on the one square a given end
// part leaves open but that runs away from the given. A one-square ship is the exception: the square beyond a given end and the
// squares around a given "??S" are left open by the marks, so it also refuses any part beside it.
//
// A given part of unknown kind ("??P") is taken by any square of any ship: it may turn out to be
// a front, a middle, a last end or a whole one-square ship. A given water square ("~") is neither
// open nor a part, so every ship is refused on it.
//
// Positions off the squares (headers, -1 from a pointer off the grid) are refused before any text
// is read, and so is a class without squares.
#include "model/Puzzle.h"

namespace skerrow {

namespace {

// May this square of a new ship, of kind Square, go here: open, or a given the square may cover.
// Most squares are open or marked, and are answered before any code is read.
inline bool Accepts(const std::string& Text, TPartKind Square)
{
    if (Text.empty())
        return true;
    if (!IsPart(Text))
        return false;
    const TCellCode Code = TCellCode::Read(Text);
    return Code.IsGiven() && GivenTakes(Code.Kind(), Square);
}

} // namespace

bool TPuzzle::CanPlace(int ACol, int ARow, const TShiprec& Ship, char Dir) const
{
    if (Ship.Available <= 0 || Ship.Size < 1 || !IsSquare(ACol, ARow))
        return false;

    if (Ship.Size == 1) {
        const TGridColumn& Here = S.Cells[ACol];
        if (!Accepts(Here[ARow], pkSingle))
            return false;
        // The squares around it, on the board: any part there refuses it. A column's squares beside
        // the row, above it and below it.
        const bool Above = ARow > 1, Below = ARow < Height();
        auto PartIn = [&](const TGridColumn& Column, bool Middle) {
            return (Middle && IsPart(Column[ARow])) || (Above && IsPart(Column[ARow - 1])) ||
                   (Below && IsPart(Column[ARow + 1]));
        };
        return !(PartIn(Here, false) || (ACol > 1 && PartIn(S.Cells[ACol - 1], true)) ||
                 (ACol < Width() && PartIn(S.Cells[ACol + 1], true)));
    }

    const bool Horizontal = Dir == 'H';
    const int Start = Horizontal ? ACol : ARow;
    const int Lines = Horizontal ? Width() : Height();
    if (Ship.Size > Lines - Start + 1)  // the last square, Start + Size - 1, would pass the last line
        return false;
    const TShipSquares Squares = ShipSquares(ACol, ARow, Ship.Size, Horizontal);
    if (Horizontal) {
        for (const TPlacement Square : Squares)
            if (!Accepts(S.Cells[Square.Col][ARow], Square.Kind))
                return false;
    } else {
        const TGridColumn& Column = S.Cells[ACol];
        for (const TPlacement Square : Squares)
            if (!Accepts(Column[Square.Row], Square.Kind))
                return false;
    }
    return true;
}

} // namespace skerrow
