#include "game/Aids.h"

#include "engine/Wording.h"

#include <algorithm>

namespace skerrow {

namespace {

using TSquares = std::vector<TPlacement>;

const char Dash[] = "\u2013";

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

enum class TShipIs : std::uint8_t { Right, InNoSolution, NotWithOthers };

// What each ship is: in no solution, or, where the others cannot all be right together, in no
// solution together with the right ones before it, or right. Right gets the squares of the ships
// that are right.
std::vector<TShipIs> JudgeShips(const TPuzzleDef& Def, const std::vector<TPlacedShip>& Ships, TSquares& Right,
                                const TSolveBound& Bound)
{
    std::vector<TSquares> Items;
    for (const TPlacedShip& Ship : Ships)
        Items.push_back(Ship.Squares);
    const std::vector<bool> Alone = Agreeing(Def, {}, Items, Bound);
    std::vector<TShipIs> Is(Ships.size(), TShipIs::Right);
    TSquares All;
    for (std::size_t i = 0; i < Ships.size(); ++i)
        if (Alone[i])
            All.insert(All.end(), Items[i].begin(), Items[i].end());
        else
            Is[i] = TShipIs::InNoSolution;
    const TSolveResult Together = Solve(Def, All, 1, Bound);
    if (Together.Count > 0 || Together.Undecided) {
        Right = std::move(All);
        return Is;
    }
    // Only a puzzle with more than one solution comes here: ships of different solutions.
    Right.clear();
    for (std::size_t i = 0; i < Ships.size(); ++i) {
        if (Is[i] != TShipIs::Right)
            continue;
        TSquares With = Right;
        With.insert(With.end(), Items[i].begin(), Items[i].end());
        const TSolveResult Found = Solve(Def, With, 1, Bound);
        if (Found.Count > 0 || Found.Undecided)
            Right = std::move(With);
        else
            Is[i] = TShipIs::NotWithOthers;
    }
    return Is;
}

// Whether a square told by a hint still fits the board (the hints that no longer do are dropped
// before the next is asked for; this keeps the solver from being told what contradicts the board).
bool FitsBoard(const TPuzzle& Puzzle, const TPlacement& Square)
{
    const std::string& Text = Puzzle.Cell(Square.Col, Square.Row);
    return Square.Kind == pkWater ? !IsPart(Text) : Text != WaterCode && Text != Unavailable;
}

bool ShownAt(const std::vector<TPlacement>& Shown, const TPlacement& Square)
{
    return std::any_of(Shown.begin(), Shown.end(),
                       [&](const TPlacement& S) { return S.Col == Square.Col && S.Row == Square.Row; });
}

// Does the step decide a square that neither the board nor an earlier hint shows?
bool ShowsSomethingNew(const TPuzzle& Puzzle, const TLogicStep& Step, const std::vector<TPlacement>& Shown)
{
    return std::any_of(Step.Water.begin(), Step.Water.end(),
                       [&](const TPlacement& Water) {
                           return !BoardShows(Puzzle, {Water.Col, Water.Row, pkWater}) && !ShownAt(Shown, Water);
                       }) ||
           std::any_of(Step.Ship.begin(), Step.Ship.end(),
                       [&](const TPlacement& Ship) { return !BoardShows(Puzzle, Ship) && !ShownAt(Shown, Ship); });
}

std::string Plural(std::size_t Count, const char* One, const char* Many)
{
    return std::to_string(Count) + ' ' + (Count == 1 ? One : Many);
}

// "(1,2), (3,2) and (5,2)".
std::string SquareList(const TSquares& Squares) { return logic::SquaresText(Squares); }

bool OneLine(const TSquares& Squares, bool Row)
{
    return std::all_of(Squares.begin(), Squares.end(), [&](const TPlacement& Square) {
        return Row ? Square.Row == Squares.front().Row : Square.Col == Squares.front().Col;
    });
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

bool BoardShows(const TPuzzle& Puzzle, const TPlacement& Square)
{
    const std::string& Text = Puzzle.Cell(Square.Col, Square.Row);
    return Square.Kind == pkWater ? Text == Unavailable || Text == WaterCode : IsPart(Text);
}

std::vector<TPlacement> Decided(const TLogicStep& Step)
{
    std::vector<TPlacement> Squares;
    for (const TPlacement& Water : Step.Water)
        Squares.push_back({Water.Col, Water.Row, pkWater});
    Squares.insert(Squares.end(), Step.Ship.begin(), Step.Ship.end());
    return Squares;
}

std::string PlaceWords(const TLogicStep& Step)
{
    if (!Step.Lines.empty()) {
        std::string Text;
        for (std::size_t i = 0; i < Step.Lines.size(); ++i)
            Text += (i == 0 ? "" : i + 1 == Step.Lines.size() ? " and " : ", ") + LineWords(Step.Lines[i]);
        return "Look at " + Text + ".";
    }
    const TSquares& Reasons = Step.Reasons;
    if (Reasons.empty())
        return "Look at the fleet: which ships are left, and where can they still go?";
    if (Reasons.size() <= 4)
        return "Look at " + SquareList(Reasons) + ".";
    if (OneLine(Reasons, true))
        return "Look at row " + std::to_string(Reasons.front().Row) + ".";
    if (OneLine(Reasons, false))
        return "Look at column " + std::to_string(Reasons.front().Col) + ".";
    return "Look at " + SquareList({Reasons.begin(), Reasons.begin() + 2}) + " and the squares near them.";
}

std::string ConclusionWords(const TLogicStep& Step)
{
    std::string Text;
    if (!Step.Water.empty())
        Text = "Water at " + SquareList(Step.Water);
    if (!Step.Ship.empty())
        Text += (Text.empty() ? "A ship part at " : "; a ship part at ") + SquareList(Step.Ship);
    return Text + ".";
}

THint NextHint(const TPuzzle& Puzzle, const std::vector<TPlacement>& Shown, const TSolveBound& Bound)
{
    const TPuzzleDefPtr& Def = Puzzle.Definition();
    if (!Def || !Def->HasSolution())
        return {THint::TKind::Stuck, "There is no puzzle to give a hint on.", {}, {}};
    if (Puzzle.IsSolved())
        return {THint::TKind::Solved, "The puzzle is solved.", {}, {}};

    const std::vector<TPlacedShip> Placed = PlacedShipSquares(Puzzle);
    TSquares Right;
    const std::vector<TShipIs> Is = JudgeShips(*Def, Placed, Right, Bound);
    for (std::size_t i = 0; i < Placed.size(); ++i)
        if (Is[i] != TShipIs::Right)
            return {THint::TKind::WrongShip,
                    ShipWords(Placed[i].ClassName, Placed[i].Squares) +
                        (Is[i] == TShipIs::NotWithOthers ? " does not fit with your other ships: no solution has them all."
                                                         : " is not part of the solution."),
                    Placed[i].Squares,
                    {}};

    TLogicSolver Solver(*Def);
    for (const TPlacement& Part : Right)
        Solver.Know(Part.Col, Part.Row, Part.Kind);
    for (const TPlacement& Square : Shown) {
        if (!FitsBoard(Puzzle, Square) || (Square.Kind != pkWater && IsPart(Puzzle.Cell(Square.Col, Square.Row))))
            continue;  // a ship placed there says it already
        Solver.Know(Square.Col, Square.Row, Square.Kind, Square.Kind == pkWater ? TKnownFrom::Board : TKnownFrom::Found);
    }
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
    TSquares Known = Right;
    Known.insert(Known.end(), Shown.begin(), Shown.end());
    const TSolveResult Ways = Solve(*Def, Known, 2, Bound);
    if (Ways.Undecided)  // one solution or several: the solver did not settle it within its bound
        return {THint::TKind::Stuck, "Reasoning alone finds nothing more here.", {}, {}};
    if (Ways.Count > 1)
        return {THint::TKind::Several,
                "From here the puzzle has more than one solution, so reasoning cannot decide the rest: place a "
                "ship where one fits, and the hints go on from it.",
                {}, {}};
    return {THint::TKind::Stuck, "Reasoning alone finds nothing more here: this puzzle needs trial and error.", {}, {}};
}

TCheck CheckPosition(const TPuzzle& Puzzle, const TPencilNotes& Notes, const TSolveBound& Bound)
{
    TCheck Check;
    const TPuzzleDefPtr& Def = Puzzle.Definition();
    if (!Def || !Def->HasSolution()) {
        Check.Text = "There is no solution to check against.";
        return Check;
    }
    const std::vector<TPlacedShip> Placed = PlacedShipSquares(Puzzle);
    TSquares Right;
    const std::vector<TShipIs> Is = JudgeShips(*Def, Placed, Right, Bound);
    for (std::size_t i = 0; i < Placed.size(); ++i)
        if (Is[i] != TShipIs::Right)
            Check.WrongShips.push_back(Placed[i].Squares);
    std::vector<TSquares> Noted;
    for (int r = 1; r <= Puzzle.Height(); ++r)
        for (int c = 1; c <= Puzzle.Width(); ++c) {
            const TPencil Note = Notes[c][r];
            if (Note != TPencil::None && !IsPart(Puzzle.Cell(c, r)))
                Noted.push_back({{c, r, Note == TPencil::Water ? pkWater : pkShipPart}});
        }
    const std::vector<bool> Agree = Agreeing(*Def, Right, Noted, Bound);
    for (std::size_t i = 0; i < Noted.size(); ++i)
        if (!Agree[i])
            Check.WrongNotes.push_back({Noted[i].front().Col, Noted[i].front().Row, pkNone});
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
