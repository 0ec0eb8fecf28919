/*
 * Works out the next hint for a player and checks placed ships and pencil notes against the
 * puzzle's solutions. Both start alike: the placed ships are turned into squares and JudgeShips
 * sorts them into right and wrong with the exact solver. A hint stops at the first wrong ship;
 * otherwise the right squares and the earlier hints are fed to the logical solver, whose steps are
 * passed over until one shows something new. A check collects every wrong ship and then tests the
 * notes against the right ships only. No state is kept between calls, so the caller has to pass in
 * the squares that earlier hints showed.
 */
#include "game/Aids.h"

#include "engine/Wording.h"
#include "model/Words.h"

#include <algorithm>

namespace skerrow {

namespace {

using TSquares = std::vector<TPlacement>;

// The name and the squares stay together so that a wrong ship can be both named in the text and
// outlined on the board.
struct TPlacedShip {
    std::string ClassName;
    TSquares Squares;
};

// Keeps the order of PlacedShips. JudgeShips answers by index into this list, and where ships
// clash that order settles which of them is called wrong.
std::vector<TPlacedShip> PlacedShipSquares(const TPuzzle& Puzzle)
{
    std::vector<TPlacedShip> Ships;
    for (const TMove& Ship : PlacedShips(Puzzle)) {
        const TShiprec& Class = Puzzle.Ships().at(static_cast<std::size_t>(Ship.ShipIndex));
        Ships.push_back({Class.Name, ShipSquares(Ship.Col, Ship.Row, Class.Size, Ship.Dir == 'H').List()});
    }
    return Ships;
}

// The two wrong values differ only in the sentence a hint gives; CheckPosition treats them alike.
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
    // Each ship is tried with no other ship known, so one wrong ship cannot make the others look
    // wrong.
    const std::vector<bool> Alone = Agreeing(Def, {}, Items, Bound);
    std::vector<TShipIs> Is(Ships.size(), TShipIs::Right);
    TSquares All;
    for (std::size_t i = 0; i < Ships.size(); ++i)
        if (Alone[i])
            All.insert(All.end(), Items[i].begin(), Items[i].end());
        else
            Is[i] = TShipIs::InNoSolution;
    // One solution is enough to show that the ships agree. An undecided search counts as
    // agreement, since a ship is called wrong only on proof.
    const TSolveResult Together = Solve(Def, All, 1, Bound);
    if (Together.Count > 0 || Together.Undecided) {
        Right = std::move(All);
        return Is;
    }
    // Only a puzzle with more than one solution comes here: ships of different solutions.
    Right.clear();
    // Ships are added one at a time and kept while a solution still has them all. If A and B each
    // occur in a solution but never in the same one, A is kept and B becomes NotWithOthers; with B
    // first in the list it would be the other way round.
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
    // An empty square fits either kind: water is ruled out only by a ship part, and a ship part
    // only by water or a cross.
    const std::string& Text = Puzzle.Cell(Square.Col, Square.Row);
    return Square.Kind == pkWater ? !IsPart(Text) : Text != WaterCode && Text != Unavailable;
}

bool ShownAt(const std::vector<TPlacement>& Shown, const TPlacement& Square)
{
    // Only the position is compared, so a square counts as shown whichever kind the earlier hint
    // gave it.
    return std::any_of(Shown.begin(), Shown.end(),
                       [&](const TPlacement& S) { return S.Col == Square.Col && S.Row == Square.Row; });
}

// Does the step decide a square that neither the board nor an earlier hint shows?
bool ShowsSomethingNew(const TPuzzle& Puzzle, const TLogicStep& Step, const std::vector<TPlacement>& Shown)
{
    return std::any_of(Step.Water.begin(), Step.Water.end(),
                       [&](const TPlacement& Water) {
                           // Water is looked up as pkWater whatever Kind the step's entry carries,
                           // because BoardShows chooses its test by Kind.
                           return !BoardShows(Puzzle, {Water.Col, Water.Row, pkWater}) && !ShownAt(Shown, Water);
                       }) ||
           std::any_of(Step.Ship.begin(), Step.Ship.end(),
                       [&](const TPlacement& Ship) { return !BoardShows(Puzzle, Ship) && !ShownAt(Shown, Ship); });
}

// The ship classes' names as a sentence starts with them, "The Carrier": in English the word
// after "The", in other languages the name with its article.
//: The name of a ship class as "The %1 at ..." begins with it: in English without "The", which the
//: sentence has; in a language whose article follows the name's gender, with its article.
constexpr const char* ShipsWithArticle[] = {
    WordsNoop("Ship, with its article", "Destroyer"), WordsNoop("Ship, with its article", "Cruiser"),
    WordsNoop("Ship, with its article", "Battleship"), WordsNoop("Ship, with its article", "Carrier"),
    WordsNoop("Ship, with its article", "Dreadnought"), WordsNoop("Ship, with its article", "Ship")};

// A class name outside the table comes back as it is, without a translation.
std::string ShipWithArticle(const std::string& ClassName)
{
    for (const char* Name : ShipsWithArticle)
        if (ClassName == Name)
            return Words("Ship, with its article", Name);
    return ClassName;
}

// "(1,2), (3,2) and (5,2)".
std::string SquareList(const TSquares& Squares) { return logic::SquaresText(Squares); }

// The first square sets the row or column the rest must share. An empty list gives true without
// front() being reached.
bool OneLine(const TSquares& Squares, bool Row)
{
    return std::all_of(Squares.begin(), Squares.end(), [&](const TPlacement& Square) {
        return Row ? Square.Row == Squares.front().Row : Square.Col == Squares.front().Col;
    });
}

} // namespace

