// The puzzle generator: endless 10 x 10 puzzles of a chosen grade, each named by its grade and seed
// ("Hard #48213") so that the name alone brings the same puzzle back on every machine.
#pragma once

#include "engine/Logic.h"
#include "model/PuzzleDef.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace skerrow {

// A 10 x 10 puzzle with the standard fleet and exactly one solution (kept in the definition),
// graded exactly Grade (Easy to Expert), with no given it could do without: taking any one away
// leaves more than one solution or a harder grade. Named "<Grade> #<Seed>"; the same for the same
// grade and seed on every machine. Throws std::invalid_argument for TGrade::Search.
TPuzzleDefPtr Generate(TGrade Grade, std::uint64_t Seed);

// "Hard #48213" -> {Hard, 48213}: a generated puzzle's name, exactly as Generate writes it (no
// leading zeros, no spaces around); nullopt for anything else.
std::optional<std::pair<TGrade, std::uint64_t>> ParsePuzzleName(std::string_view Name);

} // namespace skerrow
