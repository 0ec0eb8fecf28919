/*
 * Turns hints and checks into the list of outlined cells that TBoardView::Outline takes.
 * TrailMarks lists the marks of earlier conclusions first and the outlines of the shown hint after
 * them. The order matters, because Outline lets a later outline on the same cell replace an
 * earlier one while a mark stays.
 */
#include "ui/board/HintOutlines.h"

namespace skerrow {

namespace {

using TOutline = TCellExtras::TOutline;

void Add(std::vector<TOutlinedCell>& Cells, const std::vector<TPlacement>& Squares, TOutline Outline)
{
    for (const TPlacement& square : Squares)
        Cells.push_back({{square.Col, square.Row}, Outline});
}

// Whether the board or the square's note says what the hint decided there.
bool Said(const TPuzzle& Puzzle, const TPencilNotes& Notes, const TPlacement& Square)
{
    if (BoardShows(Puzzle, Square))
        return true;
    // A note counts only where the board holds no part. With a part there that BoardShows did not
    // accept, the note is taken as None, so the hint's mark stays.
    const TPencil note = IsPart(Puzzle.Cell(Square.Col, Square.Row)) ? TPencil::None : Notes[Square.Col][Square.Row];
    return note == (Square.Kind == pkWater ? TPencil::Water : TPencil::Ship);
}

char TellMark(const TPlacement& Square) { return Square.Kind == pkWater ? 'w' : 's'; }

void AddShown(std::vector<TOutlinedCell>& Cells, const TTrailHint& Hint)
{
    // A hint that is no reasoning step has no rungs to follow: its squares are outlined as
    // mistakes at once.
    if (!Hint.IsStep()) {
        Add(Cells, Hint.Hint.Squares, TOutline::Mistake);
        return;
    }
    const TLogicStep& step = Hint.Hint.Step;
    // At the Place rung the headers below are enough, and the reasons are held back unless the
    // step names no line.
    if (Hint.Reached != THintRung::Place || step.Lines.empty())
        Add(Cells, step.Reasons, TOutline::Reason);
    for (const TBoardLine& line : step.Lines)
        Cells.push_back({HeaderOfLine(line), TOutline::Reason});
    // Added after the reasons, so a square that is both reason and decision gets the decision's
    // frame.
    if (Hint.Concluded())
        for (const TPlacement& square : Hint.Decides())
            Cells.push_back({{square.Col, square.Row},
                             square.Kind == pkWater ? TOutline::DecidedWater : TOutline::DecidedShip});
}

} // namespace

TGridCell HeaderOfLine(const TBoardLine& Line)
{
    return Line.Kind == TBoardLine::TKind::Column ? TGridCell{Line.Index, 0} : TGridCell{0, Line.Index};
}

std::vector<TOutlinedCell> TrailMarks(const THintTrail& Trail, const TTrailHint* Shown, const TPuzzle& Puzzle,
                                      const TPencilNotes& Notes)
{
    std::vector<TOutlinedCell> cells;
    for (const TPlacement& square : Trail.Told())
        if (!Said(Puzzle, Notes, square))
            cells.push_back({{square.Col, square.Row}, TOutline::None, TellMark(square)});
    if (Shown)
        AddShown(cells, *Shown);
    return cells;
}

std::vector<TOutlinedCell> CheckOutlines(const TCheck& Check)
{
    std::vector<TOutlinedCell> cells;
    for (const auto& ship : Check.WrongShips)
        Add(cells, ship, TOutline::Mistake);
    Add(cells, Check.WrongNotes, TOutline::Mistake);
    return cells;
}

} // namespace skerrow
