#include "game/KeptGame.h"

#include "game/SavedGame.h"

#include <algorithm>
#include <utility>

namespace skerrow {

namespace {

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
