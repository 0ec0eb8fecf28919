// Pencil notes: water, a ship part or nothing noted on a square, by right click or by key.
#include "ui/Form1.h"

#include "ui/Language.h"

namespace skerrow {

namespace {

TPencil NextNote(TPencil Note)
{
    switch (Note) {
    case TPencil::None: return TPencil::Water;
    case TPencil::Water: return TPencil::Ship;
    case TPencil::Ship: break;
    }
    return TPencil::None;
}

const char* const NoNoteHere = WordsNoop("Status", "A pencil note goes on a square without a ship part.");

} // namespace

void TForm1::BoardGridRightClick()
{
    const auto [col, row] = SquareUnderPointer();
    if (!Puzzle().IsSquare(col, row))
        return;
    MoveCursor(col, row);
    if (!Play.Apply(TMove::Pencil(col, row, NextNote(Play.Note(col, row)))))
        emit Status(Tr("Status", NoNoteHere));
}

void TForm1::NoteSquare(int Col, int Row, TPencil Note)
{
    // Noting what the square shows already is no mistake.
    if (!Play.Apply(TMove::Pencil(Col, Row, Note)) && Play.Note(Col, Row) != Note)
        emit Status(Tr("Status", NoNoteHere));
}

} // namespace skerrow
