/*
 * Keeps the latest position of each puzzle under its key and turns the whole set into a text and
 * back. Put stamps an entry with a rising count, Text uses the stamps to choose what fits and in
 * which order to write it, and Read stamps the entries anew in file order. Each position is held
 * in the file as a complete saved game, so the saved game's own reader checks it. An entry
 * remembers its text, so that only positions put since the last writing are turned into text
 * again.
 */
#include "ui/collections/Progress.h"

#include "model/Words.h"
#include "ui/collections/Collection.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace skerrow {

namespace {

const char Header[] = "skerrow-progress";
constexpr int ProgressVersion = 1;

// The position's kept game: no history, the position's own counts and clock.
std::string GameText(const TKeptPosition& Kept)
{
    TGame Game;
    Game.Resume(Kept.Position, {}, 0, Kept.Shows, TAidCounts{.Conclusions = Kept.Hints, .Checks = Kept.Checks});
    return SaveGame(Game, Kept.Clock);
}

class TReader {
public:
    TReader(std::string_view Text, const TCaseList& Cases) : Rest(Text), Samples(Cases) {}

    // Each position with its kept text, in the order kept.
    std::vector<std::pair<TKeptPosition, std::string>> Read();

private:
    // At is the line to name when it is not the current one; 0 means the line Next gave last.
    [[noreturn]] void Refuse(const std::string& Fault, int At = 0) const
    {
        throw TBadSave(Fill(Words("Kept game", "line %1: %2"), {std::to_string(At ? At : LineNumber), Fault}));
    }

    std::string_view Next()
    {
        // An empty line inside the text is still a line; only a text used up ends here. The
        // missing line was never counted, hence the + 1.
        if (Rest.empty())
            Refuse(Words("Kept progress", "the kept progress ends before its last line"), LineNumber + 1);
        const std::size_t End = Rest.find('\n');
        const std::string_view Line = Rest.substr(0, End);
        Rest = End == std::string_view::npos ? std::string_view() : Rest.substr(End + 1);
        ++LineNumber;
        return Line;
    }

    int Number(std::string_view Text, int Low, int High) const
    {
        int Value = 0;
        const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
        // The whole text has to be the number: "12x", " 12" and an empty text are refused, as is a
        // number too large for an int.
        if (Error != std::errc() || End != Text.data() + Text.size() || Value < Low || Value > High)
            Refuse(Fill(Words("Kept game", "'%1' is no number from %2 to %3"),
                        {Text, std::to_string(Low), std::to_string(High)}));
        return Value;
    }

    TKeptPosition Position(const std::string& Text, int First) const;

    std::string_view Rest;
    int LineNumber = 0;
    const TCaseList& Samples;
};

TKeptPosition TReader::Position(const std::string& Text, int First) const
{
    TGame Game(Samples);
    std::optional<TKeptClock> Clock;
    try {
        RestoreGame(Game, Text, &Clock);
    } catch (const TBadSave& Error) {
        Refuse(Fill(Words("Kept progress", "the position kept here: %1"), {Error.what()}), First);
    }
    // GameText writes no history, so a game with steps to undo or redo did not come from there.
    if (Game.UndoCount() + Game.RedoCount() > 0)
        Refuse(Words("Kept progress", "the position kept here has a history, which only the kept game has"), First);
    TKeptPosition Kept{Game.Position(), Game.ShowMeCount(), Game.HintsGiven(), Game.ChecksMade(), {}};
    // A game saved without a clock gets one made from the game itself, so that State can still
    // tell a solved puzzle.
    Kept.Clock = Clock.value_or(TKeptClock{0, Game.Puzzle().IsSolved(), Game.ShowMeCount()});
    return Kept;
}

std::vector<std::pair<TKeptPosition, std::string>> TReader::Read()
{
    std::string_view Line = Next();
    if (!Line.starts_with(std::string(Header) + ' '))
        Refuse(Words("Kept progress", "this is no kept Skerrow progress"));
    // sizeof counts the closing zero of Header, which makes up for the space: the name has 16
    // characters, sizeof is 17, and the number starts at index 17.
    const int Version = Number(Line.substr(sizeof Header), 1, 1 << 20);
    if (Version > ProgressVersion)
        Refuse(Fill(Words("Kept game", "kept by a newer Skerrow (format %1)"), {std::to_string(Version)}));
    std::vector<std::pair<TKeptPosition, std::string>> Read;
    for (;;) {
        Line = Next();
        if (Line == "end")
            break;
        if (!Line.starts_with("position "))
            Refuse(Fill(Words("Kept game", "'%1' expected"), {"position"}));
        // Checked before one more is read. Text writes no more than this number, so what it wrote
        // passes.
        if (Read.size() == MaxKeptPositions)
            Refuse(Fill(Words("Kept progress", "more than the %1 positions kept"), {std::to_string(MaxKeptPositions)}));
        const int Lines = Number(Line.substr(9), 1, 1 << 20);
        // The game's first line is the one after "position", and a fault in the game is reported
        // there.
        const int First = LineNumber + 1;
        std::string Text;
        // Next cuts the line ends off, so they are put back; the text can then be kept as it is
        // and its lines counted again by Text.
        for (int k = 0; k < Lines; ++k)
            (Text += Next()) += '\n';
        // std::move only allows the move; the pair is built after Position has read Text.
        Read.emplace_back(Position(Text, First), std::move(Text));
    }
    if (!Rest.empty())
        Refuse(Words("Kept game", "something after the last line"), LineNumber + 1);
    return Read;
}

} // namespace

