// Keyboard play on the board: the cursor square and the keys that act on it.
#include "ui/Form1.h"

#include "ui/Language.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace skerrow {

namespace {

// The board reached with Tab or a click shows its cursor at once.
class TCursorOnPurpose : public QObject {
public:
    // The board is also the QObject parent, so the filter is deleted along with it.
    TCursorOnPurpose(QObject* Board, std::function<void()> Wake) : QObject(Board), Woken(std::move(Wake)) {}

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::FocusIn) {
            // Focus given by code carries another reason, such as the OtherFocusReason in
            // FocusBoard, and leaves a hidden cursor hidden.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(Event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason)
                Woken();
        }
        // The event is only observed: the board still gets its own focus handling.
        return QObject::eventFilter(Watched, Event);
    }

private:
    std::function<void()> Woken;
};

} // namespace

// Col and Row go to View as they come: Left on column 1 passes 0.
void TForm1::MoveCursor(int Col, int Row)
{
    ShowView(View.CursorUsed());
    ShowView(View.MoveCursor(Col, Row));
}

void TForm1::FocusBoard()
{
    // The filter is looked up by name among the board's direct children, so repeated calls install
    // just one.
    const QString filter = QStringLiteral("CursorOnPurpose");
    if (!BoardGrid->findChild<QObject*>(filter, Qt::FindDirectChildrenOnly)) {
        auto* wake = new TCursorOnPurpose(BoardGrid, [this] { ShowView(View.CursorUsed()); });
        wake->setObjectName(filter);
        BoardGrid->installEventFilter(wake);
    }
    View.HideCursorUntilUsed();
    BoardGrid->setFocus(Qt::OtherFocusReason);
}

void TForm1::SetGivenMarks(bool Shown)
{
    ShowView(View.SetGivenMarks(Shown));
}

// True means the key was used here, even when it changed nothing.
bool TForm1::BoardGridKey(const QKeyEvent& Key)
{
    // Shift is not in this mask, so Shift with an arrow still moves the cursor.
    if (Key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // This comes before the switch, so a key without a meaning here also wakes the cursor.
    ShowView(View.CursorUsed());
    const int col = View.Cursor().Col, row = View.Cursor().Row;
    switch (Key.key()) {
    case Qt::Key_Left: MoveCursor(col - 1, row); return true;
    case Qt::Key_Right: MoveCursor(col + 1, row); return true;
    case Qt::Key_Up: MoveCursor(col, row - 1); return true;
    case Qt::Key_Down: MoveCursor(col, row + 1); return true;
    // Playing squares count from 1, as column 0 holds the row headers.
    case Qt::Key_Home: MoveCursor(1, row); return true;
    case Qt::Key_End: MoveCursor(Puzzle().Width(), row); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        // The menu opens one pixel below the square, in screen coordinates, with its first offered
        // ship active.
        const TRect cell = BoardGrid->CellRect(col, row);
        if (!ShowShipMenu(col, row, BoardGrid->mapToGlobal(QPoint(cell.Left, cell.Bottom + 1)), true))
            emit Status(Tr("Status", "No ship can start at %1.").arg(QString::fromStdString(SquareName(col, row))));
        return true;
    }
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        // With nothing to remove, the key passes without a message.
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
