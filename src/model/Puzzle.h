// The puzzle: the board's cell texts, the fleet table, the line counters and the given parts.
//
// A board is 6 to 15 squares wide and high (10 x 10 for the standard one). Its (Width + 1) x
// (Height + 1) cell texts are the one record of what lies on it. Column 0 and row 0 are the header
// cells ("total/placed", "?/placed" for a line whose total the puzzle does not tell); the squares
// are columns 1-Width by rows 1-Height, always addressed column first. A square's text is empty
// (open), "X" (no part may go there), a three-character cell code (TCellCode, ShipParts.h: owner,
// direction and part, such as "1VF" or "??S"), or "~", a given water square, which no ship may take
// and no recompute clears. Everything else here, the counters and the marks, follows those texts.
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

inline constexpr int BoardSize = 10;            // squares in a line of the standard board
inline constexpr int GridSize = BoardSize + 1;  // cells in a line of the standard board, header included
inline constexpr int MaxGridSize = MaxBoardSize + 1;  // cells in a line of the largest board
inline constexpr char Unavailable[] = "X";
inline constexpr char WaterCode[] = "~";        // a given water square

// Per-line numbers of the board, indexed by column 1-Width or row 1-Height (1-10 unless a board
// of another size is loaded).
using TLineCounts = TSizedArray<std::int32_t, 1, BoardSize, MaxBoardSize>;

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

// The cell texts, [ACol][ARow]: columns 0-Width, each of rows 0-Height.
using TGridColumn = TSizedArray<std::string, 0, BoardSize, MaxBoardSize>;
using TGridTexts = TSizedArray<TGridColumn, 0, BoardSize, MaxBoardSize>;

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

    // The board's squares across and down: 10 x 10 until a board of another size is loaded.
    int Width() const { return ColTotal.High(); }
    int Height() const { return RowTotal.High(); }

    bool operator==(const TPuzzleState&) const = default;
};

// The text a given of this kind is written with ("?HF", "??S", "??P", "~"); empty for pkNone.
std::string GivenCode(TPartKind Kind);

// The name of a ship class by its length: "Carrier" for 4, "Battleship" for 3, ...
const char* ClassName(int Length);

// The text of a header cell: the line's total ('?' when it is UnknownTotal), a slash and its
// placed count.
std::string HeaderText(std::int32_t Total, std::int32_t Placed);

// How a line stands: it needs more parts, holds exactly its total, or holds more than its total.
// A line whose total is not told is never complete and never over-full.
enum class TLineState { Open, Complete, OverFull };
inline TLineState LineState(std::int32_t Total, std::int32_t Placed)
{
    if (Total == UnknownTotal || Placed < Total)
        return TLineState::Open;
    return Placed == Total ? TLineState::Complete : TLineState::OverFull;
}

// A square holds a part exactly when its text is three characters long.
inline bool IsPart(const std::string& Text) { return Text.size() == 3; }

// Two cell texts alike. They are a few characters long, so they are compared one character at a
// time, in line: the marks and the change sets compare every cell of the board at each move.
inline bool SameText(const std::string& A, const std::string& B)
{
    const std::size_t Length = A.size();
    if (Length != B.size())
        return false;
    for (std::size_t i = 0; i < Length; ++i)
        if (A[i] != B[i])
            return false;
    return true;
}
inline bool SameText(const std::string& A, char B) { return A.size() == 1 && A[0] == B; }

// True for the squares of the standard board, columns and rows 1-10. A puzzle of any size answers
// TPuzzle::IsSquare.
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
    int Width() const { return S.Width(); }
    int Height() const { return S.Height(); }
    // True for the squares of this board: columns 1-Width, rows 1-Height.
    bool IsSquare(int ACol, int ARow) const
    {
        return ACol >= 1 && ACol <= Width() && ARow >= 1 && ARow <= Height();
    }
    const std::string& Cell(int ACol, int ARow) const { return S.Cells[ACol][ARow]; }
    const std::vector<TShiprec>& Ships() const { return S.Ships; }
    // The definition of the puzzle on the board; null before the first load.
    const TPuzzleDefPtr& Definition() const { return Current; }
    const TCaseList& Cases() const { return CaseList; }

    // --- Counters and questions -------------------------------------------------------------
    // Adds Delta to the placed counts of column ACol and row ARow and rewrites both header cells,
    // also for a Delta of 0. Throws, changing nothing, on a bad index or an overflow.
    void AdjustCounts(int ACol, int ARow, std::int32_t Delta);
    // Adds Delta to a class's available count. Throws, changing nothing, on a bad index or an overflow.
    void AdjustAvailable(int ShipIndex, std::int32_t Delta);
    // No class has a ship left to place (an empty fleet counts as all placed).
    bool AllShipsPlaced() const;
    // The square is one of the puzzle's given squares (a part, covered by a ship or not, or water).
    bool IsGiven(int ACol, int ARow) const;
    // Every ship placed, every line whose total is told at exactly its total, and every given part
    // covered by a ship.
    bool IsSolved() const;
    void SetShowMeCount(std::int32_t Count) { S.ShowMeCount = Count; }

    // --- Loading ----------------------------------------------------------------------------
    // Puts the puzzle into the starting position of case CaseIndex; a bad index throws
    // std::out_of_range before anything changes.
    void LoadCase(int CaseIndex);
    // Puts the puzzle into the starting position of Def, of any size and fleet; the board takes
    // Def's size. A null Def throws TBadPuzzle before anything changes.
    void Load(TPuzzleDefPtr Def);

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
    // (ACol, ARow) must be a square of the board; any other position throws std::out_of_range.
    bool HasBlockingNeighbor(int ACol, int ARow) const;
    // Recomputes the "X" marks of all squares that hold no part: a square is marked when its column
    // or row is complete or over-full (LineState), or a part beside it forbids it.
    void MarkUnavailable();

private:
    void AddShip(std::string Name, std::int32_t Size, std::int32_t Count);
    void SetCell(int ACol, int ARow, std::string Text);
    void NotifyFleet() const;
    // Makes the board Width x Height, every cell empty and every counter 0, and tells the listener
    // of every cell, when it is not that size already.
    void Resize(int Width, int Height);
    // Throws std::out_of_range unless all Size squares from (ACol, ARow), running right when
    // Horizontal and down otherwise, are squares of the board.
    void CheckShipOnBoard(int ACol, int ARow, std::int32_t Size, bool Horizontal) const;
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
