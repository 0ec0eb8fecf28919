// The puzzle generator: endless puzzles of a chosen grade on any board from 6 x 6 to 15 x 15 with
// any fleet, each named by its grade, size and seed ("Hard #48213", "Hard 12x12 #48213") so that
// the name alone brings the same puzzle back on every machine; and the daily puzzle of a date
// ("Daily Medium 2026-12-24"), the same for everyone.
#pragma once

#include "engine/Logic.h"
#include "engine/Solver.h"
#include "model/PuzzleDef.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skerrow {

// The board a puzzle is made for: its size and its fleet (ship lengths, any order).
struct TBoardPlan {
    int Width = 10;
    int Height = 10;
    std::vector<int> Fleet = StandardFleet();
};

// The fleet that published puzzles of a size commonly use, longest ship first. For a square board
// of side 6 to 15 (counts of ships of 1, 2, 3, 4, 5 squares): 6: 3 2 1; 7: 2 2 2 1; 8: 4 3 2 1;
// 9: 3 2 1 1 1; 10: 4 3 2 1 (the standard fleet); 11-13: 5 4 3 2 1; 14-15: 6 5 4 3 2. A board
// that is not square takes the fleet of the square board nearest to it in area (the smaller of two
// as near), so that ships cover about the share of the board they cover on square boards, which
// is what decides how a puzzle plays: 12 x 9 (108 squares) takes the fleet of 10 x 10, 15 x 6 the
// fleet of 9 x 9. The side's fleet would do badly on long thin boards: 15 x 6 would carry the 50
// squares of 15 x 15's fleet on 90 squares, where it does not fit, or 6 x 6's 10 squares, where
// the puzzle all but solves itself. Throws std::invalid_argument for a size outside 6-15.
std::vector<int> DefaultFleet(int Width, int Height);

// The board plan of a size with its default fleet.
TBoardPlan DefaultPlan(int Width, int Height);

// Ship lengths from counts, as puzzle collections list fleets: Counts[i] ships of i + 1 squares,
// longest first ({4, 3, 2, 1} -> 4 3 3 2 2 2 1 1 1 1). Throws std::invalid_argument for more than
// 5 counts or a count below 0.
std::vector<int> FleetFromCounts(const std::vector<int>& Counts);

// Throws std::invalid_argument, saying why, for a board TPuzzleDef refuses (a size outside 6-15, a
// ship longer than 5 squares, a fleet too large for the board) and for a fleet that has no layout
// on the board without ships touching, as far as a search of some hundred thousand places can
// tell. For a caller to check what a player asked for before asking for puzzles.
void CheckBoardPlan(const TBoardPlan& Board);

// A puzzle for Board with exactly one solution (kept in the definition), graded exactly Grade
// (Easy to Expert), with givens of every kind and none it could do without: taking any one away
// leaves more than one solution or a harder grade. Named GeneratedName(Grade, Seed, Board); the
// same for the same grade, seed and board on every machine. Throws std::invalid_argument for
// TGrade::Search and for a board TPuzzleDef refuses, or whose fleet turns out to have no layout.
// Bound is that of each exact solve on the way: a solve that reaches it proves nothing, and the
// reasoning alone then makes the puzzle unique. Names stand for puzzles made with the default.
TPuzzleDefPtr Generate(TGrade Grade, std::uint64_t Seed, const TBoardPlan& Board, const TSolveBound& Bound = {});
// The 10 x 10 puzzle with the standard fleet: "Hard #48213".
TPuzzleDefPtr Generate(TGrade Grade, std::uint64_t Seed);

// The name of a generated puzzle. With the size's default fleet: "Hard #48213" at 10 x 10,
// "Hard 12x9 #48213" (width x height) at other sizes; ParsePuzzleName reads these back. With any
// other fleet the name says so, "Hard 12x12 #48213 (fleet 5 4 4 3 2)", and is no name to read
// back: such a puzzle is passed on by its code. Throws std::invalid_argument for a size outside
// 6-15.
std::string GeneratedName(TGrade Grade, std::uint64_t Seed, const TBoardPlan& Board);

// A day of the Gregorian calendar.
struct TDate {
    int Year = 2000;
    int Month = 1;  // 1-12
    int Day = 1;    // 1-31

    bool operator==(const TDate&) const = default;
};

// "2026-12-24" (years 0001-9999, every part with its leading zeros): the date; nullopt for
// anything else, and then Fault, when given, says why.
std::optional<TDate> ParseDate(std::string_view Text, std::string* Fault = nullptr);

// The daily puzzle of a date: "Daily Medium 2026-12-24". It is the 10 x 10 puzzle with the
// standard fleet that the generator makes for the grade and the date written as the number
// YYYYMMDD, "Medium #20261224", under the daily name; the grade picks the generator's stream of
// chance for it as for every name. Throws std::invalid_argument for TGrade::Search or a day that
// is not in the calendar.
std::string DailyName(TGrade Grade, const TDate& Date);
std::uint64_t DailySeed(const TDate& Date);

// What a generated puzzle's name asks the generator for, and the name the puzzle then has.
struct TPuzzleName {
    TGrade Grade = TGrade::Easy;
    std::uint64_t Seed = 0;
    int Width = 10;   // the fleet is the size's default fleet
    int Height = 10;
    std::string Name;  // as the puzzle is named: "Hard 10x10 #5" reads as "Hard #5"

    bool operator==(const TPuzzleName&) const = default;
};

// The names of generated puzzles, exactly as the generator writes them (no leading zeros, single
// spaces, nothing around them): "Hard #48213", "Hard 12x9 #48213" (6-15 each way; "Hard 10x10 #5"
// is "Hard #5"), "Daily Medium 2026-12-24"; nullopt for anything else. When Name is meant as a
// daily puzzle's name or as a name with a size (it has the words of one) but is not one, Fault,
// when given, says why ("2026-02-30 is not a day: February 2026 has 28 days").
std::optional<TPuzzleName> ParsePuzzleName(std::string_view Name, std::string* Fault = nullptr);

// The puzzle a name stands for (as ParsePuzzleName read it).
TPuzzleDefPtr Generate(const TPuzzleName& Name);

} // namespace skerrow