// Squares must not be empty and must run from the lowest column or row to the highest, since only
// the two ends are read: (2,5), (3,5), (4,5) gives row 5, columns 2–4.
std::string ShipWords(const std::string& ClassName, const std::vector<TPlacement>& Squares)
{
    const TPlacement& First = Squares.front();
    const TPlacement& Last = Squares.back();
    const std::string Ship = ShipWithArticle(ClassName);
    // This has to come before the row test, which a single square also passes; it would then read
    // as columns 4–4.
    if (Squares.size() == 1)
        return Fill(Words("Aids", "The %1 at column %2, row %3"), {Ship, std::to_string(First.Col), std::to_string(First.Row)});
    if (First.Row == Last.Row)
        return Fill(Words("Aids", "The %1 at row %2, columns %3–%4"),
                    {Ship, std::to_string(First.Row), std::to_string(First.Col), std::to_string(Last.Col)});
    return Fill(Words("Aids", "The %1 at column %2, rows %3–%4"),
                {Ship, std::to_string(First.Col), std::to_string(First.Row), std::to_string(Last.Row)});
}

bool BoardShows(const TPuzzle& Puzzle, const TPlacement& Square)
{
    const std::string& Text = Puzzle.Cell(Square.Col, Square.Row);
    // For a ship square any part on the board will do; it is not compared with the part that
    // Square names.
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

// Picks the shortest pointer that still leads to the place: the step's lines if it names some,
// else its reason squares. Up to four squares are listed even when they share a row; six squares
// all in row 3 become "Look at row 3."
std::string PlaceWords(const TLogicStep& Step)
{
    if (!Step.Lines.empty()) {
        std::vector<std::string> Lines;
        for (const TBoardLine& Line : Step.Lines)
            Lines.push_back(LineWords(Line));
        return Fill(Words("Aids", "Look at %1."), {logic::ListText(Lines)});
    }
    const TSquares& Reasons = Step.Reasons;
    if (Reasons.empty())
        return Words("Aids", "Look at the fleet: which ships are left, and where can they still go?");
    if (Reasons.size() <= 4)
        return Fill(Words("Aids", "Look at %1."), {SquareList(Reasons)});
    if (OneLine(Reasons, true))
        return Fill(Words("Aids", "Look at row %1."), {std::to_string(Reasons.front().Row)});
    if (OneLine(Reasons, false))
        return Fill(Words("Aids", "Look at column %1."), {std::to_string(Reasons.front().Col)});
    // At least five squares are left here, so taking the first two stays within the list.
    return Fill(Words("Aids", "Look at %1 and the squares near them."), {SquareList({Reasons.begin(), Reasons.begin() + 2})});
}

std::string ConclusionWords(const TLogicStep& Step)
{
    if (Step.Ship.empty() && Step.Water.empty())
        return ".";
    if (Step.Ship.empty())
        return Fill(Words("Aids", "Water at %1."), {SquareList(Step.Water)});
    if (Step.Water.empty())
        return Fill(Words("Aids", "A ship part at %1."), {SquareList(Step.Ship)});
    return Fill(Words("Aids", "Water at %1; a ship part at %2."), {SquareList(Step.Water), SquareList(Step.Ship)});
}

// The order of the answers matters: no puzzle, solved, a wrong ship, a new step, nothing new, and
// only then the exact solver's word on why reasoning ended.
THint NextHint(const TPuzzle& Puzzle, const std::vector<TPlacement>& Shown, const TSolveBound& Bound)
{
    const TPuzzleDefPtr& Def = Puzzle.Definition();
    if (!Def || !Def->HasSolution())
        return {THint::TKind::Stuck, Words("Aids", "There is no puzzle to give a hint on."), {}, {}};
    if (Puzzle.IsSolved())
        return {THint::TKind::Solved, Words("Aids", "The puzzle is solved."), {}, {}};

    const std::vector<TPlacedShip> Placed = PlacedShipSquares(Puzzle);
    TSquares Right;
    const std::vector<TShipIs> Is = JudgeShips(*Def, Placed, Right, Bound);
    for (std::size_t i = 0; i < Placed.size(); ++i)
        if (Is[i] != TShipIs::Right)
            return {THint::TKind::WrongShip,
                    Fill(Is[i] == TShipIs::NotWithOthers
                             ? Words("Aids", "%1 does not fit with your other ships: no solution has them all.")
                             : Words("Aids", "%1 is not part of the solution."),
                         {ShipWords(Placed[i].ClassName, Placed[i].Squares)}),
                    Placed[i].Squares,
                    {}};

    // No placed ship is wrong from here on, so Right holds the squares of all of them.
    TLogicSolver Solver(*Def);
    for (const TPlacement& Part : Right)
        Solver.Know(Part.Col, Part.Row, Part.Kind);
    for (const TPlacement& Square : Shown) {
        if (!FitsBoard(Puzzle, Square) || (Square.Kind != pkWater && IsPart(Puzzle.Cell(Square.Col, Square.Row))))
            continue;  // a ship placed there says it already
        // Water from a hint is passed as if the board showed it, while a ship part is marked as
        // found, because the player has not placed it yet.
        Solver.Know(Square.Col, Square.Row, Square.Kind, Square.Kind == pkWater ? TKnownFrom::Board : TKnownFrom::Found);
    }
    // Steps that the board or earlier hints already show are passed over, and the solver goes on
    // from them to later ones.
    while (std::optional<TLogicStep> Step = Solver.Next(4, TWords::Without)) {
        if (ShowsSomethingNew(Puzzle, *Step, Shown)) {
            // Steps are asked for without words, and only the one handed out gets them, so this
            // must run before Sentence is read.
            Solver.AddWords(*Step);
            // The braces are evaluated from left to right, so the text is built from the step
            // before the step is moved into the hint.
            THint Hint{THint::TKind::Step, Fill(Words("Aids", "%1: %2"), {Words("Techniques", Step->Technique.c_str()), Step->Sentence}), {}, std::move(*Step)};
            return Hint;
        }
    }
    if (Solver.Solved())
        return {THint::TKind::NothingNew,
                Words("Aids", "Every step left is on the board or in the hints shown: place the ships they show."), {}, {}};
    TSquares Known = Right;
    Known.insert(Known.end(), Shown.begin(), Shown.end());
    // Two solutions are all that is asked for: a second one already shows that the rest is not
    // settled.
    const TSolveResult Ways = Solve(*Def, Known, 2, Bound);
    if (Ways.Undecided)  // one solution or several: the solver did not settle it within its bound
        return {THint::TKind::Stuck, Words("Aids", "Reasoning alone finds nothing more here."), {}, {}};
    if (Ways.Count > 1)
        return {THint::TKind::Several,
                Words("Aids", "From here the puzzle has more than one solution, so reasoning cannot decide the rest: "
                              "place a ship where one fits, and the hints go on from it."),
                {}, {}};
    return {THint::TKind::Stuck, Words("Aids", "Reasoning alone finds nothing more here: this puzzle needs trial and error."), {}, {}};
}

// Without a solution to compare with, both lists stay empty and only Text tells that nothing was
// checked; empty lists alone do not mean that all is right.
TCheck CheckPosition(const TPuzzle& Puzzle, const TPencilNotes& Notes, const TSolveBound& Bound)
{
    TCheck Check;
    const TPuzzleDefPtr& Def = Puzzle.Definition();
    if (!Def || !Def->HasSolution()) {
        Check.Text = Words("Aids", "There is no solution to check against.");
        return Check;
    }
    const std::vector<TPlacedShip> Placed = PlacedShipSquares(Puzzle);
    TSquares Right;
    const std::vector<TShipIs> Is = JudgeShips(*Def, Placed, Right, Bound);
    for (std::size_t i = 0; i < Placed.size(); ++i)
        if (Is[i] != TShipIs::Right)
            Check.WrongShips.push_back(Placed[i].Squares);
    // Each note becomes a list of its own and is judged apart from the other notes. Two notes that
    // hold in different solutions therefore both count as right.
    std::vector<TSquares> Noted;
    for (int r = 1; r <= Puzzle.Height(); ++r)
        for (int c = 1; c <= Puzzle.Width(); ++c) {
            const TPencil Note = Notes[c][r];
            if (Note != TPencil::None && !IsPart(Puzzle.Cell(c, r)))
                Noted.push_back({{c, r, Note == TPencil::Water ? pkWater : pkShipPart}});
        }
    // Notes are tested together with the right ships only. With a wrong ship among them no
    // solution would agree, and every note would be called wrong.
    const std::vector<bool> Agree = Agreeing(*Def, Right, Noted, Bound);
    for (std::size_t i = 0; i < Noted.size(); ++i)
        if (!Agree[i])
            Check.WrongNotes.push_back({Noted[i].front().Col, Noted[i].front().Row, pkNone});
    if (Check.WrongShips.empty() && Check.WrongNotes.empty()) {
        Check.Text = Words("Aids", "No mistakes so far.");
    } else {
        // Notes is a count here and hides the parameter of the same name until the end of this
        // block.
        const std::size_t Ships = Check.WrongShips.size(), Notes = Check.WrongNotes.size();
        const std::string ShipsText =
            Fill(Ships == 1 ? Words("Aids", "%1 ship") : Words("Aids", "%1 ships"), {std::to_string(Ships)});
        const std::string NotesText =
            Fill(Notes == 1 ? Words("Aids", "%1 pencil note") : Words("Aids", "%1 pencil notes"), {std::to_string(Notes)});
        const std::string What = Ships == 0  ? NotesText
                                 : Notes == 0 ? ShipsText
                                              : Fill(Words("Aids", "%1 and %2"), {ShipsText, NotesText});
        // The verb follows the total: one ship alone "is not right", while one ship and two notes
        // make three and read "1 ship and 2 pencil notes are not right".
        Check.Text = Fill(Ships + Notes == 1 ? Words("Aids", "%1 is not right: it is outlined.")
                                             : Words("Aids", "%1 are not right: they are outlined."),
                          {What});
    }
    return Check;
}

} // namespace skerrow
