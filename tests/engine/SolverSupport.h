// Helpers for the exact solver's tests: boards as text, fleets laid out square by square, random
// small puzzles, and a brute force that finds every solution from the rules alone (none of the
// solver's code).
#pragma once

#include "engine/Random.h"
#include "model/PuzzleDef.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace skerrow::test {

using TSolution = std::vector<TPlacement>;

// Solutions in some fixed order, for sets of them.
struct TBefore {
    bool operator()(const TSolution& a, const TSolution& b) const
    {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](const TPlacement& x, const TPlacement& y) {
            return std::tie(x.Col, x.Row, x.Kind) < std::tie(y.Col, y.Row, y.Kind);
        });
    }
};
using TSolutionSet = std::set<TSolution, TBefore>;

// Boards as text: a block of rows, one character per square: '.' undecided, '~' water, 'o'
// one-square ship, '<' '>' '^' 'v' ends, '+' middle, '*' part of unknown kind. A solved board uses
// only '~' and the parts.
std::vector<TPlacement> GivensOf(const std::string& Board);
// The ships of a solved board, each as its front square and direction, in the solver's order.
TSolution ShipsOf(const std::string& Solved);
// Longest first, ships of one length in reading order of their front squares: the solver's order.
void Canonical(TSolution& Ships, const std::vector<int>& Lengths);

// A fleet laid out on a board, square by square: which ship, and which part of it.
struct TLayout {
    int Width = 6, Height = 6;
    std::vector<int> Fleet;
    TSolution Ships;                    // front squares, in fleet order
    std::vector<std::vector<int>> Owner;        // [row][col]: ship index, or -1
    std::vector<std::vector<TPartKind>> Part;   // [row][col]: the part, or pkWater

    TLayout(int W, int H, std::vector<int> Lengths)
        : Width(W), Height(H), Fleet(std::move(Lengths)),
          Owner(static_cast<std::size_t>(H), std::vector<int>(static_cast<std::size_t>(W), -1)),
          Part(static_cast<std::size_t>(H), std::vector<TPartKind>(static_cast<std::size_t>(W), pkWater))
    {
    }

    bool OnBoard(int c, int r) const { return c >= 0 && c < Width && r >= 0 && r < Height; }
    int& OwnerAt(int c, int r) { return Owner[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }
    int OwnerAt(int c, int r) const { return Owner[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }
    TPartKind PartAt(int c, int r) const { return Part[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; }

    // Whether ship Ship fits from (c, r) (from 0) running east or south: on the board, and no
    // other ship on or beside any of its squares.
    bool Fits(std::size_t Ship, int c, int r, bool East) const;

    // Puts ship Ship there (On) or takes it away.
    void Put(std::size_t Ship, int c, int r, bool East, bool On);

    int ColParts(int c) const;
    int RowParts(int r) const;

    // The ships in the solver's order.
    TSolution Solution() const;
};

// Every solution of Def, by putting each ship of the fleet in turn on every square in both
// directions (ships of one length in every order; the set drops the repeats), checking the givens
// and totals square by square once all are placed.
TSolutionSet BruteForce(const TPuzzleDef& Def);

// A random fleet laid out at random on a W x H board; nullopt when it would not go.
std::optional<TLayout> RandomLayout(TRandom& R, int W, int H, std::vector<int> Fleet);
// The layout's column totals (Cols) or row totals.
std::vector<int> Totals(const TLayout& Layout, bool Cols);
// A small random puzzle: a random layout's totals, some unknown and now and then one moved, and a
// few givens, each true to the layout (a ship part shown as its part or as a part of unknown kind)
// but now and then one false. Mostly 6 x 6, sometimes longer one way.
TPuzzleData RandomSmallPuzzle(TRandom& R);
// The same with most totals unknown, on 6 x 6 and 7 x 6 boards with 2 or 3 ships (few enough for
// the brute force with so little to prune by).
TPuzzleData RandomOpenPuzzle(TRandom& R);

// How random puzzles are drawn: the boards (width, height) to pick from, the fleet's size (Ships
// or one more), the chance of each total to be unknown, and of each given to show a kind drawn at
// random instead of the layout's.
struct TRandomShape {
    std::vector<std::array<int, 2>> Sizes;
    int Ships = 3;
    int UnknownPercent = 15;
    int FalsePercent = 4;
};
TPuzzleData RandomPuzzle(TRandom& R, const TRandomShape& Shape);

} // namespace skerrow::test
