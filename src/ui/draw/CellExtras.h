// What the window draws over a board cell besides the puzzle itself. No Qt: the board's own state
// (ui/board) builds it, the cell painting draws it.
#pragma once

namespace skerrow {

// The player's pencil note, what the hints decided, the keyboard cursor, outlines for a hint or a
// check, the line status marks of a header and the mark of a given part. Each is drawn only when
// it is there, so a board without them looks exactly as without this.
struct TCellExtras {
    // A hint's reason, what it decided (water, a ship part), a mistake.
    enum class TOutline { None, Reason, DecidedWater, DecidedShip, Mistake };

    char Note = 0;            // 'w' water, 's' ship part, 0 none (not drawn on a part)
    char Told = 0;            // what a hint decided, where nothing else shows it: 'w' water, 's' ship part
    bool Cursor = false;
    TOutline Outline = TOutline::None;
    bool LineMarks = false;   // headers: a tick when the line is complete, a bar when it holds too many
    bool GivenMarks = false;  // a given part carries a pin, so it is not taken for a placed ship

    bool operator==(const TCellExtras&) const = default;
};

} // namespace skerrow
