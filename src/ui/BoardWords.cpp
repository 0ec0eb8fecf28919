/*
 * Puts one cell of the board or of the fleet table into a translated phrase, reading the game or
 * the ship list and changing neither. Index 0 of a board column or row stands for the totals at
 * the edge, so squares count from 1. The board's corner and a fleet row outside the list give an
 * empty string.
 */
#include "ui/BoardWords.h"

#include "model/ShipParts.h"
#include "ui/Language.h"

namespace skerrow {

namespace {

QString PartWords(TCellCode Code)
{
    const bool across = Code.Dir == TDirection::Across;
    switch (Code.Part) {
    // A front end is west or north by the ship's direction; when the code tells neither, it is
    // just an "end".
    case TPart::Front: return across ? Tr("Screen reader", "west end") : Code.Dir == TDirection::Down ? Tr("Screen reader", "north end") : Tr("Screen reader", "end");
    case TPart::Last: return across ? Tr("Screen reader", "east end") : Tr("Screen reader", "south end");
    case TPart::Middle: return Tr("Screen reader", "middle part");
    case TPart::Single: return Tr("Screen reader", "one-square ship");
    default: return Tr("Screen reader", "ship part");
    }
}

} // namespace

QString DescribeBoardCell(const TGame& Game, int ACol, int ARow)
{
    const TPuzzleState& state = Game.Puzzle().State();
    if (ACol + ARow == 0)
        return {};
    // Row 0 holds the column totals and column 0 the row totals: cell (3,0) with total 4 and one
    // part placed gives "column 3: 4 ship parts, 1 placed".
    if (ACol == 0 || ARow == 0) {
        const bool column = ARow == 0;
        const int k = column ? ACol : ARow;
        const std::int32_t total = column ? state.ColTotal[k] : state.RowTotal[k];
        return (column ? Tr("Screen reader", "column %1: %2, %3 placed") : Tr("Screen reader", "row %1: %2, %3 placed"))
            .arg(k)
            .arg(total == UnknownTotal ? Tr("Screen reader", "ship parts not told")
                                       : Tr("Screen reader", "%1 ship parts").arg(total))
            .arg(column ? state.ColPlaced[k] : state.RowPlaced[k]);
    }
    // The codes for open, unavailable and water are ruled out first, so only what remains is read
    // as a ship part.
    const std::string& code = Game.Puzzle().Cell(ACol, ARow);
    QString shows;
    if (code.empty())
        shows = Tr("Screen reader", "open");
    else if (code == Unavailable)
        shows = Tr("Screen reader", "unavailable");
    else if (code == WaterCode)
        shows = Tr("Screen reader", "given water");
    else if (const TCellCode part = TCellCode::Read(code); part.IsGiven())
        shows = Tr("Screen reader", "given %1").arg(PartWords(part));
    else if (part.IsPlaced())
        shows = Tr("Screen reader", "%1, %2")
                    .arg(ShipName(Game.Puzzle().Ships().at(static_cast<std::size_t>(part.ClassIndex())).Name), PartWords(part));
    // A pencil note is added only where no part stands, as in "column 3, row 7: open, noted
    // water".
    if (!IsPart(code) && Game.Note(ACol, ARow) != TPencil::None)
        shows += Game.Note(ACol, ARow) == TPencil::Water ? Tr("Screen reader", ", noted water") : Tr("Screen reader", ", noted ship part");
    return Tr("Screen reader", "column %1, row %2: %3").arg(ACol).arg(ARow).arg(shows);
}

QString DescribeFleetCell(const std::vector<TShiprec>& Ships, int ACol, int ARow)
{
    // The sign is tested before the cast below, which would turn a negative row into a huge index.
    if (ARow < 0 || ARow >= static_cast<int>(Ships.size()))
        return {};
    const TShiprec& ship = Ships[static_cast<std::size_t>(ARow)];
    // Any column other than 0, 1 and 2 gives the length.
    switch (ACol) {
    case 0: return ShipName(ship.Name);
    case 1: return Tr("Screen reader", "%1: %2 in the fleet").arg(ShipName(ship.Name)).arg(ship.Total);
    case 2: return Tr("Screen reader", "%1: %2 to place").arg(ShipName(ship.Name)).arg(ship.Available);
    default: return Tr("Screen reader", "%1: %2 squares").arg(ShipName(ship.Name)).arg(ship.Size);
    }
}

} // namespace skerrow
