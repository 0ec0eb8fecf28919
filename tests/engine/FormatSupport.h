// Puzzles for the format tests: the two samples as definitions, and random definitions of every
// size, fleet and kind of given that TPuzzleDef takes.
#pragma once

#include "model/PuzzleDef.h"

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace skerrow::test {

// Sample case 0 or 1 (model/Cases.h) with its name and givens, without its solution.
TPuzzleDefPtr SampleDef(int Case);
// The sample's solution, in the order of its definition's fleet.
std::vector<TPlacement> SampleSolution(int Case);

// The definition without its name, which a code does not carry.
TPuzzleDef Unnamed(const TPuzzleDef& Def);

// A random sound definition: 6-15 squares each way, a random fleet that fits, totals of which
// some may be unknown, givens of every kind in reading order, sometimes a name. A Plain one tells
// every total and has no given of a ship part of unknown kind.
TPuzzleDefPtr RandomPuzzle(std::mt19937_64& Rng, bool Plain = false);

// A number below Bound (Bound > 0), the same for a seed on every library.
int Below(std::mt19937_64& Rng, int Bound);

// One random edit of Text, for fuzzing a reader: a byte changed, inserted or deleted, or with
// LineEdits also a line dropped or doubled. New bytes are mostly from Meaningful, sometimes any.
void Mutate(std::string& Text, std::mt19937_64& Rng, bool LineEdits, std::string_view Meaningful);

// Text with its line Line (from 1) replaced by With, or dropped when With is null.
std::string ChangedLine(const std::string& Text, int Line, const char* With);

// The environment variable Name as a number, or Default when it is not set.
std::uint64_t FromEnv(const char* Name, std::uint64_t Default);

// Text with its unprintable bytes escaped, for a failure message.
std::string Escaped(const std::string& Text);

// "n3_Hard__48213": a table case's test name from its place in the table and its text, with every
// character GoogleTest does not take in a name turned to '_'.
std::string CaseName(std::size_t Index, const std::string& Text);

} // namespace skerrow::test
