#include "game/Aids.h"

#include "engine/Solver.h"

#include <algorithm>
#include <set>

namespace skerrow {

namespace {

using TSquares = std::vector<TPlacement>;

const char Dash[] = "\u2013";

// The solution's ships as sets of squares: same-length ships of the solution are alike.
std::set<std::vector<std::pair<int, int>>> SolutionShips(const TPuzzleDef& Def)
{
    std::set<std::vector<std::pair<int, int>>> Ships;
    for (std::size_t i = 0; i < Def.Solution().size(); ++i) {
        const TPlacement& Front = Def.Solution()[i];
        std::vector<std::pair<int, int>> Squares;
        for (const TPlacement Part : ShipSquares(Front, Def.Fleet()[i]))
            Squares.emplace_back(Part.Col, Part.Row);
        Ships.insert(Squares);
    }
    return Ships;
}

// The squares the solution puts a ship part on.
std::set<std::pair<int, int>> SolutionParts(const TPuzzleDef& Def)
{
    std::set<std::pair<int, int>> Parts;
    for (const auto& Ship : SolutionShips(Def))
        Parts.insert(Ship.begin(), Ship.end());
    return Parts;
}

struct TPlacedShip {
    std::string ClassName;
    TSquares Squares;
};

std::vector<TPlacedShip> PlacedShipSquares(const TPuzzle& Puzzle)
{
    std::vector<TPlacedShip> Ships;
    for (const TMove& Ship : PlacedShips(Puzzle)) {
        const TShiprec& Class = Puzzle.Ships().at(static_cast<std::size_t>(Ship.ShipIndex));
        Ships.push_back({Class.Name, ShipSquares(Ship.Col, Ship.Row, Class.Size, Ship.Dir == 'H').List()});
    }
    return Ships;
}

bool IsSolutionShip(const std::set<std::vector<std::pair<int, int>>>& Solution, const TSquares& Squares)
{
    std::vector<std::pair<int, int>> Key;
    for (const TPlacement& Part : Squares)
        Key.emplace_back(Part.Col, Part.Row);
    return Solution.count(Key) > 0;
}

bool Unique(const TPuzzleDef& Def)
{
    TPuzzleData Data = Def.Data();
    Data.Solution.clear();
    return Solve(TPuzzleDef(std::move(Data)), 2).Count == 1;
}

bool ShownAt(const std::vector<TPlacement>& Shown, const TPlacement& Square)
{
    return std::any_of(Shown.begin(), Shown.end(),
                       [&](const TPlacement& S) { return S.Col == Square.Col && S.Row == Square.Row; });
}

// Does the step decide a square that neither the board nor an earlier hint shows?
bool ShowsSomethingNew(const TPuzzle& Puzzle, const TLogicStep& Step, const std::vector<TPlacement>& Shown)
{
    for (const TPlacement& Water : Step.Water) {
        const std::string& Text = Puzzle.Cell(Water.Col, Water.Row);
        if (Text != Unavailable && Text != WaterCode && !ShownAt(Shown, Water))
            return true;
    }
    for (const TPlacement& Ship : Step.Ship)
        if (!IsPart(Puzzle.Cell(Ship.Col, Ship.Row)) && !ShownAt(Shown, Ship))
            return true;
    return false;
}

std::string Plural(std::size_t Count, const char* One, const char* Many)
{
    return std::to_string(Count) + ' ' + (Count == 1 ? One : Many);
}

} // namespace

std::string ShipWords(const std::string& ClassName, const std::vector<TPlacement>& Squares)
{
    const TPlacement& First = Squares.front();
    const TPlacement& Last = Squares.back();
    std::string Where;
    if (Squares.size() == 1)
        Where = "column " + std::to_string(First.Col) + ", row " + std::to_string(First.Row);
    else if (First.Row == Last.Row)
        Where = "row " + std::to_string(First.Row) + ", columns " + std::to_string(First.Col) + Dash +
                std::to_string(Last.Col);
    else
        Where = "column " + std::to_string(First.Col) + ", rows " + std::to_string(First.Row) + Dash +
                std::to_string(Last.Row);
    return "The " + ClassName + " at " + Where;
}

std::vector<TPlacement> Decided(const TLogicStep& Step)
{
    std::vector<TPlacement> Squares;
    for (const TPlacement& Water : Step.Water)
        Squares.push_back({Water.Col, Water.Row, pkWater});
    Squares.insert(Squares.end(), Step.Ship.begin(), Step.Ship.end());
    return Squares;
}

THint NextHint(const TPuzzle& Puzzle, const std::vector<TPlacement>& Shown)
{
    const TPuzzleDefPtr& Def = Puzzle.Definition();
    if (!Def || !Def->HasSolution())
        return {THint::TKind::Stuck, "There is no puzzle to give a hint on.", {}, {}};
    if (Puzzle.IsSolved())
        return {THint::TKind::Solved, "The puzzle is solved.", {}, {}};
    if (!Unique(*Def))
        return {THint::TKind::NotUnique, "This puzzle has more than one solution, so no hint can be sure.", {}, {}};

    const auto Solution = SolutionShips(*Def);
    const std::vector<TPlacedShip> Placed = PlacedShipSquares(Puzzle);
    for (const TPlacedShip& Ship : Placed)
        if (!IsSolutionShip(Solution, Ship.Squares))
            return {THint::TKind::WrongShip, ShipWords(Ship.ClassName, Ship.Squares) + " is not part of the solution.",
                    Ship.Squares, {}};

    TLogicSolver Solver(*Def);
    for (const TPlacedShip& Ship : Placed)
        for (const TPlacement& Part : Ship.Squares)
            Solver.Know(Part.Col, Part.Row, Part.Kind);
    for (const TPlacement& Square : Shown)
        Solver.Know(Square.Col, Square.Row, Square.Kind);
    while (std::optional<TLogicStep> Step = Solver.Next(4, TWords::Without)) {
        if (ShowsSomethingNew(Puzzle, *Step, Shown)) {
            Solver.AddWords(*Step);
            THint Hint{THint::TKind::Step, Step->Technique + ": " + Step->Sentence, {}, std::move(*Step)};
            return Hint;
        }
    }
    if (Solver.Solved())
        return {THint::TKind::NothingNew,
                "Every step left is on the board or in the hints shown: place the ships they show.", {}, {}};
    return {THint::TKind::Stuck, "Reasoning alone finds nothing more here: this puzzle needs trial and error.", {}, {}};
}

TCheck CheckPosition(const TPuzzle& Puzzle, const TPencilNotes& Notes)
{
    TCheck Check;
    const TPuzzleDefPtr& Def = Puzzle.Definition();
    if (!Def || !Def->HasSolution()) {
        Check.Text = "There is no solution to check against.";
        return Check;
    }
    const auto Solution = SolutionShips(*Def);
    for (const TPlacedShip& Ship : PlacedShipSquares(Puzzle))
        if (!IsSolutionShip(Solution, Ship.Squares))
            Check.WrongShips.push_back(Ship.Squares);
    const auto Parts = SolutionParts(*Def);
    for (int r = 1; r <= Puzzle.Height(); ++r)
        for (int c = 1; c <= Puzzle.Width(); ++c) {
            const TPencil Note = Notes[c][r];
            if (Note == TPencil::None || IsPart(Puzzle.Cell(c, r)))
                continue;
            if ((Note == TPencil::Water) == (Parts.count({c, r}) > 0))
                Check.WrongNotes.push_back({c, r, pkNone});
        }
    if (Check.WrongShips.empty() && Check.WrongNotes.empty()) {
        Check.Text = "No mistakes so far.";
    } else {
        std::string What;
        if (!Check.WrongShips.empty())
            What = Plural(Check.WrongShips.size(), "ship", "ships");
        if (!Check.WrongNotes.empty())
            What += (What.empty() ? "" : " and ") + Plural(Check.WrongNotes.size(), "pencil note", "pencil notes");
        const bool One = Check.WrongShips.size() + Check.WrongNotes.size() == 1;
        Check.Text = What + (One ? " is" : " are") + " not right: " + (One ? "it is" : "they are") + " outlined.";
    }
    return Check;
}

} // namespace skerrow
