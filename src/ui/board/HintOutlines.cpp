#include "ui/board/HintOutlines.h"

namespace skerrow {

namespace {

using TOutline = TCellExtras::TOutline;

void Add(std::vector<TOutlinedCell>& Cells, const std::vector<TPlacement>& Squares, TOutline Outline)
{
    for (const TPlacement& square : Squares)
        Cells.push_back({{square.Col, square.Row}, Outline});
}

} // namespace

TGridCell HeaderOfLine(const TBoardLine& Line)
{
    return Line.Kind == TBoardLine::TKind::Column ? TGridCell{Line.Index, 0} : TGridCell{0, Line.Index};
}

std::vector<TOutlinedCell> HintOutlines(const THint& Hint, const std::vector<TPlacement>& Told)
{
    std::vector<TOutlinedCell> cells;
    switch (Hint.Kind) {
    case THint::TKind::WrongShip:
        Add(cells, Hint.Squares, TOutline::Mistake);
        break;
    case THint::TKind::Step:
        // This step may build on what the hints before it decided: that stays in view.
        Add(cells, Told, TOutline::Decided);
        Add(cells, Hint.Step.Reasons, TOutline::Reason);
        for (const TBoardLine& line : Hint.Step.Lines)
            cells.push_back({HeaderOfLine(line), TOutline::Reason});
        Add(cells, Decided(Hint.Step), TOutline::Decided);
        break;
    default:
        break;
    }
    return cells;
}

std::vector<TPlacement> HintTells(const THint& Hint)
{
    return Hint.Kind == THint::TKind::Step ? Decided(Hint.Step) : std::vector<TPlacement>{};
}

bool HintCounts(const THint& Hint)
{
    return Hint.Kind == THint::TKind::Step || Hint.Kind == THint::TKind::WrongShip;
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
