// What the logical solver tells of a step: the grade it needs, the lines and squares it reasons
// from and decides, and its words. The techniques (Techniques.h) make steps; the solver
// (Logic.h) runs them.
#pragma once

#include "model/PuzzleDef.h"

#include <cstdint>
#include <string>
#include <vector>

namespace skerrow {

enum class TGrade { Easy = 1, Medium, Hard, Expert, Search };  // Search: more than one assumption needed

// "Easy", "Medium", "Hard", "Expert", "Search".
const char* GradeName(TGrade Grade);

// A row or a column of the board, counted from 1.
struct TBoardLine {
    enum class TKind : std::uint8_t { Row, Column };
    TKind Kind = TKind::Row;
    int Index = 1;

    bool operator==(const TBoardLine&) const = default;
};

// "row 7", "column 3".
std::string LineWords(const TBoardLine& Line);

// One deduction: what was used, why, and what it decides; and, when asked for, a sentence a
// player understands.
struct TLogicStep {
    std::string Technique;              // its name, e.g. "Line complete"
    int Tier = 1;                       // 1..4
    std::vector<TPlacement> Reasons;    // squares that are the reason (Kind unused: pkNone)
    std::vector<TBoardLine> Lines;      // lines that are the reason
    std::vector<TPlacement> Water;      // squares decided water
    std::vector<TPlacement> Ship;       // squares decided ship (Kind: the part when known, else pkShipPart)
    std::string Sentence;               // "Row 5 already holds its 3 ship parts, so ..."; empty without words
    // One assumption, with words: the steps of tiers 1-3 that follow from the assumption (the
    // square of Water or Ship taken the other way) to the contradiction, those the contradiction
    // rests on, in order, each with its words; the sentence tells the first and last of them.
    std::vector<TLogicStep> Chain;
};

// Whether a step is wanted with its words (its sentence, and an assumption's chain): only where a
// player reads it, since they cost far more than the step.
enum class TWords : std::uint8_t { With, Without };

// Where a player's knowledge of a square comes from: the board shows it (a given, a placed ship),
// or reasoning shown to the player before found it and the board does not show it yet (a hint's
// conclusion that is not placed). A step's words count a line's parts as the board shows them and
// name the parts found that way.
enum class TKnownFrom : std::uint8_t { Board, Found };

} // namespace skerrow
