// What the exchange formats share.
#include "engine/formats/Common.h"

#include "model/Words.h"

#include <algorithm>

namespace skerrow::formats {

namespace {

// Supplies the small text and fleet helpers the puzzle formats build on. TCursor walks through a
// one-line puzzle, while TLines hands out the useful lines of a longer text, already stripped, for
// SplitWords and WholeNumber to take apart. The results are mostly views into the caller's text,
// which must stay alive as long as they are used. Checked is the last step of a reader and ties a
// refused puzzle to its place in the source.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

// Takes all of Word or nothing, so a caller can try one word after another at the same place.
bool TCursor::Next(std::string_view Word)
{
    if (Rest().starts_with(Word)) {
        At += Word.size();
        return true;
    }
    return false;
}

std::string TCursor::Here(std::size_t Place) { return std::to_string(Place + 1); }

std::optional<int> TCursor::Number()
{
    if (!IsDigit(Peek()))
        return std::nullopt;
    int Value = 0;
    // Takes the whole run of digits, however long, and caps the value at each step, so it cannot
    // overflow: "12345" goes 1, 12, 123, 999, 999.
    while (IsDigit(Peek()))
        Value = std::min(Value * 10 + (Take() - '0'), 999);
    return Value;
}

std::optional<TLines::TLine> TLines::Next()
{
    while (!Rest.empty()) {
        // The last line may lack its '\n'; End is then the size of Rest, and the min below keeps
        // remove_prefix within the text.
        const auto End = std::min(Rest.find('\n'), Rest.size());
        const auto Text = Stripped(Rest.substr(0, End));
        Rest.remove_prefix(std::min(End + 1, Rest.size()));
        // Counts the passed-over lines too, so that Number matches the line in the source.
        ++Number;
        if (!Text.empty() && Text[0] != '#')
            return TLine{Number, Text};
    }
    return std::nullopt;
}

std::optional<TLines::TLine> TLines::Peek() const
{
    // A copy holds just a view and a number, so reading ahead on it is cheap and leaves this
    // object where it was.
    TLines Ahead = *this;
    return Ahead.Next();
}

std::string_view Stripped(std::string_view Text)
{
    // The '\r' of a Windows line end is dropped at the back only.
    while (!Text.empty() && (IsBlank(Text.back()) || Text.back() == '\r'))
        Text.remove_suffix(1);
    while (!Text.empty() && IsBlank(Text.front()))
        Text.remove_prefix(1);
    return Text;
}

std::vector<std::string_view> SplitWords(std::string_view Text)
{
    std::vector<std::string_view> Words;
    std::size_t Start = 0;
    // Runs one step past the last character so that a word at the very end is closed too. Blanks
    // in a row give no empty words, because At is then equal to Start.
    for (std::size_t At = 0; At <= Text.size(); ++At)
        if (At == Text.size() || IsBlank(Text[At])) {
            if (At > Start)
                Words.push_back(Text.substr(Start, At - Start));
            Start = At + 1;
        }
    return Words;
}

std::optional<int> WholeNumber(std::string_view Word, std::size_t MaxDigits)
{
    // The limit on digits is what keeps the sum below from overflowing, so MaxDigits must stay
    // small enough for an int: 9 is the most that always fits.
    if (Word.empty() || Word.size() > MaxDigits || !std::all_of(Word.begin(), Word.end(), IsDigit))
        return std::nullopt;
    int Value = 0;
    for (const char c : Word)
        Value = Value * 10 + (c - '0');
    return Value;
}

std::string SizeFault(int Size, bool Wide)
{
    if (Size >= MinBoardSize && Size <= MaxBoardSize)
        return {};
    return Fill(Wide ? Words("Puzzle formats", "a board %1 squares wide; boards are %2 to %3 squares wide")
                     : Words("Puzzle formats", "a board %1 squares high; boards are %2 to %3 squares high"),
                {std::to_string(Size), std::to_string(MinBoardSize), std::to_string(MaxBoardSize)});
}

std::vector<int> FleetOfCounts(const std::vector<int>& Counts)
{
    std::vector<int> Fleet;
    // Counts {3, 2, 1} gives the fleet 3, 2, 2, 1, 1, 1.
    for (int Length = static_cast<int>(Counts.size()); Length >= 1; --Length)
        Fleet.insert(Fleet.end(), static_cast<std::size_t>(Counts[static_cast<std::size_t>(Length - 1)]), Length);
    return Fleet;
}

std::vector<int> CountsOfFleet(const std::vector<int>& Fleet)
{
    // Fleet must hold at least one ship, since the largest element is read without a test, and its
    // lengths must be 1 or more.
    std::vector<int> Counts(static_cast<std::size_t>(*std::max_element(Fleet.begin(), Fleet.end())), 0);
    for (const int Length : Fleet)
        ++Counts[static_cast<std::size_t>(Length - 1)];
    return Counts;
}

std::string NumbersText(const std::vector<int>& Numbers)
{
    std::string Text;
    for (const int Number : Numbers) {
        if (!Text.empty())
            Text += ' ';
        Text += std::to_string(Number);
    }
    return Text;
}

std::string InQuotes(std::string_view Word)
{
    std::string Text(1, '\'');
    Text += Word;
    Text += '\'';
    return Text;
}

void AppendSkips(std::string& Out, int Count, char One, int Longest)
{
    // A run of 30 with 'a' and 26 becomes 'z' for 26 and 'd' for the other 4. A Count of 0 adds
    // nothing.
    for (; Count > 0; Count -= Longest)
        Out += static_cast<char>(One + std::min(Count, Longest) - 1);
}

std::vector<TPartKind> SquareKinds(const TPuzzleDef& Def)
{
    std::vector<TPartKind> Kinds(static_cast<std::size_t>(Def.Width() * Def.Height()), pkNone);
    for (const TPlacement& Given : Def.Givens())
        Kinds[static_cast<std::size_t>((Given.Row - 1) * Def.Width() + (Given.Col - 1))] = Given.Kind;
    return Kinds;
}

TPuzzleDefPtr Checked(TPuzzleData Data, const std::string& Source, int Line)
{
    try {
        return MakePuzzle(std::move(Data));
    } catch (const TBadPuzzle& Error) {
        throw TReadError(Source, Line, Error.what());
    }
}

} // namespace skerrow::formats
