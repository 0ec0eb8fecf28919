// The hint ladder and the trail of hints: three rungs a hint, each saying its own part and counting
// as a hint of its kind; the trail kept through moves that agree with it, and a move against a
// hint dropping exactly that hint and the hints built on it; on a puzzle with two solutions, a
// hint that rests on a placed ship goes with it.
#include "Support.h"

#include "engine/TextFormat.h"
#include "game/HintTrail.h"
#include "game/Playable.h"

#include <gtest/gtest.h>

#include <sstream>

namespace skerrow {
namespace {


TPuzzleDefPtr Playable(const char* Text)
{
    std::istringstream In(Text);
    return MakePlayable(ReadPuzzles(In, "fixture").front()).Def;
}

std::vector<int> Numbers(const THintTrail& Trail)
{
    std::vector<int> Found;
    for (const TTrailHint& Hint : Trail.Hints())
        Found.push_back(Hint.Number);
    return Found;
}

// Asks until Count hints have shown their conclusions.
void Conclude(THintTrail& Trail, const TGame& Game, int Count)
{
    while (Trail.Hints().size() < static_cast<std::size_t>(Count) || !Trail.Last()->Concluded())
        ASSERT_NE(Trail.Ask(Game.Puzzle()).Hint, nullptr);
}

struct TRungCase {
    int Number;
    THintRung Rung;
    const char* Text;
};

TEST(HintLadder, EachHintTellsThePlaceThenTheReasoningThenTheConclusion)
{
    TGame Game;
    Game.Load(Playable(test::RowCompletedText));
    THintTrail Trail;
    const TRungCase Rungs[] = {
        {1, THintRung::Place, "Look at (6,3)."},
        {1, THintRung::Reasoning,
         "Given shapes: (6,3) is the south end of a ship, so its ship continues north into (6,2) and its other sides "
         "are water."},
        {1, THintRung::Conclusion, "Water at (5,3), (7,3) and (6,4); a ship part at (6,2)."},
        // The header of row 2 reads 1/0: the words say where its part is, and that it is not placed.
        {2, THintRung::Place, "Look at row 2."},
        {2, THintRung::Reasoning,
         "Line complete: Row 2 already has its 1 ship part, counting (6,2), found before but not placed yet, so its "
         "other squares are water."},
        {2, THintRung::Conclusion, "Water at (1,2), (2,2), (3,2), (4,2), (5,2), (7,2), (8,2), (9,2) and (10,2)."},
    };
    for (const TRungCase& Rung : Rungs) {
        const TAsked Asked = Trail.Ask(Game.Puzzle());
        ASSERT_NE(Asked.Hint, nullptr) << Rung.Text;
        EXPECT_EQ(Asked.Hint->Number, Rung.Number);
        EXPECT_EQ(Asked.Rung, Rung.Rung) << Rung.Text;
        EXPECT_EQ(Asked.Text, Rung.Text);
        EXPECT_TRUE(Asked.Counts);
        // A hint's squares tell the next hint only once its conclusion is shown.
        EXPECT_EQ(Trail.Told().size(), Rung.Number == 1 && Rung.Rung != THintRung::Conclusion ? 0u
                                       : Rung.Number == 1                                     ? 4u
                                       : Rung.Rung != THintRung::Conclusion                    ? 4u
                                                                                               : 13u);
    }
    EXPECT_EQ(Trail.Last()->BuiltOn, std::vector<int>{1}) << "row 2's part is the first hint's";

    // Placed, the part is on the board, and the words say so.
    TGame Placed;
    Placed.Load(Playable(test::RowCompletedText));
    ASSERT_TRUE(Placed.Apply(TMove::Place(2, 6, 2, 'V')));
    TLogicSolver Solver(*Placed.Puzzle().Definition());
    Solver.Know(6, 2, pkVFront);
    Solver.Know(6, 3, pkVLast);
    bool Said = false;
    while (std::optional<TLogicStep> Step = Solver.Next())
        if (Step->Technique == "Line complete" && Step->Lines.front() == TBoardLine{TBoardLine::TKind::Row, 2}) {
            EXPECT_EQ(Step->Sentence, "Row 2 already holds its 1 ship part, so its other squares are water.");
            Said = true;
        }
    EXPECT_TRUE(Said);
}

struct TAgainstCase {
    const char* Name;
    TMove Move;
    std::vector<int> Left;  // the hints kept, of the seven given
    const char* Text;
};

std::ostream& operator<<(std::ostream& Out, const TAgainstCase& Case) { return Out << Case.Name; }

class MoveAgainstAHint : public testing::TestWithParam<TAgainstCase> {};

// Seven hints: 2, 3 and 4 build on 1; 6 on 1 and 5; 7 on 2 and 5.
TEST_P(MoveAgainstAHint, DropsItAndTheHintsBuiltOnIt)
{
    TGame Game;
    Game.Load(Playable(test::RowCompletedText));
    THintTrail Trail;
    Conclude(Trail, Game, 7);
    ASSERT_EQ(Trail.Find(7)->BuiltOn, (std::vector<int>{2, 5}));
    ASSERT_TRUE(Game.Apply(GetParam().Move));
    const TDropped Dropped = Trail.Follow(Game.Puzzle(), Game.PencilNotes());
    EXPECT_EQ(Numbers(Trail), GetParam().Left);
    EXPECT_EQ(Dropped.Text, GetParam().Text);
    // The next hint builds on those that are left, and is numbered after every hint given.
    const TAsked Next = Trail.Ask(Game.Puzzle());
    ASSERT_NE(Next.Hint, nullptr);
    EXPECT_EQ(Next.Hint->Number, 8);
}

INSTANTIATE_TEST_SUITE_P(Table, MoveAgainstAHint, testing::Values(
    TAgainstCase{"AShipThatAgrees", TMove::Place(2, 6, 2, 'V'), {1, 2, 3, 4, 5, 6, 7}, ""},
    TAgainstCase{"ANoteThatAgrees", TMove::Pencil(1, 2, TPencil::Water), {1, 2, 3, 4, 5, 6, 7}, ""},
    TAgainstCase{"WaterNotedOnThePartOfTheFirst", TMove::Pencil(6, 2, TPencil::Water), {5},
                 "Hint 1 (Given shapes) is dropped: water is noted at (6,2), where it decided a ship part. With it go "
                 "hints 2, 3, 4, 6 and 7, built on it."},
    TAgainstCase{"APartNotedOnTheWaterOfTheSecond", TMove::Pencil(1, 2, TPencil::Ship), {1, 3, 4, 5, 6},
                 "Hint 2 (Line complete) is dropped: a ship part is noted at (1,2), where it decided water. With it "
                 "go hint 7, built on it."},
    // A ship on row 2's water fills the row: its one part, which the first hint found, is crossed out.
    TAgainstCase{"AShipThatFillsRowTwo", TMove::Place(3, 1, 2, 'H'), {5},
                 "Hint 1 (Given shapes) is dropped: the board shows (6,2) as water, where it decided a ship part. "
                 "With it go hints 2, 3, 4, 6 and 7, built on it."},
    TAgainstCase{"APartNotedOnTheWaterOfTheFifth", TMove::Pencil(8, 3, TPencil::Ship), {1, 2, 3, 4},
                 "Hint 5 (Given shapes) is dropped: a ship part is noted at (8,3), where it decided water. With it go "
                 "hints 6 and 7, built on it."}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(HintTrail, AWrongShipIsNamedOnceAndCountsOnce)
{
    TGame Game;
    Game.LoadCase(0);
    ASSERT_TRUE(Game.Apply(TMove::Place(2, 7, 1, 'H')));
    THintTrail Trail;
    const TAsked First = Trail.Ask(Game.Puzzle());
    ASSERT_NE(First.Hint, nullptr);
    EXPECT_EQ(First.Rung, THintRung::Conclusion);
    EXPECT_TRUE(First.Counts);
    EXPECT_EQ(First.Text, "The Cruiser at row 1, columns 7\u20138 is not part of the solution.");
    const TAsked Again = Trail.Ask(Game.Puzzle());
    EXPECT_EQ(Again.Hint, First.Hint);
    EXPECT_FALSE(Again.Counts);
    ASSERT_TRUE(Game.Undo());
    const TAsked Next = Trail.Ask(Game.Puzzle());
    ASSERT_NE(Next.Hint, nullptr);
    EXPECT_EQ(Next.Hint->Number, 2);
    EXPECT_EQ(Next.Rung, THintRung::Place);
}

// Two ways to finish: from the givens no hint can choose, and the hint says so. With a Destroyer
// of the other solution placed, the hints go on from it, and go when it goes.
TEST(HintTrail, OnTwoSolutionsHintsRestOnTheShipsPlaced)
{
    TGame Game;
    Game.Load(test::TwoWays());
    THintTrail Trail;
    TAsked Asked = Trail.Ask(Game.Puzzle());
    for (int k = 0; k < 30 && Asked.Hint; ++k)
        Asked = Trail.Ask(Game.Puzzle());
    EXPECT_EQ(Asked.Other.Kind, THint::TKind::Several) << Asked.Text;
    EXPECT_FALSE(Asked.Counts);
    Trail.Clear();

    const std::vector<TPlacement> Other = test::TwoWaysOther();
    ASSERT_TRUE(Game.Apply(TMove::Place(3, 5, 10, 'H')));  // where the totals put it
    ASSERT_TRUE(Game.Apply(TMove::Place(3, Other[0].Col, Other[0].Row, 'H')));
    Conclude(Trail, Game, 1);
    const TTrailHint& Hint = *Trail.Last();
    const std::vector<TPlacement> Decides = Hint.Decides();
    ASSERT_EQ(Decides.size(), 1u) << Hint.Hint.Text;
    EXPECT_EQ(SquareName(Decides[0].Col, Decides[0].Row), SquareName(Other[1].Col, Other[1].Row)) << Hint.Hint.Text;
    EXPECT_NE(Decides[0].Kind, pkWater);
    EXPECT_TRUE(Trail.Follow(Game.Puzzle(), Game.PencilNotes()).Numbers.empty());
    ASSERT_TRUE(Game.Apply(TMove::Remove(Other[0].Col, Other[0].Row)));
    const TDropped Dropped = Trail.Follow(Game.Puzzle(), Game.PencilNotes());
    EXPECT_EQ(Dropped.Numbers, std::vector<int>{1});
    EXPECT_EQ(Dropped.Text, "Hint 1 (" + Hint.Hint.Step.Technique + ") is dropped: it reasoned from a ship at " +
                                SquareName(Other[0].Col, Other[0].Row) + " that is no longer on the board.");
}

} // namespace
} // namespace skerrow
