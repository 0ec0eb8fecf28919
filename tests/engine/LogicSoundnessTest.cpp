// The logical solver never decides a square against a solution: random small puzzles (6 x 6,
// three or four ships, some totals unknown, givens of every kind, some with no solution at all)
// and random players' positions, checked step by step against the brute force of LogicSupport.
//
// Replay a failure with SKERROW_TEST_SEED=<seed printed>; SKERROW_TEST_ROUNDS sets the count.
#include "LogicSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>

namespace skerrow {
namespace {

using test::TGrid;

// SplitMix64: a fixed generator, so a seed replays the same puzzles everywhere.
class TRandom {
public:
    // Any seed will do, zero included, since the state is advanced before it is mixed.
    explicit TRandom(unsigned long long Seed) : State(Seed) {}
    unsigned long long Next()
    {
        // State itself is only a counter: the two multiply steps mix a copy, so the odd increment
        // takes it through all 2^64 values before it repeats.
        unsigned long long z = (State += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // The remainder lies in 0 to n - 1, so n must be positive. Each call uses up one draw, even
    // for n = 1: a call added, dropped or reordered changes every puzzle a seed gives after it.
    int Below(int n) { return static_cast<int>(Next() % static_cast<unsigned long long>(n)); }
    bool OneIn(int n) { return Below(n) == 0; }

private:
    unsigned long long State;
};

constexpr int Side = 6;

// A random layout of the fleet, as a solution grid; empty when the ships did not fit.
TGrid RandomLayout(TRandom& Rng, const std::vector<int>& Fleet)
{
    TGrid Grid(Side, std::string(Side, '~'));
    // Looks at the square and its eight neighbours, counted from 0; neighbours off the board are
    // skipped, so ships may lie along the edge.
    auto Free = [&](int c, int r) {
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                const int x = c + dc, y = r + dr;
                if (x >= 0 && y >= 0 && x < Side && y < Side && Grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] != '~')
                    return false;
            }
        return true;
    };
    for (int Length : Fleet) {
        bool Placed = false;
        for (int Try = 0; Try < 100 && !Placed; ++Try) {
            const bool Across = Rng.OneIn(2);
            // The start is limited so that the ship stays on the board: a ship of 4 across starts
            // in columns 0 to 2, and its last part reaches column 5 at most.
            const int c = Rng.Below(Across ? Side - Length + 1 : Side), r = Rng.Below(Across ? Side : Side - Length + 1);
            bool Fits = true;
            // All squares are tested before any is written, because Free would take the ship's own
            // parts for a neighbouring ship.
            for (int k = 0; k < Length && Fits; ++k)
                Fits = Free(c + (Across ? k : 0), r + (Across ? 0 : k));
            if (!Fits)
                continue;
            // Length 1 is tested first, as its only part is both front and last. A ship of 3
            // downwards is written as ^, + and v.
            for (int k = 0; k < Length; ++k)
                Grid[static_cast<std::size_t>(r + (Across ? 0 : k))][static_cast<std::size_t>(c + (Across ? k : 0))] =
                    Length == 1 ? 'o' : k == 0 ? (Across ? '<' : '^') : k == Length - 1 ? (Across ? '>' : 'v') : '+';
            Placed = true;
        }
        // One ship without a place in 100 tries gives up the whole layout; RandomPuzzle then
        // starts again with a new fleet.
        if (!Placed)
            return {};
    }
    return Grid;
}

// The inverse of PartChar, found by trying each kind; a character of none of them gives pkNone.
TPartKind KindOf(char Ch)
{
    for (TPartKind K : {pkHFront, pkHLast, pkVFront, pkVLast, pkMiddle, pkSingle, pkWater})
        if (test::PartChar(K) == Ch)
            return K;
    return pkNone;
}

// A random square of Grid as a given: its content, or a ship part of unknown kind.
TPlacement RandomShown(TRandom& Rng, const TGrid& Grid)
{
    const int c = Rng.Below(Side), r = Rng.Below(Side);
    TPartKind Kind = KindOf(Grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    // Water keeps its kind and uses no draw here; one ship square in three loses its shape.
    if (Kind != pkWater && Rng.OneIn(3))
        Kind = pkShipPart;
    return {c + 1, r + 1, Kind};
}

// Layout is what the ships were placed as. It need not solve Data, whose row totals may have been
// changed afterwards.
struct TRandomPuzzle {
    TPuzzleData Data;
    TGrid Layout;
};

TRandomPuzzle RandomPuzzle(TRandom& Rng)
{
    for (;;) {
        std::vector<int> Fleet;
        const int Ships = 3 + Rng.Below(2);
        for (int i = 0; i < Ships; ++i)
            Fleet.push_back(1 + Rng.Below(4));
        // Longest first, so that the ships hardest to place go onto the emptiest board.
        std::sort(Fleet.rbegin(), Fleet.rend());
        TGrid Layout = RandomLayout(Rng, Fleet);
        if (Layout.empty())
            continue;
        TPuzzleData Data{.Width = Side, .Height = Side, .Fleet = Fleet};
        // The board is square, so one index k serves as row and as column.
        for (int k = 0; k < Side; ++k) {
            int Row = 0, Col = 0;
            for (int j = 0; j < Side; ++j) {
                Row += Layout[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)] != '~';
                Col += Layout[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)] != '~';
            }
            Data.RowTotals.push_back(Rng.OneIn(6) ? UnknownTotal : Row);
            Data.ColTotals.push_back(Rng.OneIn(6) ? UnknownTotal : Col);
        }
        // Now and then a part moved from one row's total to another's: often no solution at all.
        const int From = Rng.Below(Side), To = Rng.Below(Side);
        std::vector<int>& Rows = Data.RowTotals;
        // The bounds keep the lowered total from passing below 0 and the raised one beyond 6. When
        // From and To are the same row, nothing changes.
        if (Rng.OneIn(5) && Rows[static_cast<std::size_t>(From)] > 0 && Rows[static_cast<std::size_t>(To)] != UnknownTotal &&
            Rows[static_cast<std::size_t>(To)] < Side) {
            --Rows[static_cast<std::size_t>(From)];
            ++Rows[static_cast<std::size_t>(To)];
        }
        const int Givens = Rng.Below(5);
        for (int i = 0; i < Givens; ++i) {
            const TPlacement Shown = RandomShown(Rng, Layout);
            // A square drawn twice keeps its first given, since the second might show another
            // kind, such as a ship part for a middle. Fewer givens than drawn may remain.
            const bool Taken = std::any_of(Data.Givens.begin(), Data.Givens.end(), [&](const TPlacement& G) {
                return G.Col == Shown.Col && G.Row == Shown.Row;
            });
            if (!Taken)
                Data.Givens.push_back(Shown);
        }
        return {Data, Layout};
    }
}

// Every technique, by name: the soundness test must have seen each one at work.
const std::vector<std::string> Techniques = {
    "Line complete", "Line needs all", "Diagonals", "Given shapes",
    "Middle's direction", "Longer than any ship", "Ship cannot grow", "Ship must grow", "One-square ships all found",
    "No ship fits", "Only place for a ship", "Ships through a part", "Every place of a ship", "Line combinations",
    "One assumption"};

// Runs the solver to its end, checking each step; returns what went wrong, empty when nothing.
std::string CheckSolve(TLogicSolver& Solver, const std::vector<TGrid>& Solutions, int MaxTier,
                       std::map<std::string, int>& Used)
{
    while (std::optional<TLogicStep> Step = Solver.Next(MaxTier)) {
        ++Used[Step->Technique];
        if (Step->Tier > MaxTier)
            return Step->Technique + " is of tier " + std::to_string(Step->Tier);
        const std::string Wrong = test::Disagreement(*Step, Solutions);
        if (!Wrong.empty())
            return Step->Technique + " (" + Step->Sentence + "): " + Wrong;
        // Such a step would leave the position as it was, and the loop might never end.
        if (Step->Water.empty() && Step->Ship.empty())
            return Step->Technique + " decided nothing";
    }
    if (Solutions.empty() && Solver.Solved())
        return "solved a position that has no solution";
    // Two solutions differ in some square, and a sound solver can decide that square neither way,
    // so it must stop before the board is full.
    if (Solutions.size() > 1 && Solver.Solved())
        return "solved a position with several solutions";
    if (Solver.Solved() && Solver.Contradicted())
        return "both solved and contradicted";
    return {};
}

// One generator runs through all rounds of a test, so replaying round 17 needs the same seed and
// the rounds before it. The tests start from Seed, Seed + 1 and Seed + 2 to see different puzzles.
class LogicSoundness : public testing::Test {
protected:
    void SetUp() override
    {
        Seed = test::TestSeed(20240611);
        Rounds = test::TestRounds(400);
        std::cout << "seed " << Seed << ", " << Rounds << " rounds (SKERROW_TEST_SEED, SKERROW_TEST_ROUNDS)\n";
    }
    unsigned long long Seed = 0;
    int Rounds = 0;
};

TEST_F(LogicSoundness, EveryStepAgreesWithEverySolution)
{
    TRandom Rng(Seed);
    int Unsolvable = 0, Solved = 0;
    std::map<std::string, int> Used;
    for (int Round = 0; Round < Rounds; ++Round) {
        const TRandomPuzzle Random = RandomPuzzle(Rng);
        const TPuzzleDef Def(Random.Data);
        const std::vector<TGrid> Solutions = test::BruteForce(Def);
        Unsolvable += Solutions.empty();
        // Two passes, tier 1 alone and then all tiers up to 4, each with a fresh solver on the
        // same puzzle.
        for (int MaxTier = 1; MaxTier <= 4; MaxTier += 3) {
            TLogicSolver Solver(Def);
            const std::string Wrong = CheckSolve(Solver, Solutions, MaxTier, Used);
            ASSERT_EQ(Wrong, "") << "round " << Round << ", tiers up to " << MaxTier << "\n"
                                 << test::AsciiOf(Def);
            Solved += MaxTier == 4 && Solver.Solved();
        }
    }
    std::cout << Solved << " solved, " << Unsolvable << " without a solution\n";
    // With 400 rounds more than 100 must be solved. A much smaller count can fail this and the
    // checks below by chance.
    EXPECT_GT(Solved, Rounds / 4) << "too few puzzles solved for the test to mean much";
    EXPECT_GT(Unsolvable, 0) << "no puzzle without a solution was tried";
    for (const std::string& Name : Techniques) {
        std::cout << "  " << Name << ": " << Used[Name] << " steps\n";
        EXPECT_GT(Used[Name], 0) << Name << " was never checked";
    }
    // Looking up each name above has put it into Used, with 0 if missing, so the sizes differ only
    // when the solver reported a name not in Techniques. A new technique must be added there.
    EXPECT_EQ(Used.size(), Techniques.size()) << "a step of a technique the test does not know";
}

TEST_F(LogicSoundness, QuickGradeIsTheGradersGrade)
{
    TRandom Rng(Seed + 1);
    for (int Round = 0; Round < Rounds; ++Round) {
        const TPuzzleDef Def(RandomPuzzle(Rng).Data);
        const TGradeResult Result = Grade(Def);
        // A result without a grade is compared as Search.
        const TGrade Full = Result.Grade.value_or(TGrade::Search);
        ASSERT_EQ(QuickGrade(Def), Full) << "round " << Round << "\n" << test::AsciiOf(Def);
        ASSERT_EQ(Result.Grade.has_value() && Result.Grade != TGrade::Search, Result.Solved);
        if (Full == TGrade::Search)
            continue;
        EXPECT_EQ(QuickGrade(Def, Full), Full) << "round " << Round;
        if (Full != TGrade::Easy) {
            // The grade below is reached by subtracting 1, so the grades must have consecutive
            // values, and Easy is left out as the lowest. A Hard puzzle limited to Medium must
            // answer Search.
            EXPECT_EQ(QuickGrade(Def, static_cast<TGrade>(static_cast<int>(Full) - 1)), TGrade::Search)
                << "round " << Round;
        }
    }
}

TEST_F(LogicSoundness, StepsFromAPlayersPositionAgreeWithTheSolutionsThatFitIt)
{
    TRandom Rng(Seed + 2);
    int Mistaken = 0;
    for (int Round = 0; Round < Rounds; ++Round) {
        const TRandomPuzzle Random = RandomPuzzle(Rng);
        const TPuzzleDef Def(Random.Data);
        TLogicSolver Solver(Def);
        std::vector<TPlacement> Known;
        // Mostly what the layout shows; now and then a player's mistake (a random kind).
        const bool Mistakes = Rng.OneIn(3);
        const int Count = 1 + Rng.Below(8);
        for (int i = 0; i < Count; ++i) {
            TPlacement Shown = RandomShown(Rng, Random.Layout);
            if (Mistakes && Rng.OneIn(2))
                Shown.Kind = static_cast<TPartKind>(Rng.Below(9));
            // Know refuses a kind that shows nothing, so it is not offered.
            if (Shown.Kind == pkNone)
                continue;
            try {
                // Known grows only after Know has returned; a refusal throws first and leaves the
                // solver unchanged. Both therefore hold the same position, which the brute force
                // below relies on.
                Solver.Know(Shown.Col, Shown.Row, Shown.Kind);
                Known.push_back(Shown);
            } catch (const std::invalid_argument&) {
                // It contradicts what was known: refused, and so not part of the position.
            }
        }
        // Empty after a mistake that no solution fits, but also when the puzzle had no solution to
        // begin with; Mistaken counts both.
        const std::vector<TGrid> Solutions = test::BruteForce(Def, Known);
        Mistaken += Solutions.empty();
        std::map<std::string, int> Used;
        const std::string Wrong = CheckSolve(Solver, Solutions, 4, Used);
        ASSERT_EQ(Wrong, "") << "round " << Round << "\n" << test::AsciiOf(Def);
    }
    EXPECT_GT(Mistaken, 0) << "no position without a solution was tried";
}

} // namespace
} // namespace skerrow