TPlayState TKeptPosition::State() const
{
    // The stopped clock decides first, whatever ships are on the board, so a solved puzzle stays
    // solved even when the position kept for it is another.
    if (Clock.Stopped)
        return TPlayState::Solved;
    const bool Touched = !Position.Ships.empty() || !Position.Notes.empty() || Hints > 0 || Checks > 0 || Clock.Shows > 0;
    return Touched ? TPlayState::InProgress : TPlayState::Untouched;
}

const TKeptPosition* TProgress::Find(const std::string& Key) const
{
    const auto Found = Kept.find(Key);
    return Found == Kept.end() ? nullptr : &Found->second.Position;
}

void TProgress::Put(TKeptPosition Position)
{
    const std::string Key = PuzzleKey(*Position.Position.Def);
    // The key is taken before the position is moved from. A puzzle kept before is replaced, and
    // its empty text makes Text write the game afresh.
    Kept[Key] = TEntry{std::move(Position), ++Clock, {}};
}

std::string TProgress::Text(std::size_t& Dropped)
{
    std::vector<std::pair<const std::string*, TEntry*>> Latest;
    Latest.reserve(Kept.size());
    for (auto& [Key, Entry] : Kept)
        Latest.emplace_back(&Key, &Entry);
    // Latest played first, so that what goes beyond the limits is the oldest.
    std::sort(Latest.begin(), Latest.end(), [](const auto& A, const auto& B) { return A.second->Played > B.second->Played; });

    const std::string Head = std::string(Header) + ' ' + std::to_string(ProgressVersion) + '\n';
    const std::string Tail = "end\n";
    std::size_t Bytes = Head.size() + Tail.size(), Taken = 0;
    for (; Taken < Latest.size() && Taken < MaxKeptPositions; ++Taken) {
        TEntry& Entry = *Latest[Taken].second;
        if (Entry.Text.empty())
            Entry.Text = GameText(Entry.Position);
        const std::size_t Lines = static_cast<std::size_t>(std::count(Entry.Text.begin(), Entry.Text.end(), '\n'));
        // The 10 is "position " with its line end. A game of 300 bytes in 12 lines takes 300 + 10
        // + 2 = 312.
        const std::size_t Size = Entry.Text.size() + 10 + std::to_string(Lines).size();
        // The first position that does not fit ends the choice: older ones are dropped with it,
        // even if smaller, so that no gap is left in the order of play.
        if (Bytes + Size > MaxProgressBytes)
            break;
        Bytes += Size;
    }
    Dropped = Latest.size() - Taken;
    std::string Text = Head;
    Text.reserve(Bytes);
    // Written oldest first, because Read numbers them as they come. Stamps 5, 9 and 7 are sorted
    // as 9, 7, 5, written as 5, 7, 9 and read back as 1, 2, 3: the same order.
    for (std::size_t i = Taken; i-- > 0;) {
        const std::string& Game = Latest[i].second->Text;
        Text += "position " + std::to_string(std::count(Game.begin(), Game.end(), '\n')) + '\n' + Game;
    }
    // The dropped positions leave the memory too, so Find no longer gives them and the next call
    // does not count them again.
    for (std::size_t i = Taken; i < Latest.size(); ++i) {
        const std::string Key = *Latest[i].first;  // not a reference into what is erased
        Kept.erase(Key);
    }
    return Text + Tail;
}

TProgress TProgress::Read(std::string_view Text, const TCaseList& Cases)
{
    TProgress Progress;
    // Read returns its list by value, so the list lives through the loop although the reader is
    // gone by then.
    for (auto& [Position, Game] : TReader(Text, Cases).Read()) {
        const std::string Key = PuzzleKey(*Position.Position.Def);
        // Put can hold only one position for a key, so a second one means the file is not as Text
        // wrote it; the whole text is refused rather than one of the two chosen.
        if (Progress.Kept.count(Key))
            throw TBadSave(Fill(Words("Kept progress", "two positions kept for %1"), {Position.Position.Def->Name()}));
        // The text just read is kept with the entry, so an unchanged position is written back byte
        // for byte.
        Progress.Kept.emplace(Key, TEntry{std::move(Position), ++Progress.Clock, std::move(Game)});
    }
    return Progress;
}

} // namespace skerrow
