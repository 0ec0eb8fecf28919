#include "game/WholeGame.h"

#include "engine/PuzzleCode.h"
#include "game/PuzzleNumbers.h"
#include "model/Checked.h"
#include "model/Words.h"

#include <functional>
#include <string>
#include <unordered_set>

namespace skerrow {

namespace {

// A position as a number, to tell two positions apart without keeping them: the puzzle (by its
// content, as the history may hold one puzzle under two numbers), the ships and the notes.
class TPositionHashes {
public:
    std::uint64_t operator()(const TPosition& Position)
    {
        std::uint64_t Hash = 14695981039346656037u;
        const auto Add = [&Hash](std::uint64_t Value) { Hash = (Hash ^ Value) * 1099511628211u; };
        Add(Puzzles.Number(Position.Def));
        // A move in one number: each of its fields takes a byte, enough for any square and ship.
        for (const std::vector<TMove>* Moves : {&Position.Ships, &Position.Notes})
            for (const TMove& Move : *Moves)
                Add(static_cast<std::uint64_t>(static_cast<std::uint8_t>(Move.Kind)) |
                    static_cast<std::uint64_t>(static_cast<std::uint8_t>(Move.ShipIndex)) << 8 |
                    static_cast<std::uint64_t>(static_cast<std::uint8_t>(Move.Col)) << 16 |
                    static_cast<std::uint64_t>(static_cast<std::uint8_t>(Move.Row)) << 24 |
                    static_cast<std::uint64_t>(static_cast<std::uint8_t>(Move.Dir)) << 32 |
                    static_cast<std::uint64_t>(static_cast<std::uint8_t>(Move.Note)) << 40);
        return Hash;
    }

private:
    TPuzzleNumbers Puzzles;
};

std::string PuzzleNamed(const TPuzzleDef& Def)
{
    return Def.Name().empty() ? PuzzleCode(Def) : Def.Name();
}

void CheckSolutions(const TPosition& Current, const std::vector<TGame::TStep>& Steps)
{
    std::unordered_set<const TPuzzleDef*> Checked;
    const auto Check = [&Checked](const TPuzzleDefPtr& Def) {
        if (!Def || !Checked.insert(Def.get()).second)
            return;
        if (const std::vector<std::string> Problems = SolutionProblems(*Def); !Problems.empty())
            throw TBadSave(Fill(Words("Kept game", "the solution kept for %1 is wrong: %2"),
                                {PuzzleNamed(*Def), Problems.front()}));
    };
    Check(Current.Def);
    for (const TGame::TStep& Step : Steps)
        if (const auto* Load = std::get_if<TGame::TLoadStep>(&Step)) {
            Check(Load->Before.Def);
            Check(Load->After.Def);
        }
}

// Walks the history of a game resumed as kept, as the player's undo and redo would: down to its
// first step, up to its last, and back to where it was kept. Each position is noted the first
// time the walk reaches it, and must be the same each time after.
class THistoryWalk {
public:
    explicit THistoryWalk(TGame& Resumed)
        : Game(Resumed), Count(Resumed.UndoCount() + Resumed.RedoCount()), At(Count + 1)
    {
    }

    void Check()
    {
        const std::size_t Done = Game.UndoCount();
        At[Done] = Hash(Game.Position());
        for (std::size_t Step = Done; Step > 0; --Step) {
            Move(Step, false, [this] { return Game.Undo(); });
            At[Step - 1] = Hash(Game.Position());
        }
        for (std::size_t Step = 1; Step <= Count; ++Step) {
            Move(Step, true, [this] { return Game.Redo(); });
            Arrive(Step, Step <= Done, Step, true);
        }
        for (std::size_t Step = Count; Step > Done; --Step) {
            Move(Step, false, [this] { return Game.Undo(); });
            Arrive(Step - 1, true, Step, false);
        }
    }

private:
    // Step made again (Redo), or taken back.
    // The words of a fault come only when the walk fails: a sound history of a thousand steps
    // is checked at every start.
    void Move(std::size_t Step, bool Redo, const std::function<bool()>& Make)
    {
        try {
            if (Make())
                return;
        } catch (const std::exception& Error) {
            throw TBadSave(Fill(Redo ? Words("Kept game", "the history cannot be replayed: step %1 of %2 cannot be made "
                                                          "again (%3)")
                                     : Words("Kept game", "the history cannot be replayed: step %1 of %2 cannot be taken "
                                                          "back (%3)"),
                                {std::to_string(Step), std::to_string(Count), Error.what()}));
        }
        throw TBadSave(Fill(Redo ? Words("Kept game", "the history cannot be replayed: step %1 of %2 cannot be made again")
                                 : Words("Kept game", "the history cannot be replayed: step %1 of %2 cannot be taken back"),
                            {std::to_string(Step), std::to_string(Count)}));
    }

    // The walk is at position Index of the history, having moved by Step (made again: Redo, else
    // taken back): the same position as the walk found there before when it was there before
    // (Known).
    void Arrive(std::size_t Index, bool Known, std::size_t Step, bool Redo)
    {
        const std::uint64_t Here = Hash(Game.Position());
        if (!Known)
            At[Index] = Here;
        else if (At[Index] != Here)
            throw TBadSave(Fill(Redo ? Words("Kept game", "the history cannot be replayed: step %1 of %2 does not lead "
                                                          "where it led before")
                                     : Words("Kept game", "the history cannot be replayed: step %1 of %2 does not take "
                                                          "back what it did"),
                                {std::to_string(Step), std::to_string(Count)}));
    }

    TGame& Game;
    std::size_t Count;
    std::vector<std::uint64_t> At;  // At[i]: the position after the first i steps
    TPositionHashes Hash;
};

} // namespace

void CheckWholeGame(const TCaseList& Cases, const TPosition& Current, const std::vector<TGame::TStep>& Steps,
                    std::size_t Done, std::int32_t Shows)
{
    if (Shows > MaxShowMeCount)
        throw TBadSave(Fill(Words("Kept game", "\"Show me\" pressed %1 times, more than the %2 a game counts"),
                            {std::to_string(Shows), std::to_string(MaxShowMeCount)}));
    CheckSolutions(Current, Steps);
    TGame Trial(Cases);
    try {
        Trial.Resume(Current, Steps, Done, Shows);
    } catch (const std::exception&) {
        return;  // the board does not fit its puzzle: the reader says so
    }
    THistoryWalk(Trial).Check();
}

} // namespace skerrow
