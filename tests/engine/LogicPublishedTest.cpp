// The logical solver on the published puzzles (read where they lie, see SKERROW_PUBLISHED_PUZZLES),
// against the exact solver: no step contradicts a solution, a unique puzzle the grader finishes
// ends on its solution, the quick grade agrees, and steps from players' positions half-way through
// a unique puzzle agree with its solution too. Prints the grades.
#include "engine/Solver.h"
#include "engine/TextFormat.h"

#include "LogicSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace skerrow {
namespace {

using test::TGrid;

class PublishedLogic : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string Path = SKERROW_PUBLISHED_PUZZLES;
        if (!std::filesystem::exists(Path))
            GTEST_SKIP() << "no published puzzles at " << Path << " (set SKERROW_PUBLISHED_PUZZLES)";
        Puzzles = ReadPuzzleFile(Path);
    }

    static std::vector<TGrid> SolutionsOf(const TPuzzleDef& Def)
    {
        std::vector<TGrid> Grids;
        for (const std::vector<TPlacement>& Solution : Solve(Def, 2).Solutions)
            Grids.push_back(test::SolutionGrid(Def, Solution));
        return Grids;
    }

    std::vector<TPuzzleDefPtr> Puzzles;
};

TEST_F(PublishedLogic, EveryStepAgreesWithTheSolutionsAndTheQuickGradeWithTheGrader)
{
    std::map<std::string, int> Grades;
    int Unique = 0;
    for (const TPuzzleDefPtr& Def : Puzzles) {
        const std::vector<TGrid> Solutions = SolutionsOf(*Def);
        ASSERT_FALSE(Solutions.empty()) << Def->Name();
        const TGradeResult Result = Grade(*Def);
        ASSERT_TRUE(Result.Grade.has_value()) << Def->Name() << " seen as contradicted";
        TGrid Known = test::GivenGrid(*Def);
        for (const TLogicStep& Step : Result.Steps) {
            ASSERT_EQ(test::Disagreement(Step, Solutions), "") << Def->Name() << ": " << Step.Technique;
            test::AddStep(Known, Step);
        }
        EXPECT_EQ(QuickGrade(*Def), *Result.Grade) << Def->Name();
        if (Solutions.size() > 1) {
            EXPECT_FALSE(Result.Solved) << Def->Name() << " has several solutions";
            EXPECT_EQ(*Result.Grade, TGrade::Search) << Def->Name();
            continue;
        }
        ++Unique;
        ++Grades[GradeName(*Result.Grade)];
        if (Result.Solved) {
            EXPECT_EQ(test::Show(test::ShipsOnly(Known)), test::Show(test::ShipsOnly(Solutions[0]))) << Def->Name();
        }
    }
    std::cout << "grades of the " << Unique << " unique puzzles:";
    for (const auto& [Name, Count] : Grades)
        std::cout << ' ' << Name << ' ' << Count;
    std::cout << '\n';
    EXPECT_GT(Unique, 0);
}

TEST_F(PublishedLogic, StepsFromAPlayersPositionAgreeWithTheSolution)
{
    for (const TPuzzleDefPtr& Def : Puzzles) {
        const std::vector<TGrid> Solutions = SolutionsOf(*Def);
        if (Solutions.size() != 1)
            continue;
        // The player has found every other ship square and crossed out every third water square
        // of the solution, reading the board row by row.
        const TGrid& Solution = Solutions[0];
        TLogicSolver Solver(*Def);
        int Seen = 0;
        for (int r = 0; r < Def->Height(); ++r)
            for (int c = 0; c < Def->Width(); ++c) {
                const char Here = Solution[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                ++Seen;
                if (Here == '~' ? Seen % 3 == 0 : Seen % 2 == 0)
                    Solver.Know(c + 1, r + 1, Here == '~' ? pkWater : pkShipPart);
            }
        ASSERT_FALSE(Solver.Contradicted()) << Def->Name();
        while (std::optional<TLogicStep> Step = Solver.Next())
            ASSERT_EQ(test::Disagreement(*Step, Solutions), "") << Def->Name() << ": " << Step->Technique;
        EXPECT_FALSE(Solver.Contradicted()) << Def->Name();
    }
}

} // namespace
} // namespace skerrow
