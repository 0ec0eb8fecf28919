// What the window draws over a board cell besides the puzzle itself. No Qt: the board's own state
// (ui/board) builds it, the cell painting draws it.
#pragma once

namespace skerrow {

// The player's pencil note, the keyboard cursor, outlines for a hint or a check, and the line
// status marks of a header. Each is drawn only when it is there, so a board without them looks
// exactly as without this.
struct TCellExtras {
    enum class TOutline { None, Reason, Decided, Mistake };

    char Note = 0;            // 'w' water, 's' ship part, 0 none (not drawn on a part)
    bool Cursor = false;
    TOutline Outline = TOutline::None;
    bool LineMarks = false;   // headers: a tick when the line is complete, a bar when it holds too many

    bool operator==(const TCellExtras&) const = default;
};

} // namespace skerrow
