/*
 * Holds what the board shows besides the game and turns a change of it into the set of cells to
 * paint again. A call that sets what already holds returns an empty change. ExtrasAt then puts the
 * state together for one cell when it is painted. Squares count from 1; column 0 and row 0 are the
 * headers, which can carry outlines but neither cursor nor note.
 */
#include "ui/board/BoardView.h"

#include <algorithm>

namespace skerrow {

TBoardChanges TBoardView::SetBoard(int Across, int Down)
{
    if (Across == Width && Down == Height)
        return {};
    // Clearing the outlines reports the cells that had one, so their old frames are painted over.
    TBoardChanges changes = Outline({});
    Width = Across;
    Height = Down;
    // MoveCursor reports nothing when the cursor can stay, so its square is added here in any
    // case. From 10 x 10 to 8 x 8 a cursor at (9,3) moves to (8,3), and both squares are reported.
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

TBoardChanges TBoardView::SetFocused(bool Focus)
{
    TBoardChanges changes;
    const bool shown = CursorShown();
    Focused = Focus;
    // Focus alone need not show the cursor: while CursorWanted is false nothing changes on the
    // board, and no cell is reported.
    if (CursorShown() != shown)
        changes.Add(CursorSquare.Col, CursorSquare.Row);
    return changes;
}

TBoardChanges TBoardView::CursorUsed()
{
    TBoardChanges changes;
    const bool shown = CursorShown();
    CursorWanted = true;
    if (CursorShown() != shown)
        changes.Add(CursorSquare.Col, CursorSquare.Row);
    return changes;
}

TBoardChanges TBoardView::SetGivenMarks(bool Shown)
{
    TBoardChanges changes;
    if (std::exchange(GivenMarksShown, Shown) == Shown)
        return changes;
    // Runs over the squares of the largest grid, not just Width by Height; the headers at index 0
    // are left out.
    for (int c = 1; c < MaxGridSize; ++c)
        for (int r = 1; r < MaxGridSize; ++r)
            changes.Add(c, r);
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

TBoardChanges TBoardView::Outline(const std::vector<TOutlinedCell>& Cells)
{
    std::map<std::pair<int, int>, TOutlinedCell> next;
    for (const TOutlinedCell& outlined : Cells) {
        // A cell named twice shares one entry: a mark without an outline, then an outline without
        // a mark, leave both. Of two outlines the later wins.
        TOutlinedCell& here = next[{outlined.Cell.Col, outlined.Cell.Row}];
        here.Cell = outlined.Cell;
        if (outlined.Outline != TCellExtras::TOutline::None)
            here.Outline = outlined.Outline;
        if (outlined.Told)
            here.Told = outlined.Told;
    }
    // Only the cells whose outline or mark differs are painted again.
    TBoardChanges changes;
    // The first pass finds cells that lose or change their outline, the second those that gain or
    // change one; a cell found by both is simply set twice.
    for (const auto& [cell, outlined] : Outlines)
        if (const auto found = next.find(cell); found == next.end() || !(found->second == outlined))
            changes.Add(cell.first, cell.second);
    for (const auto& [cell, outlined] : next)
        if (const auto found = Outlines.find(cell); found == Outlines.end() || !(found->second == outlined))
            changes.Add(cell.first, cell.second);
    Outlines = std::move(next);
    return changes;
}

TCellExtras TBoardView::ExtrasAt(int Col, int Row, TPencil Note) const
{
    TCellExtras extras;
    if (Col >= 1 && Col <= Width && Row >= 1 && Row <= Height) {
        extras.Note = Note == TPencil::Water ? 'w' : Note == TPencil::Ship ? 's' : 0;
        extras.Cursor = CursorShown() && CursorSquare == TGridCell{Col, Row};
        extras.GivenMarks = GivenMarksShown;
    }
    if (const auto found = Outlines.find({Col, Row}); found != Outlines.end()) {
        extras.Outline = found->second.Outline;
        extras.Told = found->second.Told;
    }
    extras.LineMarks = LineMarksShown;
    return extras;
}

} // namespace skerrow
