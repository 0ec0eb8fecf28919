// A kept game as the program writes it, for the tests of the kept game in the core and in the
// window: Puzzle 202 with a battleship, a destroyer and a note on it, after a load from Puzzle 229;
// the destroyer is the last of four steps; "Show me" pressed twice, two hints and a check asked for.
#pragma once

namespace skerrow::test {

inline constexpr char PlayedKeptGame[] = "skerrow-game 1\n"
                                         "puzzle 0 10x10:2423201141/5112030512/tTzkM\n"
                                         "name 0 Puzzle 202\n"
                                         "solution 0 H2,1 V2,8 H8,6 V1,3 H4,8 V9,1 S3,4 S4,10 S7,8 S9,8\n"
                                         "puzzle 1 10x10:2132224211/4160131211/qTzgLzdT\n"
                                         "name 1 Puzzle 229\n"
                                         "solution 1 V7,5 H4,1 H4,3 H2,6 V3,9 V8,2 S1,1 S1,3 S10,3 S9,8\n"
                                         "board 0 P1V2,8 P3H10,10 Nw4,4\n"
                                         "shows 2\n"
                                         "aids 2 1\n"
                                         "done 4\n"
                                         "load 1 | 0\n"
                                         "move P1V2,8 R2,8\n"
                                         "move Nw4,4 N-4,4\n"
                                         "move P3H10,10 R10,10\n"
                                         "end\n";

} // namespace skerrow::test
