// The puzzle: the board's cell texts, the fleet table, the line counters and the given parts.
//
// The 11 x 11 cell texts are the one record of what lies on the board. Column 0 and row 0 are the
// header cells ("total/placed"); the squares are columns 1-10 by rows 1-10, always addressed
// column first. A square's text is empty (open), "X" (no part may go there), a three-character
// cell code (TCellCode, ShipParts.h: owner, direction and part, such as "1VF" or "??S"), or "~", a
// given water square, which no ship may take and no recompute clears.
// Everything else here, the counters and the marks, follows those texts.
//
// Nothing in this library knows about the window. A listener is told after every change of a cell
// text and of the fleet table, so a view can repaint just that.
#pragma once

#include "model/Cases.h"
#include "model/Checked.h"
#include "model/PuzzleDef.h"
#include "model/ShipParts.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace skerrow {

inline constexpr int BoardSize = 10;            // squares in a line of the board
inline constexpr int GridSize = BoardSize + 1;  // cells in a line of the board, header included
inline constexpr char Unavailable[] = "X";
inline constexpr char WaterCode[] = "~";        // a given water square

// Per-line numbers of the board, indexed by column or row 1-10.
using TLineCounts = TCheckedArray<std::int32_t, 1, BoardSize>;

// One ship class: one entry of the fleet table.
struct TShiprec {
    char Id = '0';                      // owner character in cell codes: the class's index as a digit
    std::string Name;
    std::int32_t Total = 0;             // ships of this class in the fleet
    std::int32_t Available = 0;         // ships of this class not yet on the board
    std::int32_t Size = 0;              // squares of one ship
    std::vector<TPlacement> Solution;   // where the class's ships lie in the puzzle's solution

    bool operator==(const TShiprec&) const = default;
};

using TGridColumn = TCheckedArray<std::string, 0, BoardSize>;
using TGridTexts = TCheckedArray<TGridColumn, 0, BoardSize>;  // [ACol][ARow]

// The whole position, comparable as a value.
struct TPuzzleState {
    std::vector<TShiprec> Ships;
    TLineCounts ColPlaced;
    TLineCounts RowPlaced;
    TLineCounts ColTotal;
    TLineCounts RowTotal;
    std::vector<TPlacement> Givens;  // the puzzle's given squares, water included
    std::int32_t ShowMeCount = 0;    // "Show me" runs since the player last loaded a case
    std::string CaseName;
    TGridTexts Cells;

    bool operator==(const TPuzzleState&) const = default;
};

// The text a given of this kind is written with ("?HF", "??S", "??P", "~"); empty for pkNone.
std::string GivenCode(TPartKind Kind);

// The name of a ship class by its length: "Carrier" for 4, "Battleship" for 3, ...
const char* ClassName(int Length);

// The text of a header cell: the line's total, a slash and its placed count.
std::string HeaderText(std::int32_t Total, std::int32_t Placed);

// A square holds a part exactly when its text is three characters long.
inline bool IsPart(const std::string& Text) { return Text.size() == 3; }

// True for the squares of the board, columns and rows 1-10.
inline bool IsSquare(int ACol, int ARow)
{
    return ACol >= 1 && ACol <= BoardSize && ARow >= 1 && ARow <= BoardSize;
}

// A placed ship as its codes show it: the class its owner digit names (not checked against the
// fleet), its front square and the way it runs ('H' right, 'V' down).
struct TShipOnBoard {
    int ShipIndex = 0;
    int Col = 0;
    int Row = 0;
    char Dir = 'H';

    bool operator==(const TShipOnBoard&) const = default;
};

struct TPuzzleListener {
    std::function<void(int ACol, int ARow)> CellWritten;  // a cell's text changed
    std::function<void()> FleetChanged;                   // the fleet table changed
};

// The position on the board of one puzzle, and the rules that change it.
//
// A puzzle is a value: copies and assignments take the position and the puzzle definitions (which
// are shared and never change) but not the listener, which belongs to the object it was set on.
class TPuzzle {
public:
    // A puzzle whose cases are Cases; nothing is loaded until LoadCase or Load.
    explicit TPuzzle(TCaseList Cases = SampleCases());
    TPuzzle(const TPuzzle& Other);
    TPuzzle& operator=(const TPuzzle& Other);
    TPuzzle(TPuzzle&& Other) noexcept;
    TPuzzle& operator=(TPuzzle&& Other) noexcept;
    ~TPuzzle() = default;

