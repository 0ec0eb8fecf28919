// The placement test.
//
// Design note. CanPlace is the program's only placement check, and it is deliberately narrow: it
// asks what the "X" marks cannot say and trusts them for the rest. The marks (Marks.cpp) already
// carry the full lines and, for ships of two or more squares, the whole no-touching rule, so such a
// ship reads only its own squares: each must be open or a given part of exactly the kind that square
// of the ship would be (front "HF"/"VF", middle letter 'S', last "HL"/"VL"). That is why it accepts,
// on purpose, a ship that carries a line beyond its total (only a line that is already full is
// refused), and a ship whose end lies on the one square a given end part leaves open but that runs
// away from the given. A one-square ship is the exception: the square beyond a given end and the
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

bool IsOpen(const std::string& Text) { return Text.empty(); }

bool IsGivenPart(const std::string& Text) { return IsPart(Text) && Text[0] == '?'; }

// A given part whose characters 2-3 are Letters ("HF", "VL", ...).
bool IsGivenWith(const std::string& Text, const char (&Letters)[3])
{
    return IsGivenPart(Text) && Text[1] == Letters[0] && Text[2] == Letters[1];
}

bool IsGivenLetter(const std::string& Text, char PartLetter)
{
    return IsGivenPart(Text) && Text[2] == PartLetter;
}

bool IsGivenUnknownPart(const std::string& Text) { return IsGivenLetter(Text, 'P'); }

// May this square of a new ship go here: open, or a given of the kind the ship has there.
bool Accepts(const std::string& Text, bool GivenFits) { return IsOpen(Text) || GivenFits || IsGivenUnknownPart(Text); }

} // namespace

bool TPuzzle::CanPlace(int ACol, int ARow, const TShiprec& Ship, char Dir) const
{
    if (Ship.Available <= 0 || Ship.Size < 1 || !IsSquare(ACol, ARow))
        return false;

    if (Ship.Size == 1) {
        const std::string& Start = Cell(ACol, ARow);
        if (!Accepts(Start, IsGivenLetter(Start, 'C')))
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

    auto At = [&](int k) -> const std::string& {
        return Horizontal ? Cell(ACol + k, ARow) : Cell(ACol, ARow + k);
    };
    const int Last = Ship.Size - 1;
    if (!Accepts(At(0), IsGivenWith(At(0), Horizontal ? "HF" : "VF")))
        return false;
    for (int k = 1; k < Last; ++k)
        if (!Accepts(At(k), IsGivenLetter(At(k), 'S')))
            return false;
    return Accepts(At(Last), IsGivenWith(At(Last), Horizontal ? "HL" : "VL"));
}

} // namespace skerrow
