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
// Positions off the squares 1-10 (headers, -1 from a pointer off the grid) are refused before any
// text is read, and so is a class without squares.
#include "model/Puzzle.h"

namespace skerrow {

namespace {

// May this square of a new ship, of kind Square, go here: open, or a given the square may cover.
bool Accepts(const std::string& Text, TPartKind Square)
{
    if (Text.empty())
        return true;
    const TCellCode Code = TCellCode::Read(Text);
    return Code.IsGiven() && GivenTakes(Code.Kind(), Square);
}

} // namespace

bool TPuzzle::CanPlace(int ACol, int ARow, const TShiprec& Ship, char Dir) const
{
    if (Ship.Available <= 0 || Ship.Size < 1 || !IsSquare(ACol, ARow))
        return false;

    if (Ship.Size == 1) {
        if (!Accepts(Cell(ACol, ARow), pkSingle))
            return false;
        for (int c = ACol - 1; c <= ACol + 1; ++c)
            for (int r = ARow - 1; r <= ARow + 1; ++r)
                if ((c != ACol || r != ARow) && IsSquare(c, r) && IsPart(Cell(c, r)))
                    return false;
        return true;
    }

    const bool Horizontal = Dir == 'H';
    const int Start = Horizontal ? ACol : ARow;
    if (Ship.Size > GridSize - Start)  // the last square, Start + Size - 1, would pass line 10
        return false;
    for (const TPlacement Square : ShipSquares(ACol, ARow, Ship.Size, Horizontal))
        if (!Accepts(Cell(Square.Col, Square.Row), Square.Kind))
            return false;
    return true;
}

} // namespace skerrow
