// Finding a puzzle by its code or its name.
#include "engine/Lookup.h"

#include "engine/PuzzleCode.h"

namespace skerrow {

TPuzzleDefPtr PuzzleFromText(std::string_view Text) { return ReadPuzzleCode(Text); }

} // namespace skerrow
