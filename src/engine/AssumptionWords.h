// One assumption in words (tier 4, TechniquesExpert.cpp): the chain of steps its contradiction
// rests on, and its sentence.
#pragma once

#include "engine/LogicBoard.h"
#include "engine/Techniques.h"

namespace skerrow::logic {

// The words of the assumption (c, r) as ship (AsShip) or water on B, which contradicts itself:
// into F, the steps the contradiction rests on as its chain, each with its words, and the
// sentence. Memo: the fault the probe found, for when the steps do not come to one.
void TellAssumption(const TBoard& B, int c, int r, bool AsShip, const TWhy& Memo, TFinding& F);

} // namespace skerrow::logic
