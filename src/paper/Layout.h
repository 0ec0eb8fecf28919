// Puzzles laid out on paper: 1, 2 or 4 to a page, each as a player would want it printed (its name
// and grade, the line totals above and beside a clean grid, the givens drawn as the window draws
// them, the fleet listed below), and optionally the solutions on the last pages, smaller.
//
// The pages are plain data (paper/Page.h), the same for the PDF writer and for a printer.
#pragma once

#include "engine/Logic.h"
#include "engine/Solver.h"
#include "model/PuzzleDef.h"
#include "paper/Page.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace skerrow::paper {

enum class TPaperSize { A4, Letter };

struct TPrintOptions {
    int PerPage = 1;         // 1, 2 or 4 puzzles on a page
    bool Solutions = false;  // the solutions after the puzzles
    TPaperSize Paper = TPaperSize::A4;
};

// A puzzle with what the page says of it.
struct TPaperPuzzle {
    std::string Title{};               // the name printed above it
    TPuzzleDefPtr Def{};
    int Solutions = 0;               // 0, 1, or 2 for more than one
    bool Undecided = false;            // the solver stopped before it could tell how many
    std::optional<TGrade> Grade{};     // with one solution: how hard it is to reason out
    std::vector<TPlacement> Solution{};  // with one solution: as TPuzzleData::Solution
};

// Settles Def with the solver (none, one or more solutions) and grades it when it has one.
TPaperPuzzle ForPaper(TPuzzleDefPtr Def, std::string Title, const TSolveBound& Bound = {});

// Where one puzzle, or one solution, went on its page.
struct TPuzzleFrame {
    std::size_t Puzzle = 0;    // its index in the list laid out
    bool Solution = false;     // the puzzle's solution rather than the puzzle
    TBox Slot{};                 // the room it was given
    std::optional<TBox> Grid{};  // its squares, the totals outside; none for a solution not shown
    TBox Extent{};               // everything drawn for it
    std::size_t FirstItem = 0; // its items: Page.Items[FirstItem, EndItem)
    std::size_t EndItem = 0;
};

struct TLaidOutPage {
    TPage Page{};
    TBox Content{};  // the page inside its margins: nothing is drawn outside it
    std::vector<TPuzzleFrame> Frames{};
};

// The page's size in points.
TBox PaperBox(TPaperSize Paper);
// How many solutions a solution page holds, for puzzles printed PerPage to a page.
int SolutionsPerPage(int PerPage);

// The puzzles' pages, then (with Options.Solutions) the solutions' pages; no pages for no
// puzzles. Throws std::invalid_argument for a PerPage other than 1, 2 or 4.
std::vector<TLaidOutPage> LayOut(const std::vector<TPaperPuzzle>& Puzzles, const TPrintOptions& Options);

// The pages alone, for a writer or a printer.
std::vector<TPage> PagesOf(const std::vector<TLaidOutPage>& Laid);

} // namespace skerrow::paper
