// Helpers shared by the core tests: boards as ASCII maps, the player's and the replay's moves, and
// checkers that recompute the rules independently of src/rules (from the rules' own tables,
// not by calling the code under test).
#pragma once

#include "model/Puzzle.h"

#include <string>
#include <vector>

namespace skerrow::test {

// Two cases with a given of each of the six part kinds, apart from each other, and line totals
// that leave every line open at load: case 0 "?HF" (3,3), "?HL" (8,7), "?VF" (5,9); case 1 "?VL"
// (3,3), "??S" (7,3), "??C" (5,8). Their solutions are the sample ones (they do not fit these givens).
const TCaseList& AllKindsCases();

// A definition like Base with Extra givens added (and, when Name is given, renamed).
TPuzzleDefPtr WithGivens(const TPuzzleDefPtr& Base, std::vector<TPlacement> Extra);

// A puzzle drawn as its solution: one line per row, '\n' after each, of the ships' parts ('<' '>'
// '^' 'v' '+' 'o') and water ('.'). The fleet and every total are counted from the drawing, except
// that the columns UnknownCols and the rows UnknownRows do not tell theirs; Givens, when not
// empty, is a drawing of the same shape in the puzzle text format's symbols ('.' no given, '~'
// water, '<' '>' '^' 'v' '+' 'o' parts, '*' a part of unknown kind). Throws std::logic_error for a
// drawing that is no solution (ships that touch, a part that belongs to no ship).
TPuzzleDefPtr FromLayout(const std::string& Name, const std::string& Layout, const std::string& Givens = "",
                         const std::vector<int>& UnknownCols = {}, const std::vector<int>& UnknownRows = {});

// Boards of other sizes and fleets, each with its solution (Support.cpp draws them): "Six" 6 x 6
// with ships of 3, 2 and 1 squares; "Fifteen" 15 x 15 with two 5-square ships, column 7 and row 3
// not told, and givens of every kind; "Tall" 8 x 12 with its column 2 not told, a given middle
// at (6,9) and a part of unknown kind at (1,10), rows below its width.
const TCaseList& OtherSizeCases();

// What a view that shows only 10 x 10 boards refuses, for the games of the tests that refuse a
// puzzle through TGame::CannotShow: the reason for any other size, else empty.
std::string OnlyTenByTen(const TPuzzleDef& Def);

// A puzzle whose first two hints are plain to see: the south end at (6,3) goes on into (6,2), the
// one part of row 2, which that completes; the west end at (9,3) goes on into (10,3), the one part
// of column 10.
extern const char RowCompletedText[];

// "Two ways", a 10 x 10 puzzle of the standard fleet with just two solutions: every ship is given
// but three Destroyers, one of which the totals put at (5,10) (so a ship at (5,3), which nothing
// crosses out at first, is in no solution), and two that lie at (1,1) and (3,3) in one solution
// and at (3,1) and (1,3) in the other. TwoWaysText is its puzzle text; TwoWays() the puzzle as the window plays it, with the
// solution the solver found first, and TwoWaysOther() the two Destroyers of the other solution.
extern const char TwoWaysText[];
TPuzzleDefPtr TwoWays();
std::vector<TPlacement> TwoWaysOther();

// The board's squares as one line of Width characters per row, row 1 first, each line ending in
// '\n' (ten lines of ten for the standard board):
//   '.' open   'X' unavailable   '~' given water
//   a part's letter, upper case for a placed ship ('F', 'S', 'L', 'C'), lower case for a given
//   part that no ship covers ('f', 's', 'l', 'c', and 'p' for a part of unknown kind)
//   '!' anything else
std::string MarksMap(const TPuzzle& Puzzle);

// The direction the replay hands over for a solution entry.
char SolutionDir(TPartKind Kind);

// The player's placement, as the game makes it (PlaceShip, MarkUnavailable, AdjustAvailable(-1));
// throws std::logic_error when the rules refuse it.
void PlaceAsPlayer(TPuzzle& Puzzle, int ShipIndex, int ACol, int ARow, char Dir);

// Places the stored solution's ships as "Show me" does; returns the ones the rules refused.
std::vector<std::string> ReplaySolution(TPuzzle& Puzzle);

// A ship found on the board by walking its cell codes (not through RemoveShipAt).
struct TFoundShip {
    int ShipIndex = -1;
    int FrontCol = 0;
    int FrontRow = 0;
    char Dir = 'H';  // 'H' or 'V', as written
    std::vector<std::pair<int, int>> Squares;
};
// The placed ship covering the square, or ShipIndex -1 when there is none.
TFoundShip ShipAt(const TPuzzle& Puzzle, int ACol, int ARow);

// The mark a square without a part must carry, recomputed from the parts and counters by the
// "what one part marks around itself" table.
bool ExpectedMark(const TPuzzle& Puzzle, int ACol, int ARow);

// CanPlace's answer recomputed from the "what each square of a ship accepts" table.
bool ExpectedCanPlace(const TPuzzle& Puzzle, int ACol, int ARow, int ShipIndex, char Dir);

// The position's invariants (counts, headers, available ships, class ids, givens showing their
// own codes), the well-formedness of every placed ship, and the mark invariant. Empty when all
// hold; otherwise names the first broken one and where.
std::string CheckInvariants(const TPuzzle& Puzzle);

} // namespace skerrow::test