    void SetListener(TPuzzleListener Listener);

    const TPuzzleState& State() const { return S; }
    const std::string& Cell(int ACol, int ARow) const { return S.Cells[ACol][ARow]; }
    const std::vector<TShiprec>& Ships() const { return S.Ships; }
    // The definition of the puzzle on the board; null before the first load.
    const TPuzzleDefPtr& Definition() const { return Current; }
    const TCaseList& Cases() const { return CaseList; }

    // --- Counters and questions -------------------------------------------------------------
    // Adds Delta to the placed counts of column ACol and row ARow (1-10) and rewrites both header
    // cells, also for a Delta of 0. Throws, changing nothing, on a bad index or an overflow.
    void AdjustCounts(int ACol, int ARow, std::int32_t Delta);
    // Adds Delta to a class's available count. Throws, changing nothing, on a bad index or an overflow.
    void AdjustAvailable(int ShipIndex, std::int32_t Delta);
    // No class has a ship left to place (an empty fleet counts as all placed).
    bool AllShipsPlaced() const;
    // The square is one of the puzzle's given squares (a part, covered by a ship or not, or water).
    bool IsGiven(int ACol, int ARow) const;
    // Every ship placed, every line at exactly its total and every given part covered by a ship.
    bool IsSolved() const;
    void SetShowMeCount(std::int32_t Count) { S.ShowMeCount = Count; }

    // --- Loading ----------------------------------------------------------------------------
    // Puts the puzzle into the starting position of case CaseIndex; a bad index throws
    // std::out_of_range before anything changes.
    void LoadCase(int CaseIndex);
    // Puts the puzzle into the starting position of Def. The board plays 10 x 10 puzzles whose
    // line totals are all told; any other throws TBadPuzzle before anything changes.
    void Load(TPuzzleDefPtr Def);
    // Why the board cannot play Def, or empty when it can.
    static std::string Unplayable(const TPuzzleDef& Def);

    // --- Rules (src/rules) ------------------------------------------------------------------
    // May one ship of class Ship start on (ACol, ARow) now, running right for Dir 'H' and down for
    // any other Dir? Only reads; positions off the squares are refused.
    bool CanPlace(int ACol, int ARow, const TShiprec& Ship, char Dir) const;
    // Writes the ship's cell codes and counts each square that is not a given. Tests nothing: the
    // caller has asked CanPlace, and runs MarkUnavailable and AdjustAvailable afterwards. A ship
    // that would leave the board throws std::out_of_range (a count that would overflow,
    // std::overflow_error) before anything is written.
    void PlaceShip(int ACol, int ARow, const TShiprec& Ship, char Dir);
    // Takes off the placed ship that covers (ACol, ARow), giving every given part under it back its
    // own code, and recomputes the marks. Returns false, changing nothing, for any other square or
    // position, and when the search for the ship's front meets none. Throws, changing nothing, when
    // the owner digit names no class of the fleet or the class's Size would run off the board.
    bool RemoveShipAt(int ACol, int ARow);
    // The placed ship that covers (ACol, ARow), found by walking from there back along the way its
    // code runs, over placed parts, to its front. Nullopt for a square without a placed part, for
    // any other position, and when the walk meets no front.
    std::optional<TShipOnBoard> PlacedShipAt(int ACol, int ARow) const;
    // Does a part on one of the eight squares around the square (ACol, ARow) forbid a part there?
    // (ACol, ARow) must be a square, 1-10 both ways; any other position throws std::out_of_range.
    bool HasBlockingNeighbor(int ACol, int ARow) const;
    // Recomputes the "X" marks of all squares that hold no part.
    void MarkUnavailable();

private:
    void AddShip(std::string Name, std::int32_t Size, std::int32_t Count);
    void SetCell(int ACol, int ARow, std::string Text);
    void NotifyFleet() const;
    const TPlacement* GivenAt(int ACol, int ARow) const;
    // Throws std::overflow_error, changing nothing, when moving the counts of the ship's squares
    // that are not given by Delta would overflow a counter.
    void CheckCountsCanMove(int FrontCol, int FrontRow, std::int32_t Size, bool Horizontal,
                            std::int32_t Delta) const;

    TCaseList CaseList;
    TPuzzleDefPtr Current;
    TPuzzleState S;
    TPuzzleListener Listener;
};

} // namespace skerrow
