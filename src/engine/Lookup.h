// A puzzle from what a player types or pastes: a puzzle code ("10x10:2423201141/5112030512/tTzkM")
// or the name of a generated puzzle ("Hard #48213", "Hard 12x12 #48213", "Daily Medium 2026-12-24",
// made again from its grade, size and seed); also a puzz.link URL, a Boats game ID, or text of
// several lines in any format a file may hold (its first puzzle).
#pragma once

#include "model/PuzzleDef.h"

#include <string_view>

namespace skerrow {

// Blanks around Text are ignored. Throws TReadError (source "code") naming the fault. A name is
// made again by the generator, which takes some milliseconds (more on large boards).
TPuzzleDefPtr PuzzleFromText(std::string_view Text);

// Whether Text is meant as a code or a name rather than as a file's path, for a command line that
// takes either: a code holds a ':', a generated puzzle's name a '#', a daily puzzle's name starts
// with "Daily " (blanks around Text aside).
bool IsPuzzleText(std::string_view Text);

} // namespace skerrow
