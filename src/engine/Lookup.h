// A puzzle from what a player types or pastes: a puzzle code ("10x10:2423201141/5112030512/tTzkM")
// or the name of a generated puzzle ("Hard #48213", made again from its grade and seed); also a
// puzz.link URL, a Boats game ID, or text of several lines in any format a file may hold (its
// first puzzle).
#pragma once

#include "model/PuzzleDef.h"

#include <string_view>

namespace skerrow {

// Blanks around Text are ignored. Throws TReadError (source "code") naming the fault. A name is
// made again by the generator, which takes some milliseconds.
TPuzzleDefPtr PuzzleFromText(std::string_view Text);

} // namespace skerrow
