#include "game/Aids.h"

#include "engine/Solver.h"
#include "model/Words.h"

#include <algorithm>
#include <set>

namespace skerrow {

namespace {

using TSquares = std::vector<TPlacement>;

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

// The ship classes' names as a sentence starts with them, "The Carrier": in English the word
// after "The", in other languages the name with its article.
//: The name of a ship class as "The %1 at ..." begins with it: in English without "The", which the
//: sentence has; in a language whose article follows the name's gender, with its article.
constexpr const char* ShipsWithArticle[] = {
    WordsNoop("Ship, with its article", "Destroyer"), WordsNoop("Ship, with its article", "Cruiser"),
    WordsNoop("Ship, with its article", "Battleship"), WordsNoop("Ship, with its article", "Carrier"),
    WordsNoop("Ship, with its article", "Dreadnought"), WordsNoop("Ship, with its article", "Ship")};

std::string ShipWithArticle(const std::string& ClassName)
{
    for (const char* Name : ShipsWithArticle)
        if (ClassName == Name)
            return Words("Ship, with its article", Name);
    return ClassName;
}

} // namespace

std::string ShipWords(const std::string& ClassName, const std::vector<TPlacement>& Squares)
{
    const TPlacement& First = Squares.front();
    const TPlacement& Last = Squares.back();
    const std::string Ship = ShipWithArticle(ClassName);
    if (Squares.size() == 1)
        return Fill(Words("Aids", "The %1 at column %2, row %3"), {Ship, std::to_string(First.Col), std::to_string(First.Row)});
    if (First.Row == Last.Row)
        return Fill(Words("Aids", "The %1 at row %2, columns %3–%4"),
                    {Ship, std::to_string(First.Row), std::to_string(First.Col), std::to_string(Last.Col)});
    return Fill(Words("Aids", "The %1 at column %2, rows %3–%4"),
                {Ship, std::to_string(First.Col), std::to_string(First.Row), std::to_string(Last.Row)});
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
        return {THint::TKind::Stuck, Words("Aids", "There is no puzzle to give a hint on."), {}, {}};
    if (Puzzle.IsSolved())
        return {THint::TKind::Solved, Words("Aids", "The puzzle is solved."), {}, {}};
    if (!Unique(*Def))
        return {THint::TKind::NotUnique, Words("Aids", "This puzzle has more than one solution, so no hint can be sure."), {}, {}};

    const auto Solution = SolutionShips(*Def);
    const std::vector<TPlacedShip> Placed = PlacedShipSquares(Puzzle);
    for (const TPlacedShip& Ship : Placed)
        if (!IsSolutionShip(Solution, Ship.Squares))
            return {THint::TKind::WrongShip, Fill(Words("Aids", "%1 is not part of the solution."), {ShipWords(Ship.ClassName, Ship.Squares)}),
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
            THint Hint{THint::TKind::Step, Fill(Words("Aids", "%1: %2"), {Words("Techniques", Step->Technique.c_str()), Step->Sentence}), {}, std::move(*Step)};
            return Hint;
        }
    }
    if (Solver.Solved())
        return {THint::TKind::NothingNew,
                Words("Aids", "Every step left is on the board or in the hints shown: place the ships they show."), {}, {}};
    return {THint::TKind::Stuck, Words("Aids", "Reasoning alone finds nothing more here: this puzzle needs trial and error."), {}, {}};
}

TCheck CheckPosition(const TPuzzle& Puzzle, const TPencilNotes& Notes)
{
    TCheck Check;
    const TPuzzleDefPtr& Def = Puzzle.Definition();
    if (!Def || !Def->HasSolution()) {
        Check.Text = Words("Aids", "There is no solution to check against.");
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
        Check.Text = Words("Aids", "No mistakes so far.");
    } else {
        const std::size_t Ships = Check.WrongShips.size(), Notes = Check.WrongNotes.size();
        const std::string ShipsText =
            Fill(Ships == 1 ? Words("Aids", "%1 ship") : Words("Aids", "%1 ships"), {std::to_string(Ships)});
        const std::string NotesText =
            Fill(Notes == 1 ? Words("Aids", "%1 pencil note") : Words("Aids", "%1 pencil notes"), {std::to_string(Notes)});
        const std::string What = Ships == 0  ? NotesText
                                 : Notes == 0 ? ShipsText
                                              : Fill(Words("Aids", "%1 and %2"), {ShipsText, NotesText});
        Check.Text = Fill(Ships + Notes == 1 ? Words("Aids", "%1 is not right: it is outlined.")
                                             : Words("Aids", "%1 are not right: they are outlined."),
                          {What});
    }
    return Check;
}

} // namespace skerrow
