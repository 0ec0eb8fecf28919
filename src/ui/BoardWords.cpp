#include "ui/BoardWords.h"

#include "model/ShipParts.h"

namespace skerrow {

namespace {

QString PartWords(TCellCode Code)
{
    const bool across = Code.Dir == TDirection::Across;
    switch (Code.Part) {
    case TPart::Front: return across ? QStringLiteral("west end") : Code.Dir == TDirection::Down ? QStringLiteral("north end") : QStringLiteral("end");
    case TPart::Last: return across ? QStringLiteral("east end") : QStringLiteral("south end");
    case TPart::Middle: return QStringLiteral("middle part");
    case TPart::Single: return QStringLiteral("one-square ship");
    default: return QStringLiteral("ship part");
    }
}

} // namespace

QString DescribeBoardCell(const TGame& Game, int ACol, int ARow)
{
    const TPuzzleState& state = Game.Puzzle().State();
    if (ACol + ARow == 0)
        return {};
    if (ACol == 0 || ARow == 0) {
        const bool column = ARow == 0;
        const int k = column ? ACol : ARow;
        const std::int32_t total = column ? state.ColTotal[k] : state.RowTotal[k];
        return QStringLiteral("%1 %2: %3, %4 placed")
            .arg(column ? QStringLiteral("column") : QStringLiteral("row"))
            .arg(k)
            .arg(total == UnknownTotal ? QStringLiteral("ship parts not told") : QStringLiteral("%1 ship parts").arg(total))
            .arg(column ? state.ColPlaced[k] : state.RowPlaced[k]);
    }
    const std::string& code = Game.Puzzle().Cell(ACol, ARow);
    QString shows;
    if (code.empty())
        shows = QStringLiteral("open");
    else if (code == Unavailable)
        shows = QStringLiteral("unavailable");
    else if (code == WaterCode)
        shows = QStringLiteral("given water");
    else if (const TCellCode part = TCellCode::Read(code); part.IsGiven())
        shows = QStringLiteral("given ") + PartWords(part);
    else if (part.IsPlaced())
        shows = QString::fromStdString(Game.Puzzle().Ships().at(static_cast<std::size_t>(part.ClassIndex())).Name) + ", " + PartWords(part);
    if (!IsPart(code) && Game.Note(ACol, ARow) != TPencil::None)
        shows += Game.Note(ACol, ARow) == TPencil::Water ? QStringLiteral(", noted water") : QStringLiteral(", noted ship part");
    return QStringLiteral("column %1, row %2: %3").arg(ACol).arg(ARow).arg(shows);
}

QString DescribeFleetCell(const std::vector<TShiprec>& Ships, int ACol, int ARow)
{
    if (ARow < 0 || ARow >= static_cast<int>(Ships.size()))
        return {};
    const TShiprec& ship = Ships[static_cast<std::size_t>(ARow)];
    switch (ACol) {
    case 0: return QString::fromStdString(ship.Name);
    case 1: return QStringLiteral("%1: %2 in the fleet").arg(QString::fromStdString(ship.Name)).arg(ship.Total);
    case 2: return QStringLiteral("%1: %2 to place").arg(QString::fromStdString(ship.Name)).arg(ship.Available);
    default: return QStringLiteral("%1: %2 squares").arg(QString::fromStdString(ship.Name)).arg(ship.Size);
    }
}

} // namespace skerrow
