// A move: what a player does to the board in one go, placing a ship, taking one off, or noting
// something about a square in pencil.
//
// A move is the unit the rules are applied in: the ship's squares, the counts, the marks and the
// fleet table change together or not at all. The functions here apply moves to a puzzle without
// any history; TGame (Game.h) keeps the history and tells the window what changed.
#pragma once

#include "model/Puzzle.h"

#include <cstdint>
#include <vector>

namespace skerrow {

// What a player has noted on a square in pencil while reasoning. Notes are the player's own: they
// never change the rules, the counts or the crosses.
enum class TPencil : std::uint8_t { None, Water, Ship };

struct TMove {
    enum class TKind : std::uint8_t { Place, Remove, Pencil };

    TKind Kind = TKind::Place;
    int ShipIndex = 0;  // Place: the ship class, an index of the fleet table
    int Col = 0;        // Place: the ship's front (its left or top end); Remove, Pencil: the square
    int Row = 0;
    char Dir = 'H';     // Place: 'H' runs right, any other character down
    TPencil Note = TPencil::None;  // Pencil: what the square is noted as from now on

    static TMove Place(int ShipIndex, int Col, int Row, char Dir) { return {TKind::Place, ShipIndex, Col, Row, Dir}; }
    static TMove Remove(int Col, int Row) { return {TKind::Remove, 0, Col, Row, 'H'}; }
    static TMove Pencil(int Col, int Row, TPencil Note) { return {TKind::Pencil, 0, Col, Row, 'H', Note}; }

    bool operator==(const TMove&) const = default;
};

// The ships that may start at (Col, Row), in the ship menu's order: each class from the first,
// running right, then, for a class of two or more squares, running down.
std::vector<TMove> Offers(const TPuzzle& Puzzle, int Col, int Row);

// Does the move fit the position: the rules accept the ship there, a placed ship lies there, or
// (a pencil note) the square holds no part and no given water?
bool Fits(const TPuzzle& Puzzle, const TMove& Move);

// Makes a placement or a removal: a placement writes the ship, recomputes the marks and takes one
// ship from its class; a removal takes the ship off again. Returns false, changing nothing, when
// the move does not fit. A checked error (a class that does not exist) throws before anything
// changes. Pencil notes are the game's (TGame), not the puzzle's.
bool Perform(TPuzzle& Puzzle, const TMove& Move);

// Makes a move of the history again, or its inverse: a move that was made (or taken back) from
// this very position before. A removal is made as the player's; a placement puts the ship back
// exactly where it lay without asking CanPlace, because a ship the player placed may be refused
// now (ships placed after it can have filled its lines beyond their totals) while the position
// it belongs to is still one the player reached. It still checks what would corrupt the board: the
// class has a ship left, and every square lies on the board and holds no part of a placed ship
// and no water. Throws before anything changes when a check fails.
void Reapply(TPuzzle& Puzzle, const TMove& Move);

// The move that takes back Move, made on the position before it (so for a removal it reads the
// ship to put back from that position). Move must fit the position.
TMove Inverse(const TPuzzle& Before, const TMove& Move);

// The puzzle's solution as placements, ship by ship in the fleet table's order: 'H' for a ship
// running right, 'V' for one running down, '?' for a one-square ship. Empty when the puzzle
// has no solution.
std::vector<TMove> SolutionMoves(const TPuzzle& Puzzle);

// The placed ships on the board, front first in reading order of columns: each as the move that
// puts it back, with the orientation it was written with.
std::vector<TMove> PlacedShips(const TPuzzle& Puzzle);

} // namespace skerrow
