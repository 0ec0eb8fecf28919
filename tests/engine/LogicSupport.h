// Helpers for the logical solver's tests: boards written as ASCII, an independent brute-force
// solver, and a replay of the solver's steps onto a grid of characters.
//
// The brute force shares no code with the engine: it places the fleet ship by ship over every
// square and direction, and keeps the layouts that meet every total and given.
#pragma once

#include "engine/Logic.h"

#include <string>
#include <vector>

namespace skerrow::test {

// A board in the puzzle text format without header lines: a line of column totals, then per row
// its total and its squares ('.' undecided, '~' water, 'o' '<' '>' '^' 'v' '+' parts, '*' a part
// of unknown kind; '-' for an unknown total). Spaces between squares are optional.
TPuzzleDef AsciiPuzzle(const std::string& Text, std::vector<int> Fleet);

// Def in AsciiPuzzle's form, with its fleet on a first line: for failure messages.
std::string AsciiOf(const TPuzzleDef& Def);

// A solved grid: Height strings of Width characters, '~' water or the part's character.
using TGrid = std::vector<std::string>;

char PartChar(TPartKind Kind);  // '<' for pkHFront, ..., '~' for pkWater, '*' pkShipPart, '.' pkNone
// The grid of a solution in TPuzzleData::Solution's form.
TGrid SolutionGrid(const TPuzzleDef& Def, const std::vector<TPlacement>& Solution);

// Every solution of Def (up to Limit) that also shows the extra squares Known.
std::vector<TGrid> BruteForce(const TPuzzleDef& Def, const std::vector<TPlacement>& Known = {},
                              std::size_t Limit = 1000);

// What a step decides that some solution does not have, as text; empty when it agrees with all.
std::string Disagreement(const TLogicStep& Step, const std::vector<TGrid>& Solutions);

// The givens as a grid ('.' undecided), to which steps are then added.
TGrid GivenGrid(const TPuzzleDef& Def);
void AddStep(TGrid& Grid, const TLogicStep& Step);
std::string Show(const TGrid& Grid);  // one line per row
// The grid with every part written '*': what is ship and what is water.
TGrid ShipsOnly(TGrid Grid);

// A seed for a randomised test: SKERROW_TEST_SEED when set, else the default; printed by the caller.
unsigned long long TestSeed(unsigned long long Default);
// How many rounds a randomised test runs: SKERROW_TEST_ROUNDS when set, else Default.
int TestRounds(int Default);

} // namespace skerrow::test
