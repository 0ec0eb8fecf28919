// The two built-in sample puzzles.
#include "model/Cases.h"

namespace skerrow {

namespace {

constexpr TCaseTables MakeSampleCases()
{
    return TCaseTables{
        .CaseNames = {"Puzzle 202", "Puzzle 229"},
        .CaseColTotals = {TLineCounts({2, 4, 2, 3, 2, 0, 1, 1, 4, 1}),
                          TLineCounts({2, 1, 3, 2, 2, 2, 4, 2, 1, 1})},
        .CaseRowTotals = {TLineCounts({5, 1, 1, 2, 0, 3, 0, 5, 1, 2}),
                          TLineCounts({4, 1, 6, 0, 1, 3, 1, 2, 1, 1})},
        .CaseGivens = {{
            {{{1, 3, pkVFront}, {9, 6, pkMiddle}, {0, 0, pkNone}}},
            {{{8, 2, pkVFront}, {2, 6, pkHFront}, {3, 9, pkVFront}}},
        }},
        .CaseSolutions = {{
            {{{2, 1, pkHFront},                                        // Carrier
              {2, 8, pkVFront}, {8, 6, pkHFront},                      // Battleships
              {1, 3, pkVFront}, {4, 8, pkHFront}, {9, 1, pkVFront},    // Cruisers
              {3, 4, pkNone}, {4, 10, pkNone}, {7, 8, pkNone}, {9, 8, pkNone}}},  // Destroyers
            {{{7, 5, pkVFront},
              {4, 1, pkHFront}, {4, 3, pkHFront},
              {2, 6, pkHFront}, {3, 9, pkVFront}, {8, 2, pkVFront},
              {1, 1, pkNone}, {1, 3, pkNone}, {10, 3, pkNone}, {9, 8, pkNone}}},
        }},
    };
}

constexpr TCaseTables Samples = MakeSampleCases();

} // namespace

const TCaseTables& SampleCases() { return Samples; }

} // namespace skerrow
