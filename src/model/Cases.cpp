// The two built-in sample puzzles.
#include "model/Cases.h"

namespace skerrow {

namespace {

TCaseList MakeSampleCases()
{
    // Solutions list the ships longest first: the Carrier, two Battleships, three Cruisers and
    // four Destroyers; the replay places and numbers them in this order.
    return {
        MakePuzzle({.Name = "Puzzle 202",
                    .ColTotals = {2, 4, 2, 3, 2, 0, 1, 1, 4, 1},
                    .RowTotals = {5, 1, 1, 2, 0, 3, 0, 5, 1, 2},
                    .Givens = {{1, 3, pkVFront}, {9, 6, pkMiddle}},
                    .Solution = {{2, 1, pkHFront},
                                 {2, 8, pkVFront}, {8, 6, pkHFront},
                                 {1, 3, pkVFront}, {4, 8, pkHFront}, {9, 1, pkVFront},
                                 {3, 4, pkNone}, {4, 10, pkNone}, {7, 8, pkNone}, {9, 8, pkNone}}}),
        MakePuzzle({.Name = "Puzzle 229",
                    .ColTotals = {2, 1, 3, 2, 2, 2, 4, 2, 1, 1},
                    .RowTotals = {4, 1, 6, 0, 1, 3, 1, 2, 1, 1},
                    .Givens = {{8, 2, pkVFront}, {2, 6, pkHFront}, {3, 9, pkVFront}},
                    .Solution = {{7, 5, pkVFront},
                                 {4, 1, pkHFront}, {4, 3, pkHFront},
                                 {2, 6, pkHFront}, {3, 9, pkVFront}, {8, 2, pkVFront},
                                 {1, 1, pkNone}, {1, 3, pkNone}, {10, 3, pkNone}, {9, 8, pkNone}}}),
    };
}

} // namespace

const TCaseList& SampleCases()
{
    static const TCaseList Samples = MakeSampleCases();
    return Samples;
}

} // namespace skerrow
