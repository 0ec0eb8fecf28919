// The puzzle state, its small operations and loading a puzzle.
//
// Every operation that can fail (a checked index, a checked 32-bit addition) does all its checks
// and arithmetic before its first write, so a throw leaves the position exactly as it was.
#include "model/Puzzle.h"

#include <map>
#include <string>
#include <utility>

namespace skerrow {

std::string GivenCode(TPartKind Kind)
{
    return Kind == pkWater ? WaterCode : TCellCode::Given(Kind).Text();
}

const char* ClassName(int Length)
{
    static const char* const Names[] = {"", "Destroyer", "Cruiser", "Battleship", "Carrier", "Dreadnought"};
    return Length >= 1 && Length <= MaxShipLength ? Names[Length] : "Ship";
}

std::string HeaderText(std::int32_t Total, std::int32_t Placed)
{
    return std::to_string(Total) + '/' + std::to_string(Placed);
}

TPuzzle::TPuzzle(TCaseList Cases) : CaseList(std::move(Cases)) {}

// The listener stays with the object it was set on: a scratch copy must not repaint the window.
TPuzzle::TPuzzle(const TPuzzle& Other) : CaseList(Other.CaseList), Current(Other.Current), S(Other.S) {}

TPuzzle& TPuzzle::operator=(const TPuzzle& Other)
{
    CaseList = Other.CaseList;
    Current = Other.Current;
    S = Other.S;
    return *this;
}

TPuzzle::TPuzzle(TPuzzle&& Other) noexcept
    : CaseList(std::move(Other.CaseList)), Current(std::move(Other.Current)), S(std::move(Other.S))
{
}

TPuzzle& TPuzzle::operator=(TPuzzle&& Other) noexcept
{
    CaseList = std::move(Other.CaseList);
    Current = std::move(Other.Current);
    S = std::move(Other.S);
    return *this;
}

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

// Givens lie on squares only, so every position off the squares, (0, 0) included, has none.
const TPlacement* TPuzzle::GivenAt(int ACol, int ARow) const
{
    for (const TPlacement& Given : S.Givens)
        if (Given.Col == ACol && Given.Row == ARow)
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
        const std::string& Text = S.Cells[Given.Col][Given.Row];
        if (Given.Kind == pkWater ? Text != WaterCode : !TCellCode::Read(Text).IsPlaced())
            return false;
    }
    return true;
}

// --- Loading --------------------------------------------------------------------------------

void TPuzzle::AddShip(std::string Name, std::int32_t Size, std::int32_t Count)
{
    TShiprec& Ship = S.Ships.emplace_back();
    Ship.Id = std::to_string(S.Ships.size() - 1).front();
    Ship.Name = std::move(Name);
    Ship.Total = Count;
    Ship.Available = Count;
    Ship.Size = Size;
}

std::string TPuzzle::Unplayable(const TPuzzleDef& Def)
{
    if (Def.Width() != BoardSize || Def.Height() != BoardSize)
        return "the board plays 10 x 10 puzzles, and this one is " + std::to_string(Def.Width()) +
               " x " + std::to_string(Def.Height());
    for (int Total : Def.ColTotals())
        if (Total == UnknownTotal)
            return "the board plays puzzles that tell every column's total";
    for (int Total : Def.RowTotals())
        if (Total == UnknownTotal)
            return "the board plays puzzles that tell every row's total";
    return {};
}

void TPuzzle::LoadCase(int CaseIndex)
{
    CheckIndex(CaseIndex, 0, static_cast<int>(CaseList.size()) - 1, "case");
    Load(CaseList[static_cast<std::size_t>(CaseIndex)]);
}

void TPuzzle::Load(TPuzzleDefPtr Def)
{
    // 1. Everything that can refuse the load is checked before the first change.
    if (!Def)
        throw TBadPuzzle("there is no puzzle to load");
    if (const std::string Why = Unplayable(*Def); !Why.empty())
        throw TBadPuzzle(Why);
    Current = std::move(Def);
    const TPuzzleDef& D = *Current;

    // 2. The puzzle's name.
    S.CaseName = D.Name();

    // 3, 4. The fleet table, rebuilt whole: one class per ship length, longest first, each with
    //    its ships of the solution in the definition's order.
    S.Ships.clear();
    std::map<int, int, std::greater<>> Lengths;  // length -> ships of that length
    for (int Length : D.Fleet())
        ++Lengths[Length];
    for (const auto& [Length, Count] : Lengths)
        AddShip(ClassName(Length), Length, Count);
    for (std::size_t j = 0; j < D.Solution().size(); ++j)
        for (TShiprec& Ship : S.Ships)
            if (Ship.Size == D.Fleet()[j])
                Ship.Solution.push_back(D.Solution()[j]);

    // 5. Every cell empty, headers and the corner included.
    for (int c = 0; c < GridSize; ++c)
        for (int r = 0; r < GridSize; ++r)
            SetCell(c, r, std::string());

    // 6. The counters and the header texts.
    for (int k = 1; k <= BoardSize; ++k) {
        S.ColPlaced[k] = 0;
        S.RowPlaced[k] = 0;
        S.ColTotal[k] = D.ColTotals()[static_cast<std::size_t>(k - 1)];
        S.RowTotal[k] = D.RowTotals()[static_cast<std::size_t>(k - 1)];
        AdjustCounts(k, k, 0);
    }

    // 7. The givens, written; the given parts are counted, water is not.
    S.Givens = D.Givens();
    for (const TPlacement& Given : S.Givens) {
        SetCell(Given.Col, Given.Row, GivenCode(Given.Kind));
        if (Given.Kind != pkWater)
            AdjustCounts(Given.Col, Given.Row, +1);
    }

    // 8. The unavailable marks.
    MarkUnavailable();

    // 9, 10.
    S.ShowMeCount = 0;
    NotifyFleet();
}

} // namespace skerrow
