// The board's own state, beside the game: the keyboard's cursor square, the outlines of a hint or
// a check, the squares the hints told since the player last moved, and whether the line status
// marks are shown. No Qt. Like the game, every change reports the cells it touched, and the
// window repaints exactly those.
#pragma once

#include "game/Game.h"
#include "ui/draw/CellExtras.h"
#include "ui/draw/GridCell.h"

#include <bitset>
#include <map>
#include <utility>
#include <vector>

namespace skerrow {

// What a change of the board's own state touched.
struct TBoardChanges {
    std::bitset<MaxGridSize * MaxGridSize> Cells;  // the cells to paint again, by TChanges::Index
    bool CursorMoved = false;                // the cursor is on another square

    void Add(int Col, int Row) { Cells.set(TChanges::Index(Col, Row)); }
    bool Cell(int Col, int Row) const { return Cells.test(TChanges::Index(Col, Row)); }
    bool Any() const { return Cells.any() || CursorMoved; }
};

struct TOutlinedCell {
    TGridCell Cell;
    TCellExtras::TOutline Outline = TCellExtras::TOutline::None;
};

class TBoardView {
public:
    // The board's squares across and down, 10 x 10 to start with. Another size keeps the cursor
    // on the board; the outlines and what the hints told go.
    TBoardChanges SetBoard(int Width, int Height);

    // The cursor square, (1,1) to start with; shown while the board has the keyboard's focus.
    TGridCell Cursor() const { return CursorSquare; }
    // Moves the cursor, kept on the squares.
    TBoardChanges MoveCursor(int Col, int Row);
    TBoardChanges SetFocused(bool Focused);

    // The headers' tick (complete) and bar (too many), beside the colours.
    bool LineMarks() const { return LineMarksShown; }
    TBoardChanges SetLineMarks(bool Shown);

    // Outlines in place of the last ones; Told joins the squares the hints told (a check tells
    // none).
    TBoardChanges Outline(const std::vector<TOutlinedCell>& Cells, const std::vector<TPlacement>& Told = {});
    // The squares told by the hints since the player last moved.
    const std::vector<TPlacement>& Told() const { return HintsTold; }
    // The player moved (or the game changed otherwise): the outlines go, and the hints start afresh.
    TBoardChanges GameChanged();

    // What a board cell shows besides the puzzle, with the square's pencil note.
    TCellExtras ExtrasAt(int Col, int Row, TPencil Note) const;

private:
    TBoardChanges ClearOutlines();

    int Width = BoardSize;
    int Height = BoardSize;
    TGridCell CursorSquare{1, 1};
    bool CursorShown = false;
    bool LineMarksShown = false;
    std::map<std::pair<int, int>, TCellExtras::TOutline> Outlines;
    std::vector<TPlacement> HintsTold;
};

} // namespace skerrow
