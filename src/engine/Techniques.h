// The techniques of the logical solver, and how their conclusions reach the board.
//
// A technique is one function that serves both solvers. Asked to explain, it finds the first
// instance that decides something new and describes it; otherwise it gathers every instance it
// finds (the quick grade needs only the closure, and deciding more at once reaches the same closure
// sooner). The solvers apply what was gathered and check the board before the next technique that
// reads its fleet state (Propagate lets the rules of tier 1, which do not, run on together first).
#pragma once

#include "engine/LogicStep.h"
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
    std::string Sentence;                // with words only
    std::vector<TLogicStep> Chain;       // with words only: an assumption's chain (Logic.h)
    TWhy Fault{};                        // set when the technique proved the position wrong instead
};

// How a technique reports: every instance gathered at once (Gather), or the first instance only,
// with the squares and lines that are its reason (Explain), and its sentence too (Words).
enum class TMode : std::uint8_t { Gather, Explain, Words };

// Where a technique's conclusions go. They are gathered, never written to the board while the
// technique runs: every instance is found on the position as it was when the technique started,
// which is what makes each of them sound (a conclusion read from a half-updated fleet state or
// from runs that have since grown would not be).
class TOut {
public:
    TOut(const TBoard& B, TFinding& F, TMode Mode) : B(B), F(F), Mode(Mode) {}

    // The technique stops at its first instance and describes it.
    bool Explaining() const { return Mode != TMode::Gather; }
    // ... in words as well.
    bool Wording() const { return Mode == TMode::Words; }
    TFinding& Finding() { return F; }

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
    const TBoard& B;
    TFinding& F;
    TMode Mode;
    bool Fresh = false;
    bool Any = false;
};

// Writes what a technique gathered onto the board, and checks it.
void Apply(TBoard& B, const TFinding& F);

using TTechniqueRun = bool (*)(const TBoard& B, TOut& Out);

struct TTechnique {
    const char* Name;
    int Tier;
    TTechniqueRun Run;
};

// The step of what technique T found (F, taken), for a player, once it is applied to B.
TLogicStep MakeStep(const TBoard& B, const TTechnique& T, TFinding& F);

// Every technique, cheapest first (tiers in order).
std::span<const TTechnique> AllTechniques();

// Applies the techniques of tiers up to MaxTier, restarting from the cheapest after each success,
// until the board is solved, broken, or none makes progress. Returns the highest tier used (0 for
// none).
int Propagate(TBoard& B, int MaxTier);

// Tier 1.
bool LineComplete(const TBoard& B, TOut& Out);
bool LineNeedsAll(const TBoard& B, TOut& Out);
bool Diagonals(const TBoard& B, TOut& Out);
bool GivenShapes(const TBoard& B, TOut& Out);
// Tier 2.
bool MiddleDirection(const TBoard& B, TOut& Out);
bool LongerThanAnyShip(const TBoard& B, TOut& Out);
bool ShipCannotGrow(const TBoard& B, TOut& Out);
bool ShipMustGrow(const TBoard& B, TOut& Out);
bool SinglesAllFound(const TBoard& B, TOut& Out);
// Tier 3.
bool NoShipFits(const TBoard& B, TOut& Out);
bool OnlyPlaceForShips(const TBoard& B, TOut& Out);
bool ShipsThroughAPart(const TBoard& B, TOut& Out);
bool EveryPlaceOfAShip(const TBoard& B, TOut& Out);
bool LineCombinations(const TBoard& B, TOut& Out);
// Tier 4.
bool OneAssumption(const TBoard& B, TOut& Out);

} // namespace skerrow::logic
