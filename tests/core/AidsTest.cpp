// Hints and the check: a hint is always true and says why, pressing H again gives the next one, a
// wrong ship is named before anything else, and the check outlines every mistake.
#include "Support.h"

#include "engine/Generator.h"
#include "game/Aids.h"

#include <gtest/gtest.h>

#include <set>

namespace skerrow {
namespace {

using TSquareSet = std::set<std::pair<int, int>>;

TSquareSet SolutionParts(const TPuzzleDef& Def)
{
    TSquareSet Parts;
    for (std::size_t i = 0; i < Def.Solution().size(); ++i) {
        const TPlacement& Front = Def.Solution()[i];
        for (int k = 0; k < Def.Fleet()[i]; ++k)
            Parts.emplace(Front.Kind == pkHFront ? Front.Col + k : Front.Col, Front.Kind == pkVFront ? Front.Row + k : Front.Row);
    }
    return Parts;
}

// Plays a puzzle from hints alone: asks for hints, and as soon as the board and the hints shown
// since the last move hold every square of one of the solution's ships, places that ship. Every
// hint must be true. Returns the number of hints asked for, or -1 when the puzzle was not solved.
int SolveByHints(TGame& Game)
{
    const TPuzzleDef& Def = *Game.Puzzle().Definition();
    const TSquareSet Parts = SolutionParts(Def);
    std::vector<TPlacement> Shown;
    for (int Asked = 1; Asked <= 400; ++Asked) {
        const THint Hint = NextHint(Game.Puzzle(), Shown);
        if (Hint.Kind == THint::TKind::Solved)
            return Asked;
        EXPECT_EQ(Hint.Kind, THint::TKind::Step) << Hint.Text;
        if (Hint.Kind != THint::TKind::Step)
            return -1;
        EXPECT_FALSE(Hint.Step.Sentence.empty());
        for (const TPlacement& Square : Decided(Hint.Step))
            EXPECT_EQ(Square.Kind != pkWater, Parts.count({Square.Col, Square.Row}) > 0)
                << Hint.Text << " at " << SquareName(Square.Col, Square.Row);
        const std::vector<TPlacement> New = Decided(Hint.Step);
        Shown.insert(Shown.end(), New.begin(), New.end());

        auto Known = [&](int c, int r) {
            return IsPart(Game.Puzzle().Cell(c, r)) ||
                   std::any_of(Shown.begin(), Shown.end(), [&](const TPlacement& S) {
                       return S.Col == c && S.Row == r && S.Kind != pkWater;
                   });
        };
        for (const TMove& Ship : Game.SolutionMoves()) {
            const int Length = Game.Puzzle().Ships()[static_cast<std::size_t>(Ship.ShipIndex)].Size;
            bool All = true;
            for (int k = 0; k < Length && All; ++k)
                All = Known(Ship.Dir == 'H' ? Ship.Col + k : Ship.Col, Ship.Dir == 'H' ? Ship.Row : Ship.Row + k);
            if (All && Game.Apply(Ship)) {
                Shown.clear();  // the player moved: the highlight goes
                break;
            }
        }
    }
    return -1;
}

TEST(Hints, SolveTheSamplesStepByStep)
{
    for (int Case = 0; Case < CaseCount; ++Case) {
        TGame Game;
        Game.LoadCase(Case);
        EXPECT_GT(SolveByHints(Game), 0) << "case " << Case;
        EXPECT_TRUE(Game.Puzzle().IsSolved());
    }
}

TEST(Hints, SolveGeneratedPuzzlesOfEveryGrade)
{
    for (TGrade Grade : {TGrade::Easy, TGrade::Medium, TGrade::Hard, TGrade::Expert})
        for (std::uint64_t Seed : {3u, 48213u}) {
            TGame Game;
            Game.Load(Generate(Grade, Seed));
            EXPECT_GT(SolveByHints(Game), 0) << GradeName(Grade) << " #" << Seed;
            EXPECT_TRUE(Game.Puzzle().IsSolved()) << GradeName(Grade) << " #" << Seed;
        }
}

TEST(Hints, PressingAgainGivesTheNextStep)
{
    TGame Game;
    Game.LoadCase(0);
    const THint First = NextHint(Game.Puzzle());
    ASSERT_EQ(First.Kind, THint::TKind::Step);
    const THint Again = NextHint(Game.Puzzle());
    EXPECT_EQ(Again.Text, First.Text) << "nothing changed, nothing shown: the same hint";
    const THint Next = NextHint(Game.Puzzle(), Decided(First.Step));
    ASSERT_EQ(Next.Kind, THint::TKind::Step);
    EXPECT_NE(Next.Text, First.Text);
}

// The crosses already show the water of a full line: the first hint tells something they do not.
TEST(Hints, SkipWhatTheCrossesShow)
{
    TGame Game;
    Game.LoadCase(0);
    const THint Hint = NextHint(Game.Puzzle());
    ASSERT_EQ(Hint.Kind, THint::TKind::Step);
    bool New = false;
    for (const TPlacement& Square : Decided(Hint.Step))
        New |= Square.Kind == pkWater ? Game.Puzzle().Cell(Square.Col, Square.Row) != "X"
                                      : !IsPart(Game.Puzzle().Cell(Square.Col, Square.Row));
    EXPECT_TRUE(New) << Hint.Text;
    EXPECT_NE(Hint.Step.Technique, "Line complete") << "every complete line of case 0 is crossed out already";
}

TEST(Hints, AWrongShipIsNamedFirst)
{
    TGame Game;
    Game.LoadCase(0);
    ASSERT_TRUE(Game.Apply(TMove::Place(1, 2, 8, 'V')));   // right: the solution's Battleship
    ASSERT_TRUE(Game.Apply(TMove::Place(2, 7, 1, 'H')));   // wrong
    const THint Hint = NextHint(Game.Puzzle());
    EXPECT_EQ(Hint.Kind, THint::TKind::WrongShip);
    EXPECT_EQ(Hint.Text, "The Cruiser at row 1, columns 7\u20138 is not part of the solution.");
    EXPECT_EQ(Hint.Squares, (std::vector<TPlacement>{{7, 1, pkHFront}, {8, 1, pkHLast}}));
    ASSERT_TRUE(Game.Undo());
    EXPECT_EQ(NextHint(Game.Puzzle()).Kind, THint::TKind::Step);
}

TEST(Hints, SayWhenThereIsNothingToHint)
{
    TGame Solved;
    Solved.LoadCase(1);
    for (const TMove& Ship : Solved.SolutionMoves())
        ASSERT_TRUE(Solved.Apply(Ship));
    EXPECT_EQ(NextHint(Solved.Puzzle()).Kind, THint::TKind::Solved);

}

// From the givens of a puzzle with two solutions the hints stop where the solutions part ways,
// and say so; with ships of either solution placed they go on to the end, each hint true in the
// solution those ships belong to.
TEST(Hints, OnTwoSolutionsGoOnFromTheShipsOfEither)
{
    const TPuzzleDefPtr Def = test::TwoWays();
    ASSERT_EQ(Solve(*Def, 3).Count, 2);
    const TSolveResult Both = Solve(*Def, 2);
    auto InBoth = [&](const TPlacement& Square) {
        return std::all_of(Both.Solutions.begin(), Both.Solutions.end(), [&](const std::vector<TPlacement>& Ships) {
            bool Part = false;
            for (std::size_t i = 0; i < Ships.size(); ++i)
                for (const TPlacement There : ShipSquares(Ships[i], Def->Fleet()[i]))
                    Part = Part || (There.Col == Square.Col && There.Row == Square.Row);
            return Part == (Square.Kind != pkWater);
        });
    };
    TGame Game;
    Game.Load(Def);
    std::vector<TPlacement> Shown;
    THint Hint = NextHint(Game.Puzzle());
    for (int k = 0; k < 20 && Hint.Kind == THint::TKind::Step; ++k, Hint = NextHint(Game.Puzzle(), Shown))
        for (const TPlacement& Square : Decided(Hint.Step)) {
            EXPECT_TRUE(InBoth(Square)) << Hint.Text;
            Shown.push_back(Square);
        }
    EXPECT_EQ(Hint.Kind, THint::TKind::Several) << Hint.Text;

    // Every ship but the two free Destroyers, then one of them: the hint finds the other.
    const std::vector<TPlacement> Other = test::TwoWaysOther();
    const std::vector<TPlacement> Kept{Def->Solution()[6], Def->Solution()[7]};
    for (const std::vector<TPlacement>* Destroyers : {&Kept, &Other}) {
        TGame Either;
        Either.Load(Def);
        for (const TMove& Ship : Either.SolutionMoves()) {
            if (Ship.Col > 3 || Ship.Row > 3) {
                ASSERT_TRUE(Either.Apply(Ship)) << SquareName(Ship.Col, Ship.Row);
            }
        }
        ASSERT_TRUE(Either.Apply(TMove::Place(3, (*Destroyers)[0].Col, (*Destroyers)[0].Row, 'H')));
        const THint Hint = NextHint(Either.Puzzle());
        ASSERT_EQ(Hint.Kind, THint::TKind::Step) << Hint.Text;
        ASSERT_EQ(Hint.Step.Ship.size(), 1u) << Hint.Text;
        EXPECT_EQ(SquareName(Hint.Step.Ship[0].Col, Hint.Step.Ship[0].Row),
                  SquareName((*Destroyers)[1].Col, (*Destroyers)[1].Row));
        ASSERT_TRUE(Either.Apply(TMove::Place(3, (*Destroyers)[1].Col, (*Destroyers)[1].Row, 'H')));
        EXPECT_TRUE(Either.Puzzle().IsSolved());
        EXPECT_EQ(NextHint(Either.Puzzle()).Kind, THint::TKind::Solved);
        // The congratulation and the check agree, whichever solution it is.
        EXPECT_EQ(CheckPosition(Either.Puzzle(), Either.PencilNotes()).Text, "No mistakes so far.");
    }
}

TEST(ShipWords, NameTheLineAndTheSpan)
{
    EXPECT_EQ(ShipWords("Cruiser", {{4, 2, pkVFront}, {4, 3, pkVLast}}), "The Cruiser at column 4, rows 2\u20133");
    EXPECT_EQ(ShipWords("Carrier", {{2, 1, pkHFront}, {3, 1, pkMiddle}, {4, 1, pkMiddle}, {5, 1, pkHLast}}),
              "The Carrier at row 1, columns 2\u20135");
    EXPECT_EQ(ShipWords("Destroyer", {{9, 8, pkSingle}}), "The Destroyer at column 9, row 8");
}

struct TCheckCase {
    const char* Name;
    std::vector<TMove> Moves;        // made on case 0
    std::size_t WrongShips;
    std::vector<std::pair<int, int>> WrongNotes;
    const char* Text;
};

std::ostream& operator<<(std::ostream& Out, const TCheckCase& Case) { return Out << Case.Name; }

class CheckTable : public testing::TestWithParam<TCheckCase> {};

TEST_P(CheckTable, OutlinesEveryMistake)
{
    TGame Game;
    Game.LoadCase(0);
    for (const TMove& Move : GetParam().Moves)
        ASSERT_TRUE(Game.Apply(Move)) << GetParam().Name;
    const TCheck Check = CheckPosition(Game.Puzzle(), Game.PencilNotes());
    EXPECT_EQ(Check.WrongShips.size(), GetParam().WrongShips);
    std::vector<std::pair<int, int>> Notes;
    for (const TPlacement& Note : Check.WrongNotes)
        Notes.emplace_back(Note.Col, Note.Row);
    EXPECT_EQ(Notes, GetParam().WrongNotes);
    EXPECT_EQ(Check.Text, GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Table, CheckTable, testing::Values(
    TCheckCase{"Nothing", {}, 0, {}, "No mistakes so far."},
    TCheckCase{"RightShipsAndNotes",
               {TMove::Place(1, 2, 8, 'V'), TMove::Pencil(1, 1, TPencil::Water), TMove::Pencil(2, 1, TPencil::Ship)},
               0, {}, "No mistakes so far."},
    TCheckCase{"AWrongShip", {TMove::Place(2, 7, 1, 'H')}, 1, {}, "1 ship is not right: it is outlined."},
    TCheckCase{"WaterNotedOnAShip", {TMove::Pencil(2, 1, TPencil::Water)}, 0, {{2, 1}},
               "1 pencil note is not right: it is outlined."},
    TCheckCase{"AShipNotedOnWater", {TMove::Pencil(1, 1, TPencil::Ship), TMove::Pencil(10, 10, TPencil::Ship)}, 0,
               {{1, 1}, {10, 10}}, "2 pencil notes are not right: they are outlined."},
    TCheckCase{"ANoteUnderAShipIsHidden", {TMove::Pencil(4, 1, TPencil::Water), TMove::Place(0, 2, 1, 'H')}, 0, {},
               "No mistakes so far."},
    TCheckCase{"BothKinds", {TMove::Place(3, 10, 10, 'H'), TMove::Pencil(1, 1, TPencil::Ship)}, 1, {{1, 1}},
               "1 ship and 1 pencil note are not right: they are outlined."}),
    [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace skerrow

namespace skerrow {
namespace {

struct TTwoWaysCase {
    const char* Name;
    std::vector<TMove> Moves;  // made on "Two ways"
    std::vector<std::string> WrongShips;  // each by its front square
    std::vector<std::pair<int, int>> WrongNotes;
    const char* Text;
};

std::ostream& operator<<(std::ostream& Out, const TTwoWaysCase& Case) { return Out << Case.Name; }

class TwoWaysCheck : public testing::TestWithParam<TTwoWaysCase> {};

// A ship or a note is wrong only where no solution has it together with the ships placed, and
// whatever the congratulation accepts has no mistakes. The solution kept is (1,1) and (3,3) or the
// other way round: the table names squares of both.
TEST_P(TwoWaysCheck, FindsOnlyWhatNoSolutionHas)
{
    // Put on the board as a kept game is, past the rules' refusals (a ship on a square the ships
    // of the other solution cross out).
    TPosition Position{test::TwoWays(), {}, {}};
    for (const TMove& Move : GetParam().Moves)
        (Move.Kind == TMove::TKind::Pencil ? Position.Notes : Position.Ships).push_back(Move);
    TGame Game;
    Game.Resume(Position, {}, 0, 0);
    const TCheck Check = CheckPosition(Game.Puzzle(), Game.PencilNotes());
    std::vector<std::string> Ships;
    for (const auto& Ship : Check.WrongShips)
        Ships.push_back(SquareName(Ship.front().Col, Ship.front().Row));
    EXPECT_EQ(Ships, GetParam().WrongShips);
    std::vector<std::pair<int, int>> Notes;
    for (const TPlacement& Note : Check.WrongNotes)
        Notes.emplace_back(Note.Col, Note.Row);
    EXPECT_EQ(Notes, GetParam().WrongNotes);
    EXPECT_EQ(Check.Text, GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Table, TwoWaysCheck, testing::Values(
    TTwoWaysCase{"NotesOfBothSolutions", {TMove::Pencil(1, 1, TPencil::Ship), TMove::Pencil(3, 1, TPencil::Ship),
                                          TMove::Pencil(2, 2, TPencil::Water)},
                 {}, {}, "No mistakes so far."},
    TTwoWaysCase{"OneSolutionPlaced", {TMove::Place(3, 1, 1, 'H'), TMove::Place(3, 3, 3, 'H')}, {}, {},
                 "No mistakes so far."},
    TTwoWaysCase{"TheOtherSolutionPlaced", {TMove::Place(3, 3, 1, 'H'), TMove::Place(3, 1, 3, 'H')}, {}, {},
                 "No mistakes so far."},
    TTwoWaysCase{"AShipInNoSolution", {TMove::Place(3, 5, 3, 'H')}, {"(5,3)"}, {},
                 "1 ship is not right: it is outlined."},
    TTwoWaysCase{"ShipsOfBothSolutions", {TMove::Place(3, 1, 1, 'H'), TMove::Place(3, 3, 1, 'H')}, {"(3,1)"}, {},
                 "1 ship is not right: it is outlined."},
    TTwoWaysCase{"ANoteAgainstTheShipPlaced", {TMove::Place(3, 3, 1, 'H'), TMove::Pencil(1, 1, TPencil::Ship),
                                               TMove::Pencil(1, 3, TPencil::Water)},
                 {}, {{1, 1}, {1, 3}}, "2 pencil notes are not right: they are outlined."}),
    [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
} // namespace skerrow
