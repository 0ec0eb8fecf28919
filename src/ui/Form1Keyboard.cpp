// Keyboard play on the board: the cursor square and the keys that act on it.
#include "ui/Form1.h"

#include <QKeyEvent>

namespace skerrow {

void TForm1::MoveCursor(int Col, int Row)
{
    ShowView(View.MoveCursor(Col, Row));
}

bool TForm1::BoardGridKey(const QKeyEvent& Key)
{
    if (Key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int col = View.Cursor().Col, row = View.Cursor().Row;
    switch (Key.key()) {
    case Qt::Key_Left: MoveCursor(col - 1, row); return true;
    case Qt::Key_Right: MoveCursor(col + 1, row); return true;
    case Qt::Key_Up: MoveCursor(col, row - 1); return true;
    case Qt::Key_Down: MoveCursor(col, row + 1); return true;
    case Qt::Key_Home: MoveCursor(1, row); return true;
    case Qt::Key_End: MoveCursor(Puzzle().Width(), row); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        const TRect cell = BoardGrid->CellRect(col, row);
        if (!ShowShipMenu(col, row, BoardGrid->mapToGlobal(QPoint(cell.Left, cell.Bottom + 1)), true))
            emit Status(QStringLiteral("No ship can start at %1.").arg(QString::fromStdString(SquareName(col, row))));
        return true;
    }
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        Play.Apply(TMove::Remove(col, row));
        return true;
    case Qt::Key_W: NoteSquare(col, row, TPencil::Water); return true;
    case Qt::Key_S: NoteSquare(col, row, TPencil::Ship); return true;
    case Qt::Key_0: NoteSquare(col, row, TPencil::None); return true;
    default: return false;
    }
}

void TForm1::SetLineMarks(bool Shown)
{
    ShowView(View.SetLineMarks(Shown));
}

} // namespace skerrow
