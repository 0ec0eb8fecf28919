// The puzzle state, its small operations and case loading.
//
// Every operation that can fail (a checked index, a checked 32-bit addition) does all its checks
// and arithmetic before its first write, so a throw leaves the position exactly as it was.
#include "model/Puzzle.h"

#include <string>
#include <utility>

namespace skerrow {

const char* GivenCode(TPartKind Kind)
{
    switch (Kind) {
    case pkHFront: return "?HF";
    case pkHLast: return "?HL";
    case pkVFront: return "?VF";
    case pkVLast: return "?VL";
    case pkMiddle: return "??S";
    case pkSingle: return "??C";
    case pkNone:
    case pkWater:
    case pkShipPart: break;
    }
    return "";
}

std::string HeaderText(std::int32_t Total, std::int32_t Placed)
{
    return std::to_string(Total) + '/' + std::to_string(Placed);
}

TPuzzle::TPuzzle(const TCaseTables& Cases) : CaseTables(Cases) {}

void TPuzzle::SetListener(TPuzzleListener NewListener) { Listener = std::move(NewListener); }

void TPuzzle::SetCell(int ACol, int ARow, std::string Text)
{
    std::string& Cell = S.Cells[ACol][ARow];
    if (Cell == Text)
        return;
    Cell = std::move(Text);
    if (Listener.CellWritten)
        Listener.CellWritten(ACol, ARow);
}

void TPuzzle::NotifyFleet() const
{
    if (Listener.FleetChanged)
        Listener.FleetChanged();
}

// --- Counters and questions -----------------------------------------------------------------

void TPuzzle::AdjustCounts(int ACol, int ARow, std::int32_t Delta)
{
    const std::int32_t NewColPlaced = CheckedAdd(S.ColPlaced[ACol], Delta);
    const std::int32_t NewRowPlaced = CheckedAdd(S.RowPlaced[ARow], Delta);
    S.ColPlaced[ACol] = NewColPlaced;
    S.RowPlaced[ARow] = NewRowPlaced;
    SetCell(ACol, 0, HeaderText(S.ColTotal[ACol], NewColPlaced));
    SetCell(0, ARow, HeaderText(S.RowTotal[ARow], NewRowPlaced));
}

void TPuzzle::AdjustAvailable(int ShipIndex, std::int32_t Delta)
{
    CheckIndex(ShipIndex, 0, static_cast<int>(S.Ships.size()) - 1, "fleet table");
    TShiprec& Ship = S.Ships[static_cast<std::size_t>(ShipIndex)];
    Ship.Available = CheckedAdd(Ship.Available, Delta);
    NotifyFleet();
}

bool TPuzzle::AllShipsPlaced() const
{
    for (const TShiprec& Ship : S.Ships)
        if (Ship.Available > 0)
            return false;
    return true;
}

// A blank slot (Col 0) is no given: it never matches, so IsGiven(0, 0) is false like every other
// position off the squares.
const TPlacement* TPuzzle::GivenAt(int ACol, int ARow) const
{
    for (const TPlacement& Given : S.Givens)
        if (Given.Col > 0 && Given.Col == ACol && Given.Row == ARow)
            return &Given;
    return nullptr;
}

bool TPuzzle::IsGiven(int ACol, int ARow) const { return GivenAt(ACol, ARow) != nullptr; }

bool TPuzzle::IsSolved() const
{
    if (!AllShipsPlaced())
        return false;
    for (int k = 1; k <= BoardSize; ++k)
        if (S.ColPlaced[k] != S.ColTotal[k] || S.RowPlaced[k] != S.RowTotal[k])
            return false;
    for (const TPlacement& Given : S.Givens) {
        if (Given.Col <= 0)
            continue;
        const std::string& Text = S.Cells[Given.Col][Given.Row];
        if (!IsPart(Text) || Text[0] == '?')
            return false;
    }
    return true;
}

// --- Cases ----------------------------------------------------------------------------------

void TPuzzle::AddShip(std::string Name, std::int32_t Size, std::int32_t Count)
{
    TShiprec& Ship = S.Ships.emplace_back();
    Ship.Id = std::to_string(S.Ships.size() - 1).front();
    Ship.Name = std::move(Name);
    Ship.Total = Count;
    Ship.Available = Count;
    Ship.Size = Size;
}

void TPuzzle::LoadCase(int CaseIndex)
{
    // 1. Everything that can refuse the load is checked before the first change: the index, and
    //    (for tables other than the built-in ones) that every given names a square and a part.
    CheckIndex(CaseIndex, 0, CaseCount - 1, "case");
    const auto Case = static_cast<std::size_t>(CaseIndex);
    const auto& CaseGivens = CaseTables.CaseGivens[Case];
    for (const TPlacement& Given : CaseGivens) {
        if (Given.Col <= 0)
            continue;
        CheckIndex(Given.Col, 1, BoardSize, "given column");
        CheckIndex(Given.Row, 1, BoardSize, "given row");
        CheckIndex(Given.Kind, pkHFront, pkSingle, "given kind");
    }

    // 2. The case's name.
    S.CaseName = CaseTables.CaseNames[Case];

    // 3. The fleet table, rebuilt whole.
    S.Ships.clear();
    AddShip("Carrier", 4, 1);
    AddShip("Battleship", 3, 2);
    AddShip("Cruiser", 2, 3);
    AddShip("Destroyer", 1, 4);

    // 4. The stored solution, in table order: class i gets i + 1 entries.
    std::size_t j = 0;
    for (std::size_t i = 0; i < S.Ships.size(); ++i) {
        auto& Solution = S.Ships[i].Solution;
        Solution.clear();
        for (std::size_t n = 0; n <= i; ++n)
            Solution.push_back(CaseTables.CaseSolutions[Case].at(j++));
    }

    // 5. Every cell empty, headers and the corner included.
    for (int c = 0; c < GridSize; ++c)
        for (int r = 0; r < GridSize; ++r)
            SetCell(c, r, std::string());

    // 6. The counters and the header texts.
    for (int k = 1; k <= BoardSize; ++k) {
        S.ColPlaced[k] = 0;
        S.RowPlaced[k] = 0;
        S.ColTotal[k] = CaseTables.CaseColTotals[Case][k];
        S.RowTotal[k] = CaseTables.CaseRowTotals[Case][k];
        AdjustCounts(k, k, 0);
    }

    // 7. The given parts, written and counted; a blank slot is skipped whole.
    S.Givens.assign(CaseGivens.begin(), CaseGivens.end());
    for (const TPlacement& Given : S.Givens) {
        if (Given.Col <= 0)
            continue;
        SetCell(Given.Col, Given.Row, GivenCode(Given.Kind));
        AdjustCounts(Given.Col, Given.Row, +1);
    }

    // 8. The unavailable marks.
    MarkUnavailable();

    // 9, 10.
    S.ShowMeCount = 0;
    NotifyFleet();
}

} // namespace skerrow
