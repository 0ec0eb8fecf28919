// Play aids on the board: hints and the check with their outlines, pencil notes, keyboard play
// with a cursor square, and the line status marks.
#include "ui/Form1.h"

#include "game/Aids.h"
#include "ui/Application.h"
#include "ui/draw/GridAccessibility.h"

#include <QAction>
#include <QCursor>
#include <QKeyEvent>

namespace skerrow {

namespace {

// The header cell of a line a step names.
TGridCell HeaderOfLine(const TBoardLine& Line)
{
    // A column's head is in row 0 and a row's head in column 0: column 4 gives {4, 0}, row 4 gives
    // {0, 4}.
    return Line.Kind == TBoardLine::TKind::Column ? TGridCell{Line.Index, 0} : TGridCell{0, Line.Index};
}

QString PartWords(const std::string& Code)
{
    // Code must have at least three characters, which IsPart is asked about before the calls here.
    // The second gives the direction and the third the part: "1HF" is a west end and "1VF" a north
    // end. An F with any other direction is just "end", while an L that is not across is taken as
    // a south end.
    const bool across = Code[1] == 'H';
    switch (Code[2]) {
    case 'F': return across ? QStringLiteral("west end") : Code[1] == 'V' ? QStringLiteral("north end") : QStringLiteral("end");
    case 'L': return across ? QStringLiteral("east end") : QStringLiteral("south end");
    case 'S': return QStringLiteral("middle part");
    case 'C': return QStringLiteral("one-square ship");
    default: return QStringLiteral("ship part");
    }
}

TPencil NextNote(TPencil Note)
{
    switch (Note) {
    case TPencil::None: return TPencil::Water;
    case TPencil::Water: return TPencil::Ship;
    case TPencil::Ship: break;
    }
    // Reached from Ship, which closes the round none, water, ship, none.
    return TPencil::None;
}

} // namespace

void TForm1::CreateAidActions()
{
    HintAction = new QAction(QStringLiteral("&Hint"), this);
    HintAction->setShortcut(QKeySequence(Qt::Key_H));
    HintAction->setShortcutContext(Qt::WindowShortcut);
    // Lets H work without a menu that holds the action; Check has no key and needs no such step.
    addAction(HintAction);
    connect(HintAction, &QAction::triggered, this, Guarded([this] { HintClick(); }));
    CheckAction = new QAction(QStringLiteral("&Check"), this);
    connect(CheckAction, &QAction::triggered, this, Guarded([this] { CheckClick(); }));
}

void TForm1::RepaintCell(int ACol, int ARow)
{
    BoardGrid->InvalidateCell(ACol, ARow);
}

void TForm1::ClearOutlines()
{
    for (const auto& [cell, outline] : Outlines)
        RepaintCell(cell.first, cell.second);
    // Emptied after the loop, because the map is also the list of the cells to repaint.
    Outlines.clear();
}

void TForm1::Outline(const std::vector<std::pair<TGridCell, TCellExtras::TOutline>>& Cells)
{
    // The new outlines replace the old ones, so an empty list just clears the board. When a cell
    // is listed twice the later entry wins, which makes the caller's order matter.
    ClearOutlines();
    for (const auto& [cell, outline] : Cells) {
        Outlines[{cell.Col, cell.Row}] = outline;
        RepaintCell(cell.Col, cell.Row);
    }
}

void TForm1::HintClick()
{
    // HintShown holds the squares that earlier hints decided. Passing it along lets the next hint
    // build on them although the board itself has not changed.
    const THint hint = NextHint(Puzzle(), HintShown);
    std::vector<std::pair<TGridCell, TCellExtras::TOutline>> cells;
    switch (hint.Kind) {
    case THint::TKind::WrongShip:
        for (const TPlacement& square : hint.Squares)
            cells.push_back({{square.Col, square.Row}, TCellExtras::TOutline::Mistake});
        break;
    // Listed first on purpose: a square decided earlier that is now a reason appears again below,
    // and Outline keeps the later entry, Reason.
    case THint::TKind::Step:
        // This step may build on what the hints before it decided: that stays in view.
        for (const TPlacement& square : HintShown)
            cells.push_back({{square.Col, square.Row}, TCellExtras::TOutline::Decided});
        for (const TPlacement& square : hint.Step.Reasons)
            cells.push_back({{square.Col, square.Row}, TCellExtras::TOutline::Reason});
        for (const TBoardLine& line : hint.Step.Lines)
            cells.push_back({HeaderOfLine(line), TCellExtras::TOutline::Reason});
        for (const TPlacement& square : Decided(hint.Step)) {
            cells.push_back({{square.Col, square.Row}, TCellExtras::TOutline::Decided});
            // Kept for the next press. If this step decides (3,4), the next step shows (3,4) as
            // decided too, unless it lists that square as a reason.
            HintShown.push_back(square);
        }
        break;
    default:
        break;
    }
    Outline(cells);
    // A press that brings neither a step nor a wrong ship still clears the outlines and shows its
    // text, but is not counted as a hint.
    if (hint.Kind == THint::TKind::Step || hint.Kind == THint::TKind::WrongShip) {
        Play.CountHint();
        if (OnAidsCounted)
            OnAidsCounted();
    }
    Tell(QString::fromStdString(hint.Text));
}

void TForm1::CheckClick()
{
    const TCheck check = CheckPosition(Puzzle(), Play.PencilNotes());
    std::vector<std::pair<TGridCell, TCellExtras::TOutline>> cells;
    for (const auto& ship : check.WrongShips)
        for (const TPlacement& square : ship)
            cells.push_back({{square.Col, square.Row}, TCellExtras::TOutline::Mistake});
    for (const TPlacement& note : check.WrongNotes)
        cells.push_back({{note.Col, note.Row}, TCellExtras::TOutline::Mistake});
    // This takes a hint's outlines off the board but leaves HintShown alone, so the next step
    // still outlines what the earlier ones decided.
    Outline(cells);
    // A check counts even when it finds nothing wrong.
    Play.CountCheck();
    if (OnAidsCounted)
        OnAidsCounted();
    Tell(QString::fromStdString(check.Text));
}

void TForm1::BoardGridRightClick()
{
    const auto [col, row] = SquareUnderPointer();
    if (!IsSquare(col, row))
        return;
    // The cursor follows the mouse, so that keyboard play goes on from the clicked square.
    MoveCursor(col, row);
    if (!Play.Apply(TMove::Pencil(col, row, NextNote(Play.Note(col, row)))))
        Tell(QStringLiteral("A pencil note goes on a square without a ship part."));
}

void TForm1::MoveCursor(int Col, int Row)
{
    // Callers may ask for a square past the edge: Left in column 1 asks for column 0, is held at
    // 1, and the equality test below then returns without repainting.
    const TGridCell next{std::clamp(Col, 1, BoardSize), std::clamp(Row, 1, BoardSize)};
    if (next == CursorSquare)
        return;
    // The cursor is drawn from CursorSquare, so the square it leaves and the one it reaches both
    // need painting.
    RepaintCell(CursorSquare.Col, CursorSquare.Row);
    CursorSquare = next;
    RepaintCell(CursorSquare.Col, CursorSquare.Row);
    TellCellFocused(BoardGrid, CursorSquare.Col, CursorSquare.Row);
}

QString TForm1::DescribeBoardCell(int ACol, int ARow) const
{
    const TPuzzleState& state = Puzzle().State();
    // The corner has to go first, as the test below would take it for the head of column 0.
    if (ACol + ARow == 0)
        return {};
    if (ACol == 0 || ARow == 0) {
        const bool column = ARow == 0;
        const int k = column ? ACol : ARow;
        return QStringLiteral("%1 %2: %3 ship parts, %4 placed")
            .arg(column ? QStringLiteral("column") : QStringLiteral("row"))
            .arg(k)
            .arg(column ? state.ColTotal[k] : state.RowTotal[k])
            .arg(column ? state.ColPlaced[k] : state.RowPlaced[k]);
    }
    const std::string& code = Puzzle().Cell(ACol, ARow);
    // The branches run from special to general. A given part starts with '?', which is no ship
    // number: '?' minus '0' is 15. Any other part's first character is an index into Ships, so
    // "2VL" reads as the name of Ships()[2] followed by "south end".
    QString shows;
    if (code.empty())
        shows = QStringLiteral("open");
    else if (code == Unavailable)
        shows = QStringLiteral("unavailable");
    else if (code == WaterCode)
        shows = QStringLiteral("given water");
    else if (IsPart(code) && code[0] == '?')
        shows = QStringLiteral("given ") + PartWords(code);
    else if (IsPart(code))
        shows = QString::fromStdString(Puzzle().Ships().at(static_cast<std::size_t>(code[0] - '0')).Name) + ", " + PartWords(code);
    if (!IsPart(code) && Play.Note(ACol, ARow) != TPencil::None)
        shows += Play.Note(ACol, ARow) == TPencil::Water ? QStringLiteral(", noted water") : QStringLiteral(", noted ship part");
    return QStringLiteral("column %1, row %2: %3").arg(ACol).arg(ARow).arg(shows);
}

QString TForm1::DescribeFleetCell(int ACol, int ARow) const
{
    // The fleet grid has no head row, so a row number is directly an index into Ships.
    if (ARow < 0 || ARow >= static_cast<int>(Puzzle().Ships().size()))
        return {};
    const TShiprec& ship = Puzzle().Ships()[static_cast<std::size_t>(ARow)];
    switch (ACol) {
    case 0: return QString::fromStdString(ship.Name);
    case 1: return QStringLiteral("%1: %2 in the fleet").arg(QString::fromStdString(ship.Name)).arg(ship.Total);
    case 2: return QStringLiteral("%1: %2 to place").arg(QString::fromStdString(ship.Name)).arg(ship.Available);
    default: return QStringLiteral("%1: %2 squares").arg(QString::fromStdString(ship.Name)).arg(ship.Size);
    }
}

bool TForm1::BoardGridKey(const QKeyEvent& Key)
{
    // Leaves combinations such as Ctrl+Z to the shortcuts. Shift is not in the list, so it does
    // not stop a key from working here.
    if (Key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const int col = CursorSquare.Col, row = CursorSquare.Row;
    auto note = [&](TPencil Note) {
        // A key can ask for the note already there, as W does on a square noted water. If Apply
        // refuses that, the square still shows what was wanted, so there is nothing to tell. The
        // right click needs no such test, since NextNote gives a different note.
        if (!Play.Apply(TMove::Pencil(col, row, Note)) && Play.Note(col, row) != Note)
            Tell(QStringLiteral("A pencil note goes on a square without a ship part."));
    };
    switch (Key.key()) {
    case Qt::Key_Left: MoveCursor(col - 1, row); return true;
    case Qt::Key_Right: MoveCursor(col + 1, row); return true;
    case Qt::Key_Up: MoveCursor(col, row - 1); return true;
    case Qt::Key_Down: MoveCursor(col, row + 1); return true;
    case Qt::Key_Home: MoveCursor(1, row); return true;
    case Qt::Key_End: MoveCursor(BoardSize, row); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        const TRect cell = BoardGrid->CellRect(col, row);
        // The menu opens just below the square's lower left corner, which keeps the square itself
        // in view.
        if (!ShowShipMenu(col, row, BoardGrid->mapToGlobal(QPoint(cell.Left, cell.Bottom + 1)), true))
            Tell(QStringLiteral("No ship can start at %1.").arg(QString::fromStdString(SquareName(col, row))));
        return true;
    }
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        // The result is not looked at: when nothing is removed the player gets no message, and the
        // key still counts as used.
        Play.Apply(TMove::Remove(col, row));
        return true;
    case Qt::Key_W: note(TPencil::Water); return true;
    case Qt::Key_S: note(TPencil::Ship); return true;
    case Qt::Key_0: note(TPencil::None); return true;
    default: return false;
    }
}

void TForm1::SetLineMarks(bool Shown)
{
    if (LineMarksShown == Shown)
        return;
    LineMarksShown = Shown;
    for (int k = 1; k <= BoardSize; ++k) {
        RepaintCell(k, 0);
        RepaintCell(0, k);
    }
}

TCellExtras TForm1::ExtrasAt(int Col, int Row) const
{
    TCellExtras extras;
    if (IsSquare(Col, Row)) {
        const TPencil note = Play.Note(Col, Row);
        extras.Note = note == TPencil::Water ? 'w' : note == TPencil::Ship ? 's' : 0;
        // Without the focus the board shows no cursor, though CursorSquare keeps its place for
        // when the focus returns.
        extras.Cursor = BoardGrid->hasFocus() && CursorSquare == TGridCell{Col, Row};
    }
    // Looked up for heads as well as squares, because a hint can outline the head of a line as a
    // reason.
    if (const auto found = Outlines.find({Col, Row}); found != Outlines.end())
        extras.Outline = found->second;
    extras.LineMarks = LineMarksShown;
    return extras;
}

} // namespace skerrow
