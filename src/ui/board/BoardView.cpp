#include "ui/board/BoardView.h"

#include <algorithm>

namespace skerrow {

TBoardChanges TBoardView::SetBoard(int Across, int Down)
{
    if (Across == Width && Down == Height)
        return {};
    TBoardChanges changes = GameChanged();
    Width = Across;
    Height = Down;
    changes.Add(CursorSquare.Col, CursorSquare.Row);
    const TBoardChanges moved = MoveCursor(CursorSquare.Col, CursorSquare.Row);
    changes.Cells |= moved.Cells;
    changes.CursorMoved = moved.CursorMoved;
    return changes;
}

TBoardChanges TBoardView::MoveCursor(int Col, int Row)
{
    const TGridCell next{std::clamp(Col, 1, Width), std::clamp(Row, 1, Height)};
    TBoardChanges changes;
    if (next == CursorSquare)
        return changes;
    changes.Add(CursorSquare.Col, CursorSquare.Row);
    CursorSquare = next;
    changes.Add(CursorSquare.Col, CursorSquare.Row);
    changes.CursorMoved = true;
    return changes;
}

TBoardChanges TBoardView::SetFocused(bool Focused)
{
    TBoardChanges changes;
    if (std::exchange(CursorShown, Focused) != Focused)
        changes.Add(CursorSquare.Col, CursorSquare.Row);
    return changes;
}

TBoardChanges TBoardView::SetLineMarks(bool Shown)
{
    TBoardChanges changes;
    if (std::exchange(LineMarksShown, Shown) == Shown)
        return changes;
    for (int c = 1; c <= Width; ++c)
        changes.Add(c, 0);
    for (int r = 1; r <= Height; ++r)
        changes.Add(0, r);
    return changes;
}

TBoardChanges TBoardView::ClearOutlines()
{
    TBoardChanges changes;
    for (const auto& [cell, outline] : Outlines)
        changes.Add(cell.first, cell.second);
    Outlines.clear();
    return changes;
}

TBoardChanges TBoardView::Outline(const std::vector<TOutlinedCell>& Cells, const std::vector<TPlacement>& Told)
{
    TBoardChanges changes = ClearOutlines();
    for (const TOutlinedCell& outlined : Cells) {
        Outlines[{outlined.Cell.Col, outlined.Cell.Row}] = outlined.Outline;
        changes.Add(outlined.Cell.Col, outlined.Cell.Row);
    }
    HintsTold.insert(HintsTold.end(), Told.begin(), Told.end());
    return changes;
}

TBoardChanges TBoardView::GameChanged()
{
    HintsTold.clear();
    return ClearOutlines();
}

TCellExtras TBoardView::ExtrasAt(int Col, int Row, TPencil Note) const
{
    TCellExtras extras;
    if (Col >= 1 && Col <= Width && Row >= 1 && Row <= Height) {
        extras.Note = Note == TPencil::Water ? 'w' : Note == TPencil::Ship ? 's' : 0;
        extras.Cursor = CursorShown && CursorSquare == TGridCell{Col, Row};
    }
    if (const auto found = Outlines.find({Col, Row}); found != Outlines.end())
        extras.Outline = found->second;
    extras.LineMarks = LineMarksShown;
    return extras;
}

} // namespace skerrow
