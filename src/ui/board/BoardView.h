// The board's own state, beside the game: the keyboard's cursor square, the outlines of a hint or
// a check with the marks of what the hints decided, and whether the line status marks and the
// marks of given parts are shown. No Qt. Like the game, every change reports the cells it touched, and the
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
    char Told = 0;  // what a hint decided there, as TCellExtras::Told

    bool operator==(const TOutlinedCell&) const = default;
};

class TBoardView {
public:
    // The board's squares across and down, 10 x 10 to start with. Another size keeps the cursor
    // on the board; the outlines and the hints' marks go.
    TBoardChanges SetBoard(int Width, int Height);

    // The cursor square, (1,1) to start with; shown while the board has the keyboard's focus,
    // unless the focus came without the player (at start-up): then from the first key or click
    // on the board, or the Tab key that reaches it.
    TGridCell Cursor() const { return CursorSquare; }
    // Moves the cursor, kept on the squares.
    TBoardChanges MoveCursor(int Col, int Row);
    TBoardChanges SetFocused(bool Focused);
    void HideCursorUntilUsed() { CursorWanted = false; }
    TBoardChanges CursorUsed();

    // The headers' tick (complete) and bar (too many), beside the colours.
    bool LineMarks() const { return LineMarksShown; }
    TBoardChanges SetLineMarks(bool Shown);

    // A given part's pin (View ▸ Mark given parts).
    bool GivenMarks() const { return GivenMarksShown; }
    TBoardChanges SetGivenMarks(bool Shown);

    // Outlines and marks in place of the last ones; a cell named twice takes both. The changes
    // are the cells that look different.
    TBoardChanges Outline(const std::vector<TOutlinedCell>& Cells);

    // What a board cell shows besides the puzzle, with the square's pencil note.
    TCellExtras ExtrasAt(int Col, int Row, TPencil Note) const;

private:
    bool CursorShown() const { return Focused && CursorWanted; }

    int Width = BoardSize;
    int Height = BoardSize;
    TGridCell CursorSquare{1, 1};
    bool Focused = false;
    bool CursorWanted = true;
    bool LineMarksShown = false;
    bool GivenMarksShown = false;
    std::map<std::pair<int, int>, TOutlinedCell> Outlines;
};

} // namespace skerrow
