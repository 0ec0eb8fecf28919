// The generator: for many seeds of every grade, a puzzle that is unique, graded as asked, without a
// given it could spare, and the same each time; every kind of given turns up; and the names.
#include "engine/Generator.h"

#include "engine/Logic.h"
#include "engine/PuzzleCode.h"
#include "engine/Solver.h"
#include "engine/TextFormat.h"

#include "FormatSupport.h"

#include <gtest/gtest.h>

#include <cctype>
#include <iostream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace skerrow {
namespace {

const TGrade Grades[] = {TGrade::Easy, TGrade::Medium, TGrade::Hard, TGrade::Expert};

// What is wrong with a generated puzzle, or nothing.
std::vector<std::string> Faults(const TPuzzleDef& Def, TGrade Grade, std::uint64_t Seed)
{
    std::vector<std::string> Found;
    if (Def.Name() != std::string(GradeName(Grade)) + " #" + std::to_string(Seed))
        Found.push_back("named \"" + Def.Name() + "\"");
    if (Def.Width() != 10 || Def.Height() != 10 || !Def.HasStandardFleet())
        Found.push_back("not a 10 x 10 board with the standard fleet");
    const TSolveResult Solutions = Solve(Def);
    if (Solutions.Count != 1)
        Found.push_back(std::to_string(Solutions.Count) + " solutions");
    else if (Solutions.Solutions[0] != Def.Solution())
        Found.push_back("the definition's solution is not the one the solver finds");
    if (const TGrade Graded = QuickGrade(Def); Graded != Grade)
        Found.push_back(std::string("graded ") + GradeName(Graded));
    if (const TGradeResult Explained = skerrow::Grade(Def); Explained.Grade != Grade || !Explained.Solved)
        Found.push_back("the grader that explains its steps grades it otherwise");
    for (std::size_t i = 0; i < Def.Givens().size(); ++i) {
        TPuzzleData Without = Def.Data();
        Without.Givens.erase(Without.Givens.begin() + static_cast<std::ptrdiff_t>(i));
        const TPuzzleDef Less(Without);
        if (Solve(Less).Count == 1 && QuickGrade(Less) <= Grade)
            Found.push_back("the given at " + SquareName(Def.Givens()[i].Col, Def.Givens()[i].Row) + " is spare");
    }
    return Found;
}

TEST(Generator, MakesUniquePuzzlesOfTheGradeAskedWithoutSpareGivens)
{
    const std::uint64_t First = test::FromEnv("SKERROW_GENERATOR_SEED", 1);
    const int Seeds = static_cast<int>(test::FromEnv("SKERROW_GENERATOR_SEEDS", 50));
    std::cout << Seeds << " seeds per grade from " << First << " (SKERROW_GENERATOR_SEED, SKERROW_GENERATOR_SEEDS)\n";
    std::set<TPartKind> Kinds;
    for (TGrade Grade : Grades)
        for (std::uint64_t Seed = First; Seed < First + static_cast<std::uint64_t>(Seeds); ++Seed) {
            const TPuzzleDefPtr Def = Generate(Grade, Seed);
            EXPECT_EQ(Faults(*Def, Grade, Seed), std::vector<std::string>{}) << WritePuzzle(*Def);
            for (const TPlacement& Given : Def->Givens())
                Kinds.insert(Given.Kind);
        }
    EXPECT_EQ(Kinds, (std::set<TPartKind>{pkHFront, pkHLast, pkVFront, pkVLast, pkMiddle, pkSingle, pkWater, pkShipPart}));
}

TEST(Generator, MakesTheSamePuzzleForAGradeAndSeed)
{
    for (TGrade Grade : Grades)
        for (std::uint64_t Seed : {0u, 5u, 48213u}) {
            const TPuzzleDefPtr First = Generate(Grade, Seed), Again = Generate(Grade, Seed);
            EXPECT_EQ(*First, *Again) << GradeName(Grade) << " #" << Seed;
            EXPECT_EQ(WritePuzzle(*First), WritePuzzle(*Again));
        }
    EXPECT_NE(*Generate(TGrade::Hard, 1), *Generate(TGrade::Hard, 2));
}

// The puzzles two names stand for, as their codes. The same on every machine and build; a change
// to the generator, the solver or the grader that changes them changes what every name means.
TEST(Generator, KeepsWhatANameMeans)
{
    EXPECT_EQ(PuzzleCode(*Generate(TGrade::Easy, 1)), "10x10:2221241231/2602221140/eWdBaWbWySmTbWzWbO");
    EXPECT_EQ(PuzzleCode(*Generate(TGrade::Expert, 48213)), "10x10:4013123123/2115314120/zpWsWcWbWpB");
}

TEST(Generator, RefusesToMakeAPuzzleThatNeedsSearch)
{
    EXPECT_THROW(Generate(TGrade::Search, 1), std::invalid_argument);
}

struct TNameCase {
    const char* Name;
    std::optional<std::pair<TGrade, std::uint64_t>> Means;
};

std::ostream& operator<<(std::ostream& Out, const TNameCase& Case) { return Out << '"' << Case.Name << '"'; }

class PuzzleName : public testing::TestWithParam<TNameCase> {};

TEST_P(PuzzleName, ParsesAsGenerateWritesIt)
{
    EXPECT_EQ(ParsePuzzleName(GetParam().Name), GetParam().Means);
}

const TNameCase Names[] = {
    {"Easy #0", std::pair{TGrade::Easy, 0u}},
    {"Medium #7", std::pair{TGrade::Medium, 7u}},
    {"Hard #48213", std::pair{TGrade::Hard, 48213u}},
    {"Expert #18446744073709551615", std::pair{TGrade::Expert, 18446744073709551615u}},
    {"", std::nullopt},
    {"Hard", std::nullopt},
    {"Hard #", std::nullopt},
    {"Hard 48213", std::nullopt},
    {"Hard#48213", std::nullopt},
    {"Hard  #48213", std::nullopt},
    {" Hard #48213", std::nullopt},
    {"Hard #48213 ", std::nullopt},
    {"Hard # 48213", std::nullopt},
    {"hard #48213", std::nullopt},
    {"HARD #48213", std::nullopt},
    {"Search #1", std::nullopt},
    {"Hard #-1", std::nullopt},
    {"Hard #+1", std::nullopt},
    {"Hard #01", std::nullopt},
    {"Hard #0x1f", std::nullopt},
    {"Hard #12a", std::nullopt},
    {"Expert #18446744073709551616", std::nullopt},
    {"Puzzle 202", std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Names, PuzzleName, testing::ValuesIn(Names), [](const auto& Info) {
    std::string Name;
    for (char c : std::string(Info.param.Name))
        Name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return "n" + std::to_string(Info.index) + "_" + Name;
});

TEST(PuzzleName, NamesEveryGeneratedPuzzle)
{
    for (TGrade Grade : Grades) {
        const TPuzzleDefPtr Def = Generate(Grade, 12);
        EXPECT_EQ(ParsePuzzleName(Def->Name()), (std::pair{Grade, std::uint64_t{12}}));
    }
}

} // namespace
} // namespace skerrow
