// The generator: for many seeds of every grade, a puzzle that is unique, graded as asked, without a
// given it could spare, and the same each time; every kind of given turns up; and the names.
#include "engine/Generator.h"

#include "engine/Logic.h"
#include "engine/PuzzleCode.h"
#include "engine/Solver.h"
#include "engine/TextFormat.h"

#include "FormatSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace skerrow {
namespace {

const TGrade Grades[] = {TGrade::Easy, TGrade::Medium, TGrade::Hard, TGrade::Expert};

// What is wrong with a generated puzzle, or nothing.
std::vector<std::string> Faults(const TPuzzleDef& Def, TGrade Grade, std::uint64_t Seed, const TBoardPlan& Board = {})
{
    std::vector<std::string> Found;
    if (Def.Name() != GeneratedName(Grade, Seed, Board))
        Found.push_back("named \"" + Def.Name() + "\"");
    std::vector<int> Fleet = Board.Fleet;
    std::sort(Fleet.begin(), Fleet.end(), std::greater<>());
    if (Def.Width() != Board.Width || Def.Height() != Board.Height || Def.Fleet() != Fleet)
        Found.push_back("not a " + std::to_string(Board.Width) + " x " + std::to_string(Board.Height) +
                        " board with the fleet asked for");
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
        // The grader first: it answers quickly for a puzzle within the grade, and the exact
        // solver then has to prove only the puzzles that would make the given spare.
        if (QuickGrade(Less, Grade) <= Grade)
            Found.push_back("the given at " + SquareName(Def.Givens()[i].Col, Def.Givens()[i].Row) +
                            (Solve(Less).Count == 1 ? " is spare" : " goes, and the grader solves a puzzle of many solutions"));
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

// The same properties on boards of other sizes with their default fleets, and with fleets of their
// own; fewer seeds where a puzzle takes longer to check.
struct TBoardCase {
    const char* Name;
    TBoardPlan Board;
    int Seeds;
};

std::ostream& operator<<(std::ostream& Out, const TBoardCase& Case) { return Out << Case.Name; }

class GeneratedBoard : public testing::TestWithParam<TBoardCase> {};

TEST_P(GeneratedBoard, HasUniquePuzzlesOfEveryGradeWithGivensOfEveryKindAndNoneSpare)
{
    const TBoardCase& Case = GetParam();
    const std::uint64_t First = test::FromEnv("SKERROW_GENERATOR_SEED", 1);
    const auto Seeds = static_cast<std::uint64_t>(Case.Seeds) * test::FromEnv("SKERROW_GENERATOR_BOARD_ROUNDS", 1);
    std::cout << Seeds << " seeds per grade from " << First << " (SKERROW_GENERATOR_SEED, SKERROW_GENERATOR_BOARD_ROUNDS)\n";
    std::set<char> Kinds;  // as the text format writes them
    for (TGrade Grade : Grades)
        for (std::uint64_t Seed = First; Seed < First + Seeds; ++Seed) {
            const TPuzzleDefPtr Def = Generate(Grade, Seed, Case.Board);
            EXPECT_EQ(Faults(*Def, Grade, Seed, Case.Board), std::vector<std::string>{}) << WritePuzzle(*Def);
            for (const TPlacement& Given : Def->Givens())
                Kinds.insert("<>^v+o.~*"[Given.Kind]);
        }
    // Every kind the fleet has: ends with ships of two squares or more, middles with three or more.
    const auto Longest = *std::max_element(Case.Board.Fleet.begin(), Case.Board.Fleet.end());
    std::string Expected = "*~";
    Expected += std::count(Case.Board.Fleet.begin(), Case.Board.Fleet.end(), 1) > 0 ? "o" : "";
    Expected += Longest >= 2 ? "<>^v" : "";
    Expected += Longest >= 3 ? "+" : "";
    EXPECT_EQ(Kinds, std::set<char>(Expected.begin(), Expected.end()));
}

const TBoardCase Boards[] = {
    {"Six", DefaultPlan(6, 6), 40},
    {"Twelve", DefaultPlan(12, 12), 12},
    {"Fifteen", DefaultPlan(15, 15), 5},
    {"TwelveByNine", DefaultPlan(12, 9), 20},
    {"SevenByFourteen", DefaultPlan(7, 14), 20},
    {"TenWithFiveSquareShips", {10, 10, {5, 5, 4, 3, 3, 2, 1, 1}}, 15},
    {"ThirteenByElevenOfSmallShips", {13, 11, {2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1}}, 8},
};

INSTANTIATE_TEST_SUITE_P(Boards, GeneratedBoard, testing::ValuesIn(Boards),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A solve that stops at its bound proves nothing, not even that two solutions remain: with solves
// that all stop at once, on the board where the solver leads, the reasoning makes the puzzles, and
// they are as sound as ever.
TEST(Generator, MakesSoundPuzzlesWhenTheSolverDecidesNothing)
{
    const TSolveBound AtOnce{.Nodes = 1};
    ASSERT_TRUE(Solve(*Generate(TGrade::Easy, 1), 2, AtOnce).Undecided) << "a bound that stops no solve";
    for (TGrade Grade : Grades)
        for (std::uint64_t Seed : {1u, 2u, 3u}) {
            const TPuzzleDefPtr Def = Generate(Grade, Seed, TBoardPlan{}, AtOnce);
            EXPECT_EQ(Faults(*Def, Grade, Seed), std::vector<std::string>{}) << WritePuzzle(*Def);
        }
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

// The same for one name of each other size, whole as the tool writes it.
TEST(Generator, KeepsWhatANameMeansOnEveryBoard)
{
    struct TPinned {
        TGrade Grade;
        std::uint64_t Seed;
        int Width, Height;
        const char* Code;
    };
    const TPinned Pinned[] = {
        {TGrade::Hard, 48213, 10, 10, "10x10:2302332212/1511503202/iWcWgMzpRmS"},
        {TGrade::Hard, 48213, 6, 6, "6x6f322111:141013/121204/sB"},
        {TGrade::Hard, 48213, 12, 12, "12x12f544333222211111:512431615034/406032416243/dScRyWnOzRuLoMeBgOfO"},
        {TGrade::Hard, 48213, 15, 15,
         "15x15f55444333322222111111:624334453701035/342424441721813/"
         "dOwSaMeBqTcWWmWWbTbTgWzcWWpLbMbBpOwMbLwWgR"},
        {TGrade::Hard, 48213, 12, 9, "12x9:202114021403/401234132/OhRznTzrBdO"},
        {TGrade::Expert, 7, 15, 15,
         "15x15f55444333322222111111:044343361618223/446217243170720/"
         "cMzaSgOjWyMcMzbObOzmScWdWuWaWpB"},
    };
    for (const TPinned& P : Pinned) {
        const TPuzzleDefPtr Def = Generate(P.Grade, P.Seed, DefaultPlan(P.Width, P.Height));
        EXPECT_EQ(PuzzleCode(*Def), P.Code) << Def->Name();
    }
    EXPECT_EQ(WritePuzzle(*Generate(TGrade::Hard, 48213, DefaultPlan(6, 6))), R"(name: Hard 6x6 #48213
fleet: 3 2 2 1 1 1
    1 4 1 0 1 3
 1  . . . . . .
 2  . . . . . .
 1  . . . . . .
 2  . v . . . .
 0  . . . . . .
 4  . . . . . .
)");
}

TEST(Generator, RefusesToMakeAPuzzleThatNeedsSearch)
{
    EXPECT_THROW(Generate(TGrade::Search, 1), std::invalid_argument);
}

TEST(Generator, MakesADifferentPuzzleForEachBoard)
{
    const TPuzzleDefPtr Square = Generate(TGrade::Medium, 3, DefaultPlan(12, 9));
    const TPuzzleDefPtr Turned = Generate(TGrade::Medium, 3, DefaultPlan(9, 12));
    EXPECT_EQ(Turned->Width(), 9);
    EXPECT_EQ(Turned->Height(), 12);
    EXPECT_NE(PuzzleCode(*Square), PuzzleCode(*Turned));
    EXPECT_EQ(*Generate(TGrade::Medium, 3, DefaultPlan(9, 12)), *Turned);
    // The fleet is taken in any order.
    EXPECT_EQ(*Generate(TGrade::Easy, 3, {8, 8, {1, 2, 3, 1, 2}}), *Generate(TGrade::Easy, 3, {8, 8, {3, 2, 2, 1, 1}}));
}

// The fleet of each size, as counts of ships of 1, 2, 3, 4 and 5 squares.
struct TFleetCase {
    int Width, Height;
    std::vector<int> Counts;
};

TEST(DefaultFleet, IsTheFleetPuzzlesOfTheSizeUse)
{
    const TFleetCase Cases[] = {
        {6, 6, {3, 2, 1}},        {7, 7, {2, 2, 2, 1}},       {8, 8, {4, 3, 2, 1}},       {9, 9, {3, 2, 1, 1, 1}},
        {10, 10, {4, 3, 2, 1}},   {11, 11, {5, 4, 3, 2, 1}},  {12, 12, {5, 4, 3, 2, 1}},  {13, 13, {5, 4, 3, 2, 1}},
        {14, 14, {6, 5, 4, 3, 2}}, {15, 15, {6, 5, 4, 3, 2}},
        // Other boards take the square board's nearest in area, the smaller of two as near.
        {12, 9, {4, 3, 2, 1}},    // 108 squares: 10 x 10 (100) before 11 x 11 (121)
        {9, 12, {4, 3, 2, 1}},
        {15, 6, {3, 2, 1, 1, 1}},  // 90: 9 x 9 (81) and 10 x 10 (100) as near
        {6, 7, {3, 2, 1}},        // 42: 6 x 6 (36) and 7 x 7 (49)
        {15, 14, {6, 5, 4, 3, 2}}, // 210: 14 x 14 (196)
        {13, 15, {6, 5, 4, 3, 2}}, // 195: 14 x 14 (196)
        {11, 12, {5, 4, 3, 2, 1}}, // 132: 11 x 11 (121) before 12 x 12 (144)
        {6, 15, {3, 2, 1, 1, 1}},
    };
    for (const TFleetCase& Case : Cases) {
        EXPECT_EQ(DefaultFleet(Case.Width, Case.Height), FleetFromCounts(Case.Counts)) << Case.Width << " x " << Case.Height;
        EXPECT_NO_THROW(CheckBoardPlan(DefaultPlan(Case.Width, Case.Height))) << Case.Width << " x " << Case.Height;
    }
    EXPECT_EQ(DefaultFleet(10, 10), StandardFleet());
    EXPECT_THROW(DefaultFleet(5, 10), std::invalid_argument);
    EXPECT_THROW(DefaultFleet(10, 16), std::invalid_argument);
}

TEST(DefaultFleet, ComesFromCountsLongestFirst)
{
    EXPECT_EQ(FleetFromCounts({4, 3, 2, 1}), StandardFleet());
    EXPECT_EQ(FleetFromCounts({0, 0, 0, 0, 2}), (std::vector<int>{5, 5}));
    EXPECT_EQ(FleetFromCounts({1, 0, 1}), (std::vector<int>{3, 1}));
    EXPECT_EQ(FleetFromCounts({}), std::vector<int>{});
    EXPECT_THROW(FleetFromCounts({1, 1, 1, 1, 1, 1}), std::invalid_argument);
    EXPECT_THROW(FleetFromCounts({1, -1}), std::invalid_argument);
}

// Boards no puzzle can be made for, refused before any attempt with what is wrong.
struct TBadBoard {
    const char* Name;
    TBoardPlan Board;
    const char* Why;
};

std::ostream& operator<<(std::ostream& Out, const TBadBoard& Bad) { return Out << Bad.Name; }

class RefusedBoard : public testing::TestWithParam<TBadBoard> {};

TEST_P(RefusedBoard, IsRefusedSayingWhy)
{
    for (const bool Generating : {false, true}) {
        try {
            if (Generating)
                Generate(TGrade::Easy, 1, GetParam().Board);
            else
                CheckBoardPlan(GetParam().Board);
            ADD_FAILURE() << (Generating ? "a puzzle was made" : "the board passed");
        } catch (const std::invalid_argument& Refused) {
            EXPECT_EQ(std::string(Refused.what()), GetParam().Why);
        }
    }
}

const TBadBoard BadBoards[] = {
    {"TooNarrow", {5, 10, StandardFleet()}, "the board is 5 squares wide; boards are 6 to 15 squares wide"},
    {"TooHigh", {10, 16, StandardFleet()}, "the board is 16 squares high; boards are 6 to 15 squares high"},
    {"NoShips", {8, 8, {}}, "the fleet has no ships"},
    {"LongShip", {8, 8, {6, 1}}, "a ship of 6 squares; ships are 1 to 5 squares long"},
    {"TooManySquares", {6, 6, {5, 5, 5, 5}},
     "a fleet of 4 ships and 20 squares cannot fit on a 6 x 6 board without ships touching"},
    // Room for the squares by the count of 2 x 2 blocks, but no layout.
    {"NoLayout", {6, 6, {5, 5, 5, 1}}, "the fleet 5 5 5 1 does not fit on a 6 x 6 board without ships touching"},
    {"NoLayoutOfShortShips", {6, 6, {3, 3, 3, 3, 3}},
     "the fleet 3 3 3 3 3 does not fit on a 6 x 6 board without ships touching"},
};

INSTANTIATE_TEST_SUITE_P(Boards, RefusedBoard, testing::ValuesIn(BadBoards),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct TNameCase {
    const char* Name;
    std::optional<std::pair<TGrade, std::uint64_t>> Means;
};

std::ostream& operator<<(std::ostream& Out, const TNameCase& Case) { return Out << '"' << Case.Name << '"'; }

class PuzzleName : public testing::TestWithParam<TNameCase> {};

// The grade and seed a name stands for, when it names a 10 x 10 puzzle under its own spelling.
std::optional<std::pair<TGrade, std::uint64_t>> GradeAndSeed(std::string_view Name)
{
    const std::optional<TPuzzleName> Read = ParsePuzzleName(Name);
    if (!Read)
        return std::nullopt;
    EXPECT_EQ(Read->Width, 10);
    EXPECT_EQ(Read->Height, 10);
    EXPECT_EQ(Read->Name, Name);
    return std::pair{Read->Grade, Read->Seed};
}

TEST_P(PuzzleName, ParsesAsGenerateWritesIt)
{
    EXPECT_EQ(GradeAndSeed(GetParam().Name), GetParam().Means);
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
    return test::CaseName(Info.index, Info.param.Name);
});

TEST(PuzzleName, NamesEveryGeneratedPuzzle)
{
    for (TGrade Grade : Grades) {
        const TPuzzleDefPtr Def = Generate(Grade, 12);
        EXPECT_EQ(GradeAndSeed(Def->Name()), (std::pair{Grade, std::uint64_t{12}}));
    }
}

} // namespace
} // namespace skerrow
