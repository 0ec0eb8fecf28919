// A puzzle as data: the board's size, the fleet, the line totals, the given squares, and optionally
// a name and the solution. The samples, puzzle files, puzzle codes and the generator all make this
// one type; the game, the solvers and the command-line tool all read it.
//
// A definition is checked once, when it is made: the constructor refuses a bad one with a
// TBadPuzzle that names the fault, so every TPuzzleDef in the program is sound and never changes.
// What is checked: sizes 6-15, ship lengths 1-5, totals that fit their lines and add up to the
// fleet, givens on distinct squares of the board, and a solution of the right shape (one ship per
// fleet entry, each on the board). Whether the solution really solves the puzzle is a separate
// question, answered by SolutionProblems.
#pragma once

#include "model/Squares.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace skerrow {

// 4, 3, 3, 2, 2, 2, 1, 1, 1, 1: one Carrier, two Battleships, three Cruisers, four Destroyers.
const std::vector<int>& StandardFleet();

// Everything a definition holds, before it is checked.
struct TPuzzleData {
    std::string Name{};               // may be empty
    int Width = 10;
    int Height = 10;
    std::vector<int> Fleet = StandardFleet();  // ship lengths, any order
    std::vector<int> ColTotals{};     // left to right; UnknownTotal where not told
    std::vector<int> RowTotals{};     // top to bottom
    std::vector<TPlacement> Givens{}; // kinds pkHFront..pkSingle, pkWater, pkShipPart
    // Empty, or one entry per ship of the fleet, longest ship first: the ship's front square (its
    // west or north end) with pkHFront (runs east), pkVFront (runs south), or pkNone for a ship of
    // one square.
    std::vector<TPlacement> Solution{};

    bool operator==(const TPuzzleData&) const = default;
};

// A definition that cannot be played, with a sentence that says why ("column 3's total 12 is
// more than the column's 10 squares").
class TBadPuzzle : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TPuzzleDef {
public:
    // Checks Data and keeps it, the fleet sorted longest first (a solution's entries move along with
    // their ships) and the givens in reading order, row by row from the top left. Throws
    // TBadPuzzle naming the first fault.
    explicit TPuzzleDef(TPuzzleData Data);

    const std::string& Name() const { return D.Name; }
    int Width() const { return D.Width; }
    int Height() const { return D.Height; }
    const std::vector<int>& Fleet() const { return D.Fleet; }
    const std::vector<int>& ColTotals() const { return D.ColTotals; }
    const std::vector<int>& RowTotals() const { return D.RowTotals; }
    const std::vector<TPlacement>& Givens() const { return D.Givens; }
    const std::vector<TPlacement>& Solution() const { return D.Solution; }
    bool HasSolution() const { return !D.Solution.empty(); }
    // The squares of the fleet (4 + 3 + 3 + ... = 20 for the standard one).
    int FleetSquares() const;
    bool HasStandardFleet() const { return D.Fleet == StandardFleet(); }

    // All of it, to build a changed copy from (a new name, a solution found later).
    const TPuzzleData& Data() const { return D; }

    bool operator==(const TPuzzleDef&) const = default;

private:
    TPuzzleData D;
};

using TPuzzleDefPtr = std::shared_ptr<const TPuzzleDef>;

// Checks Data and shares the result (throws TBadPuzzle like the constructor).
TPuzzleDefPtr MakePuzzle(TPuzzleData Data);

// What is wrong with the definition's solution as an answer to the puzzle: a ship off the board,
// ships that overlap or touch (diagonals included), a line that does not hold its known total, a
// given not covered by a part of its kind or a water given covered. Empty when it is right, and
// for a definition without a solution.
std::vector<std::string> SolutionProblems(const TPuzzleDef& Def);

// "(3,7)": a square as the program shows it to players, column first.
std::string SquareName(int Col, int Row);

} // namespace skerrow
