// Unavailable-square marking.
//
// Design note. A square is marked "X" when its column or row already holds its total, or when a
// neighbouring part forbids it. A diagonal part always forbids it. A part beside, above or below
// forbids it unless that part's ship can still run on into the square: so a part lying across the
// direction blocks, an end facing the square blocks, a one-square ship blocks on every side, and a
// given "??S" of open orientation blocks none of its four sides. That is why a given end part leaves
// exactly one neighbour open, the square into which its ship must run, and why a placed ship is
// ringed by "X" on every square that is not its own. A given part of unknown kind ("??P") may be
// a one-square ship or any part of a longer one, so like "??S" it blocks only its diagonals.
//
// A given water square ("~") is neither a part nor a mark: it blocks nothing, and the recompute
// leaves it as it is, like a part.
//
// The marks are derived data and are rebuilt whole after every change, never patched: they are a
// function of the parts and the counters alone, so no stale mark can survive and the result does
// not depend on the order of the visits (only squares without a part are written, and the
// neighbour test reads only parts). Each square's final mark is computed first and written once,
// so a square whose mark does not change is not reported to the listener.
#include "model/Puzzle.h"

namespace skerrow {

namespace {

// The part beside, above or below a square blocks it unless its ship can run on into the square.
// Across is the direction that lies across the one from the part to the square; the facing end
// (FacingDir, FacingPart: last or front, across or down) is the part's end that looks at the
// square.
bool BlocksInLine(const std::string& Text, TDirection Across, TDirection FacingDir, TPart FacingPart)
{
    const TCellCode Code = TCellCode::Read(Text);
    return Code.IsPart() && (Code.Dir == Across || (Code.Dir == FacingDir && Code.Part == FacingPart) ||
                             Code.Part == TPart::Single);
}

} // namespace

bool TPuzzle::HasBlockingNeighbor(int ACol, int ARow) const
{
    CheckIndex(ACol, 1, BoardSize, "neighbour test column");
    CheckIndex(ARow, 1, BoardSize, "neighbour test row");
    const bool HasAbove = ARow > 1;
    const bool HasBelow = ARow < BoardSize;

    if (ACol > 1) {
        if (BlocksInLine(Cell(ACol - 1, ARow), TDirection::Down, TDirection::Across, TPart::Last) ||
            (HasAbove && IsPart(Cell(ACol - 1, ARow - 1))) ||
            (HasBelow && IsPart(Cell(ACol - 1, ARow + 1))))
            return true;
    }
    if (ACol < BoardSize) {
        if (BlocksInLine(Cell(ACol + 1, ARow), TDirection::Down, TDirection::Across, TPart::Front) ||
            (HasAbove && IsPart(Cell(ACol + 1, ARow - 1))) ||
            (HasBelow && IsPart(Cell(ACol + 1, ARow + 1))))
            return true;
    }
    if (HasAbove && BlocksInLine(Cell(ACol, ARow - 1), TDirection::Across, TDirection::Down, TPart::Last))
        return true;
    return HasBelow && BlocksInLine(Cell(ACol, ARow + 1), TDirection::Across, TDirection::Down, TPart::Front);
}

void TPuzzle::MarkUnavailable()
{
    // A line is full when its placed count has reached its total (Total - Placed <= 0, compared
    // without the subtraction so that no counter value can overflow here).
    bool ColFull[GridSize] = {};
    bool RowFull[GridSize] = {};
    for (int k = 1; k <= BoardSize; ++k) {
        ColFull[k] = S.ColPlaced[k] >= S.ColTotal[k];
        RowFull[k] = S.RowPlaced[k] >= S.RowTotal[k];
    }
    for (int c = 1; c <= BoardSize; ++c) {
        for (int r = 1; r <= BoardSize; ++r) {
            const std::string& Text = Cell(c, r);
            if (IsPart(Text) || Text == WaterCode)
                continue;
            const bool Marked = ColFull[c] || RowFull[r] || HasBlockingNeighbor(c, r);
            SetCell(c, r, Marked ? Unavailable : "");
        }
    }
}

} // namespace skerrow
