// Solves for the records' tests, written as a table, a line for each solve:
//
//     finished             | grade  | size  | seconds | help  | name
//     2026-12-20T09:00:00Z | Medium | 10x10 | 200     | -     | Medium #1
//     2026-12-21T18:30:00Z | -      | 8x8   | ?       | h2 c1 | Puzzle 202
//
// The grade "-" is none; the seconds "?" no number; the help "-" none, otherwise any of h<n>
// hints, c<n> checks, s<n> "Show me" and "a" for help the counts do not show. A line that does
// not read fails the test that gave it.
#pragma once

#include "records/Solve.h"

#include <QList>

namespace skerrow::test {

QList<TSolve> Solves(const char* Table);

} // namespace skerrow::test
