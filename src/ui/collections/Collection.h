// A collection: the puzzles of one file (or one pasted text) that the chooser offers, each with
// its name and grade, and the collection as the player's data folder keeps it. No Qt.
//
// Every puzzle of a collection has a name: its own, or the collection's name and its number,
// "week-12 (3)". A puzzle is known by its code and its name together (PuzzleKey), so the position
// kept for it (Progress.h) finds it again in the same file opened later, or in another file that
// holds it under the same name.
//
// The kept text, one puzzle a line, its grade first ("-" while it is not known yet):
//
//     skerrow-collection 1
//     title week-12.skerrow
//     puzzle Medium 10x10:2423201141/5112030512/tTzkM Puzzle 202
//     puzzle - 10x10:2132224211/4160131211/qTzgLzdT week-12 (2)
//     end
//
// The last line says the text is whole: a text cut short is refused, not half read.
#pragma once

#include "model/PuzzleDef.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace skerrow {

// The most puzzles a collection holds, and the longest kept text of one read back.
inline constexpr std::size_t MaxCollectionPuzzles = 10000;
inline constexpr std::size_t MaxCollectionBytes = std::size_t{16} << 20;

// What is known of a puzzle's grade: "Easy" ... "Expert", "Search" (reasoning alone cannot finish
// it), "several" (more than one solution), "none" (no solution), "undecided" (the solver gave up
// before it could tell), or empty while it is not known yet.
std::string GradeOf(const TPuzzleDef& Def);
// The grade as the chooser shows it: "Medium", "More than one solution", "…" while not known.
std::string GradeShown(const std::string& Grade);

// The puzzle's code and name: what the positions kept are found by.
std::string PuzzleKey(const TPuzzleDef& Def);

// "4, 3 ×2, 2 ×3, 1 ×4": the fleet's ship lengths, longest first, each with its count.
std::string FleetShown(const std::vector<int>& Fleet);

class TCollection {
public:
    TCollection() = default;
    // Puzzles, every one named, and what is known of their grades (empty, or one per puzzle).
    TCollection(std::string Title, std::vector<TPuzzleDefPtr> Puzzles, std::vector<std::string> Grades = {});

    // "week-12.skerrow", "the clipboard".
    const std::string& Title() const { return Name; }
    std::size_t Size() const { return Puzzles.size(); }
    bool Empty() const { return Puzzles.empty(); }
    const TPuzzleDefPtr& Puzzle(std::size_t Index) const { return Puzzles.at(Index); }
    const std::string& Key(std::size_t Index) const { return Keys.at(Index); }
    const std::string& Grade(std::size_t Index) const { return Grades.at(Index); }
    void SetGrade(std::size_t Index, std::string Grade) { Grades.at(Index) = std::move(Grade); }

    // The place of the puzzle of Key, or -1 when the collection does not hold it. A puzzle the
    // collection holds twice is found at Prefer when Prefer is one of its places, else at its first.
    int Find(const std::string& Key, int Prefer = -1) const;

private:
    std::string Name;
    std::vector<TPuzzleDefPtr> Puzzles;
    std::vector<std::string> Keys;
    std::vector<std::string> Grades;
    std::unordered_map<std::string, int> First;
};

// The puzzles as a collection from Title, a puzzle without a name named "Stem (N)", N its place
// from 1. Throws TBadPuzzle for more than MaxCollectionPuzzles.
TCollection MakeCollection(std::string Title, const std::vector<TPuzzleDefPtr>& Puzzles, const std::string& Stem);

// The collection's kept text, and the collection of one; the reader throws TBadSave naming the
// line and the fault.
std::string CollectionText(const TCollection& Collection);
TCollection ReadCollection(std::string_view Text);

} // namespace skerrow
