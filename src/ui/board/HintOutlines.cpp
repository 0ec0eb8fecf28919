#include "ui/board/HintOutlines.h"

#include <cstdlib>

namespace skerrow {

namespace {

using TOutline = TCellExtras::TOutline;

void Add(std::vector<TOutlinedCell>& Cells, const std::vector<TPlacement>& Squares, TOutline Outline)
{
    for (const TPlacement& square : Squares)
        Cells.push_back({{square.Col, square.Row}, Outline});
}

} // namespace

std::optional<TGridCell> HeaderOfLine(const std::string& Line)
{
    const auto space = Line.find(' ');
    if (space == std::string::npos)
        return std::nullopt;
    const int k = std::atoi(Line.c_str() + space + 1);
    if (k < 1 || k > MaxBoardSize)
        return std::nullopt;
    if (Line.compare(0, space, "column") == 0)
        return TGridCell{k, 0};
    if (Line.compare(0, space, "row") == 0)
        return TGridCell{0, k};
    return std::nullopt;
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
        for (const std::string& line : Hint.Step.Lines)
            if (const auto header = HeaderOfLine(line))
                cells.push_back({*header, TOutline::Reason});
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
