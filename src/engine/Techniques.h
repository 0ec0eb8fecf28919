// The techniques of the logical solver, and how their conclusions reach the board.
//
// A technique is one function that serves both solvers. Asked to explain (a TFinding to fill), it
// finds the first instance that decides something new, leaves the board alone, and describes it;
// otherwise it applies every instance it finds straight to the board (the quick grade needs only
// the closure, and deciding more at once reaches the same closure sooner). The solvers call
// TBoard::Check() after every technique that made progress, so each one starts on a checked board
// with a current fleet state.
#pragma once

#include "engine/LogicBoard.h"

#include <span>
#include <string>
#include <vector>

namespace skerrow::logic {

// One instance of a technique, described for a player.
struct TFinding {
    std::array<TMask, MaxSide> Ship{};   // squares decided ship, per row
    std::array<TMask, MaxSide> Water{};  // squares decided water, per row
    std::vector<TPlacement> Reasons;     // from 1, as shown to players
    std::vector<int> Lines;              // line numbers of the board
    std::string Sentence;
    TWhy Fault{};                        // set when the technique proved the position wrong instead
};

// Where a technique's conclusions go: straight onto the board, or into the finding it explains.
class TOut {
public:
    TOut(TBoard& B, TFinding* Explain) : B(B), F(Explain) {}

    bool Explaining() const { return F != nullptr; }
    TFinding& Finding() { return *F; }

    void Ship(int c, int r);
    void Water(int c, int r);
    void ShipMask(int L, TMask m);
    void WaterMask(int L, TMask m);
    // The position cannot be completed. Returns true: the technique stops.
    bool Fail(const TWhy& Why);
    // Ends one instance: whether it decided something that was not known.
    bool Close();
    // Whether any instance so far decided something.
    bool Changed() const { return Any; }

private:
    TBoard& B;
    TFinding* F;
    bool Fresh = false;
    bool Any = false;
};

using TTechniqueRun = bool (*)(TBoard& B, TOut& Out);

struct TTechnique {
    const char* Name;
    int Tier;
    TTechniqueRun Run;
};

// Every technique, cheapest first (tiers in order).
std::span<const TTechnique> AllTechniques();

// Applies the techniques of tiers up to MaxTier, restarting from the cheapest after each success,
// until the board is solved, broken, or none makes progress. Returns the highest tier used (0 for
// none).
int Propagate(TBoard& B, int MaxTier);

// Tier 1.
bool LineComplete(TBoard& B, TOut& Out);
bool LineNeedsAll(TBoard& B, TOut& Out);
bool Diagonals(TBoard& B, TOut& Out);
bool GivenShapes(TBoard& B, TOut& Out);
// Tier 2.
bool MiddleDirection(TBoard& B, TOut& Out);
bool LongerThanAnyShip(TBoard& B, TOut& Out);
bool ShipCannotGrow(TBoard& B, TOut& Out);
bool ShipMustGrow(TBoard& B, TOut& Out);
bool SinglesAllFound(TBoard& B, TOut& Out);
// Tier 3.
bool NoShipFits(TBoard& B, TOut& Out);
bool OnlyPlaceForShips(TBoard& B, TOut& Out);
bool ShipsThroughAPart(TBoard& B, TOut& Out);
bool EveryPlaceOfAShip(TBoard& B, TOut& Out);
bool LineCombinations(TBoard& B, TOut& Out);
// Tier 4.
bool OneAssumption(TBoard& B, TOut& Out);

} // namespace skerrow::logic
