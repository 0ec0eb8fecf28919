// The puzzle state, its small operations and loading a puzzle.
//
// Every operation that can fail (a checked index, a checked 32-bit addition) does all its checks
// and arithmetic before its first write, so a throw leaves the position exactly as it was.
#include "model/Puzzle.h"
#include "model/Words.h"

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
    // In English: the window shows them in the player's language.
    static const char* const Names[] = {"", WordsNoop("Fleet", "Destroyer"), WordsNoop("Fleet", "Cruiser"),
                                        WordsNoop("Fleet", "Battleship"), WordsNoop("Fleet", "Carrier"),
                                        WordsNoop("Fleet", "Dreadnought")};
    return Length >= 1 && Length <= MaxShipLength ? Names[Length] : WordsNoop("Fleet", "Ship");
}

std::string HeaderText(std::int32_t Total, std::int32_t Placed)
{
    return (Total == UnknownTotal ? std::string("?") : std::to_string(Total)) + '/' + std::to_string(Placed);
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
    if (SameText(Cell, Text))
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
    auto Holds = [](std::int32_t Total, std::int32_t Placed) { return Total == UnknownTotal || Placed == Total; };
    for (int c = 1; c <= Width(); ++c)
        if (!Holds(S.ColTotal[c], S.ColPlaced[c]))
            return false;
    for (int r = 1; r <= Height(); ++r)
        if (!Holds(S.RowTotal[r], S.RowPlaced[r]))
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

void TPuzzle::Resize(int Width, int Height)
{
    if (Width == this->Width() && Height == this->Height())
        return;
    S.Cells = TGridTexts(Width, TGridColumn(Height));
    S.ColPlaced = S.ColTotal = TLineCounts(Width);
    S.RowPlaced = S.RowTotal = TLineCounts(Height);
    if (Listener.CellWritten)
        for (int c = 0; c <= Width; ++c)
            for (int r = 0; r <= Height; ++r)
                Listener.CellWritten(c, r);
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
        throw TBadPuzzle(Words("Puzzle", "there is no puzzle to load"));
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

    // 5. The board of the puzzle's size, every cell empty, headers and the corner included.
    Resize(D.Width(), D.Height());
    for (int c = 0; c <= Width(); ++c)
        for (int r = 0; r <= Height(); ++r)
            SetCell(c, r, std::string());

    // 6. The counters and the header texts.
    for (int c = 1; c <= Width(); ++c) {
        S.ColPlaced[c] = 0;
        S.ColTotal[c] = D.ColTotals()[static_cast<std::size_t>(c - 1)];
        SetCell(c, 0, HeaderText(S.ColTotal[c], 0));
    }
    for (int r = 1; r <= Height(); ++r) {
        S.RowPlaced[r] = 0;
        S.RowTotal[r] = D.RowTotals()[static_cast<std::size_t>(r - 1)];
        SetCell(0, r, HeaderText(S.RowTotal[r], 0));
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
