// Unavailable-square marking.
//
// Design note. A square is marked "X" when its column or row already holds its total (a line whose
// total is not told never does), or when a neighbouring part forbids it. A diagonal part always
// forbids it. A part beside, above or below forbids it unless that part's ship can still run on
// into the square: so a part lying across the direction blocks, an end facing the square blocks, a
// one-square ship blocks on every side, and a given "??S" of open orientation blocks none of its
// four sides. That is why a given end part leaves exactly one neighbour open, the square into
// which its ship must run, and why a placed ship is ringed by "X" on every square that is not its
// own. A given part of unknown kind ("??P") may be a one-square ship or any part of a longer one,
// so like "??S" it blocks only its diagonals.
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
constexpr bool BlocksInLine(TCellCode Code, TDirection Across, TDirection FacingDir, TPart FacingPart)
{
    return Code.IsPart() && (Code.Dir == Across || (Code.Dir == FacingDir && Code.Part == FacingPart) ||
                             Code.Part == TPart::Single);
}

// Does a part around a square forbid a part on it? At(dc, dr) is the code of the square dc columns
// and dr rows away (-1 to 1 each); a position off the board holds no part.
template <typename TAt>
bool Blocked(const TAt& At)
{
    return BlocksInLine(At(-1, 0), TDirection::Down, TDirection::Across, TPart::Last) ||
           BlocksInLine(At(1, 0), TDirection::Down, TDirection::Across, TPart::Front) ||
           BlocksInLine(At(0, -1), TDirection::Across, TDirection::Down, TPart::Last) ||
           BlocksInLine(At(0, 1), TDirection::Across, TDirection::Down, TPart::Front) ||
           At(-1, -1).IsPart() || At(1, -1).IsPart() || At(-1, 1).IsPart() || At(1, 1).IsPart();
}

} // namespace

bool TPuzzle::HasBlockingNeighbor(int ACol, int ARow) const
{
    CheckIndex(ACol, 1, Width(), "neighbour test column");
    CheckIndex(ARow, 1, Height(), "neighbour test row");
    return Blocked([&](int dc, int dr) {
        const int c = ACol + dc, r = ARow + dr;
        return IsSquare(c, r) ? TCellCode::Read(Cell(c, r)) : TCellCode{};
    });
}

void TPuzzle::MarkUnavailable()
{
    // A line is full when its placed count has reached its total (compared without a subtraction,
    // so that no counter value can overflow here); a line whose total is not told never is.
    bool ColFull[MaxGridSize] = {};
    bool RowFull[MaxGridSize] = {};
    for (int c = 1; c <= Width(); ++c)
        ColFull[c] = LineState(S.ColTotal[c], S.ColPlaced[c]) != TLineState::Open;
    for (int r = 1; r <= Height(); ++r)
        RowFull[r] = LineState(S.RowTotal[r], S.RowPlaced[r]) != TLineState::Open;
    // Every square's code read once, with a margin of positions without a part all round, so that
    // the neighbour test reads no text and needs no bounds.
    TCellCode Codes[MaxBoardSize + 2][MaxBoardSize + 2] = {};
    for (int c = 1; c <= Width(); ++c) {
        const TGridColumn& Column = S.Cells[c];
        for (int r = 1; r <= Height(); ++r)
            Codes[c][r] = TCellCode::Read(Column[r]);
    }
    for (int c = 1; c <= Width(); ++c) {
        for (int r = 1; r <= Height(); ++r) {
            const std::string& Text = S.Cells[c][r];
            if (Codes[c][r].IsPart() || SameText(Text, WaterCode[0]))
                continue;
            const bool Marked = ColFull[c] || RowFull[r] ||
                                Blocked([&](int dc, int dr) { return Codes[c + dc][r + dr]; });
            if (Marked ? !SameText(Text, Unavailable[0]) : !Text.empty())
                SetCell(c, r, Marked ? Unavailable : "");
        }
    }
}

} // namespace skerrow
