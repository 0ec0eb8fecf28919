#include "game/KeptGame.h"

#include "engine/PuzzleCode.h"
#include "game/PuzzleNumbers.h"
#include "game/SavedGame.h"
#include "model/Checked.h"

#include <algorithm>
#include <functional>
#include <unordered_set>
#include <utility>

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
            throw TBadSave("the solution kept for " + PuzzleNamed(*Def) + " is wrong: " + Problems.front());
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
            Move(Step, "taken back", [this] { return Game.Undo(); });
            At[Step - 1] = Hash(Game.Position());
        }
        for (std::size_t Step = 1; Step <= Count; ++Step) {
            Move(Step, "made again", [this] { return Game.Redo(); });
            Arrive(Step, Step <= Done, Step, "does not lead where it led before");
        }
        for (std::size_t Step = Count; Step > Done; --Step) {
            Move(Step, "taken back", [this] { return Game.Undo(); });
            Arrive(Step - 1, true, Step, "does not take back what it did");
        }
    }

private:
    std::string Which(std::size_t Step) const
    {
        return "the history cannot be replayed: step " + std::to_string(Step) + " of " + std::to_string(Count);
    }

    void Move(std::size_t Step, const char* How, const std::function<bool()>& Make)
    {
        try {
            if (Make())
                return;
        } catch (const std::exception& Error) {
            throw TBadSave(Which(Step) + " cannot be " + How + " (" + Error.what() + ")");
        }
        throw TBadSave(Which(Step) + " cannot be " + How);
    }

    // The walk is at position Index of the history, having moved by Step: the same position as
    // the walk found there before when it was there before (Known).
    void Arrive(std::size_t Index, bool Known, std::size_t Step, const char* Fault)
    {
        const std::uint64_t Here = Hash(Game.Position());
        if (!Known)
            At[Index] = Here;
        else if (At[Index] != Here)
            throw TBadSave(Which(Step) + " " + Fault);
    }

    TGame& Game;
    std::size_t Count;
    std::vector<std::uint64_t> At;  // At[i]: the position after the first i steps
    TPositionHashes Hash;
};

// Puts Game into Into (which may be Game itself) with the oldest Oldest steps and the Newest steps
// furthest ahead left out of its history.
void Resume(TGame& Into, const TGame& Game, std::size_t Oldest, std::size_t Newest)
{
    const std::vector<TGame::TStep>& Steps = Game.Steps();
    std::vector<TGame::TStep> Kept(Steps.begin() + static_cast<std::ptrdiff_t>(Oldest),
                                   Steps.end() - static_cast<std::ptrdiff_t>(Newest));
    Into.Resume(Game.Position(), std::move(Kept), Game.UndoCount() - Oldest, Game.ShowMeCount(), Game.Aids());
}

} // namespace

void CheckWholeGame(const TCaseList& Cases, const TPosition& Current, const std::vector<TGame::TStep>& Steps,
                    std::size_t Done, std::int32_t Shows)
{
    if (Shows > MaxShowMeCount)
        throw TBadSave("\"Show me\" pressed " + std::to_string(Shows) + " times, more than the " +
                       std::to_string(MaxShowMeCount) + " a game counts");
    CheckSolutions(Current, Steps);
    TGame Trial(Cases);
    try {
        Trial.Resume(Current, Steps, Done, Shows);
    } catch (const std::exception&) {
        return;  // the board does not fit its puzzle: the reader says so
    }
    THistoryWalk(Trial).Check();
}

std::string TextForKeeping(TGame& Game, std::size_t& Dropped, const std::optional<TKeptClock>& Clock,
                           std::size_t MaxBytes, std::size_t MaxSteps)
{
    Dropped = 0;
    std::string Text = SaveGame(Game, Clock);
    const std::size_t Steps = Game.UndoCount() + Game.RedoCount();
    if (Text.size() <= MaxBytes && Steps <= MaxSteps)
        return Text;
    Require(!Game.Replaying(), "a game trimmed while \"Show me\" shows the solution");
    const std::size_t Room = MaxBytes / 4 * 3;
    // The steps beyond three quarters of MaxSteps go, whatever the text's length.
    const std::size_t Beyond = Steps - std::min(Steps, MaxSteps / 4 * 3);
    // The fewest steps left out, at one end, at least Least of them, for the text to fit in Room:
    // the text grows with the steps kept, so halving the range finds it.
    const auto Fewest = [&](std::size_t Least, std::size_t Most,
                            const std::function<std::size_t(std::size_t)>& SizeWithout) {
        std::size_t Low = std::min(Least, Most), High = Most;
        if (Low > 0 && Low < High && SizeWithout(Low) <= Room)
            return Low;  // mostly so when the steps were too many
        while (Low < High) {
            const std::size_t Middle = Low + (High - Low) / 2;
            if (SizeWithout(Middle) <= Room)
                High = Middle;
            else
                Low = Middle + 1;
        }
        return Low;
    };
    const auto SizeWithout = [&Game, &Clock](std::size_t Oldest, std::size_t Newest) {
        TGame Trial(Game.Puzzle().Cases());
        Resume(Trial, Game, Oldest, Newest);
        return SaveGame(Trial, Clock).size();
    };
    const std::size_t Oldest =
        Fewest(Beyond, Game.UndoCount(), [&](std::size_t Count) { return SizeWithout(Count, 0); });
    const std::size_t Newest =
        Oldest < Game.UndoCount()
            ? 0
            : Fewest(Beyond - Oldest, Game.RedoCount(), [&](std::size_t Count) { return SizeWithout(Oldest, Count); });
    Resume(Game, Game, Oldest, Newest);
    Dropped = Oldest + Newest;
    Text = SaveGame(Game, Clock);
    Require(Text.size() <= MaxBytes, "a kept game larger than the limit even without its history");
    return Text;
}

} // namespace skerrow
