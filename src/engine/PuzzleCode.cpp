// Writing and reading puzzle codes.
//
// The reader checks the code's shape as it goes (a fault is reported with the character it is at);
// what a code can state but a puzzle cannot take, such as a total larger than its line, is left to
// TPuzzleDef, whose refusal is passed on.
#include "engine/PuzzleCode.h"

#include "engine/formats/Common.h"
#include "model/Words.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace skerrow {

namespace {

// A letter and its kind are matched by index alone, in both directions, so the two tables must
// keep the same order and length.
constexpr std::string_view GivenLetters = "LRTBMOWS";  // in the order of the kinds below
constexpr TPartKind GivenKinds[] = {pkHFront, pkHLast, pkVFront, pkVLast, pkMiddle, pkSingle, pkWater, pkShipPart};
constexpr int LongestSkip = 26;  // 'z'

char LetterOf(TPartKind Kind)
{
    for (std::size_t i = 0; i < GivenLetters.size(); ++i)
        if (GivenKinds[i] == Kind)
            return GivenLetters[i];
    throw std::invalid_argument("a given of no kind");  // TPuzzleDef lets none through
}

// The inverse of the cases in ReadTotals: 7 gives '7', 12 gives 'c' and 15 gives 'f', the last
// letter the reader takes.
char TotalChar(int Total)
{
    if (Total == UnknownTotal)
        return '-';
    return static_cast<char>(Total < 10 ? '0' + Total : 'a' + (Total - 10));
}

// Goes through the code once, with At moving only forward and Data filling up part by part. Read
// moves Data out at the end, so a reader serves for one code, and the viewed text must outlive it.
class TCodeReader {
public:
    explicit TCodeReader(std::string_view Code) : Code(Code) {}

    TPuzzleDefPtr Read();

private:
    // A code is a single line, so the line reported is 1 throughout. Since this never returns,
    // callers need no return or else after it.
    [[noreturn]] void Refuse(const std::string& Fault) const { throw TReadError(Words("Puzzle source", "code"), 1, Fault); }
    // The place of the next character, counted from 1, for "at character %1".
    std::string Here() const { return std::to_string(At + 1); }
    bool Next(char c);
    int BoardSize(bool Wide);
    void ReadFleet();
    std::vector<int> ReadTotals(bool Columns);
    void ReadGivens();

    std::string_view Code;
    std::size_t At = 0;
    TPuzzleData Data;
};

// Takes c when it comes next.
bool TCodeReader::Next(char c)
{
    if (At < Code.size() && Code[At] == c) {
        ++At;
        return true;
    }
    return false;
}

// The board's width (Wide) or height.
int TCodeReader::BoardSize(bool Wide)
{
    const std::size_t Start = At;
    int Size = 0;
    // Stopping after three digits keeps Size at 999 or less, so a long run of digits cannot
    // overflow it.
    while (At < Code.size() && Code[At] >= '0' && Code[At] <= '9' && At - Start < 3)
        Size = Size * 10 + (Code[At++] - '0');
    if (At == Start)
        Refuse(Fill(Wide ? Words("Puzzle code", "the board's width is missing at character %1; a code starts with the "
                                                "size, like 10x10")
                         : Words("Puzzle code", "the board's height is missing at character %1; a code starts with the "
                                                "size, like 10x10"),
                    {Here()}));
    if (const auto Fault = formats::SizeFault(Size, Wide); !Fault.empty())
        Refuse(Fault);
    return Size;
}

void TCodeReader::ReadFleet()
{
    // The lengths named replace whatever fleet Data starts with. Without an 'f' part this method
    // is not called and that fleet stays.
    Data.Fleet.clear();
    for (; At < Code.size() && Code[At] != ':'; ++At) {
        // Each ship is one character, so "4332" is four ships, and comparing with '0' +
        // MaxShipLength works only while that limit is a single digit.
        if (Code[At] < '1' || Code[At] > '0' + MaxShipLength)
            Refuse(Fill(Words("Puzzle code", "%1 at character %2 is not a ship length of 1 to %3"),
                        {QuotedChar(Code[At]), Here(), std::to_string(MaxShipLength)}));
        Data.Fleet.push_back(Code[At] - '0');
    }
    if (Data.Fleet.empty())
        Refuse(Fill(Words("Puzzle code", "the fleet names no ships at character %1"), {Here()}));
}

// The column totals (Columns) or the row totals.
std::vector<int> TCodeReader::ReadTotals(bool Columns)
{
    // The expected count comes from Data, so both sizes must have been read before any totals.
    const int Lines = Columns ? Data.Width : Data.Height;
    std::vector<int> Totals;
    // The '/' is left in place for Read to take. Row totals may also end with the code itself.
    for (; At < Code.size() && Code[At] != '/'; ++At) {
        const char c = Code[At];
        if (c == '-')
            Totals.push_back(UnknownTotal);
        else if (c >= '0' && c <= '9')
            Totals.push_back(c - '0');
        else if (c >= 'a' && c <= 'f')
            Totals.push_back(10 + (c - 'a'));
        else
            Refuse(Fill(Words("Puzzle code", "%1 at character %2 is not a total: totals are 0-9, a-f for 10-15, or '-'"),
                        {QuotedChar(c), Here()}));
    }
    if (static_cast<int>(Totals.size()) != Lines)
        Refuse(Fill(Columns ? Words("Puzzle code", "%1 column totals for a board %2 squares wide")
                            : Words("Puzzle code", "%1 row totals for a board %2 squares high"),
                    {std::to_string(Totals.size()), std::to_string(Lines)}));
    return Totals;
}

void TCodeReader::ReadGivens()
{
    const int Squares = Data.Width * Data.Height;
    int Square = 0;  // squares passed, in reading order
    for (; At < Code.size(); ++At) {
        const char c = Code[At];
        // With a width of 10, "lO" first skips 12 squares, so Square is 12 and the 'O' lands at
        // column 12 % 10 + 1 = 3, row 12 / 10 + 1 = 2.
        if (c >= 'a' && c <= 'z') {
            Square += c - 'a' + 1;
        } else {
            const auto Letter = GivenLetters.find(c);
            if (Letter == std::string_view::npos)
                Refuse(Fill(Words("Puzzle code", "%1 at character %2 is not a given: givens are W O L R T B M S, and "
                                                 "a-z for 1-26 undecided squares"),
                            {QuotedChar(c), Here()}));
            Data.Givens.push_back({Square % Data.Width + 1, Square / Data.Width + 1, GivenKinds[Letter]});
            ++Square;
        }
        // Square may equal Squares, which means the board is exactly filled. A given one past the
        // end is already in Data by now, but the refusal discards it. Checking after every
        // character also keeps Square from growing without bound.
        if (Square > Squares)
            Refuse(Fill(Words("Puzzle code", "the givens run past the board's %1 squares at character %2"),
                        {std::to_string(Squares), Here()}));
    }
}

// The parts are read in the one order the code allows, each step relying on At standing just
// behind the part before. No check for leftover text is needed: the row totals stop only at '/' or
// the end, and the givens run to the end.
TPuzzleDefPtr TCodeReader::Read()
{
    if (Code.empty())
        Refuse(Words("Puzzle code", "the code is empty"));
    Data.Width = BoardSize(true);
    if (!Next('x'))
        Refuse(Fill(Words("Puzzle code", "'x' expected at character %1, between the board's width and height, like 10x10"),
                    {Here()}));
    Data.Height = BoardSize(false);
    if (Next('f'))
        ReadFleet();
    if (!Next(':'))
        Refuse(Fill(Words("Puzzle code", "':' expected at character %1, after the board's size"), {Here()}));
    Data.ColTotals = ReadTotals(true);
    if (!Next('/'))
        Refuse(Fill(Words("Puzzle code", "the row totals are missing at character %1"), {Here()}));
    Data.RowTotals = ReadTotals(false);
    // The last '/' may be missing when there are no givens, though PuzzleCode writes it every
    // time.
    if (Next('/'))
        ReadGivens();
    // What the puzzle itself refuses is passed on as a TReadError, so a caller has one kind of
    // error to catch for a bad code.
    try {
        return MakePuzzle(std::move(Data));
    } catch (const TBadPuzzle& Error) {
        Refuse(Error.what());
    }
}

} // namespace

std::string PuzzleCode(const TPuzzleDef& Def)
{
    std::string Code = std::to_string(Def.Width()) + 'x' + std::to_string(Def.Height());
    if (!Def.HasStandardFleet()) {
        Code += 'f';
        for (const int Length : Def.Fleet())
            Code += static_cast<char>('0' + Length);
    }
    Code += ':';
    for (const int Total : Def.ColTotals())
        Code += TotalChar(Total);
    Code += '/';
    for (const int Total : Def.RowTotals())
        Code += TotalChar(Total);
    Code += '/';
    // The givens are first laid out on a flat board, since the skips can be counted only in
    // reading order, whatever order Def lists them in.
    std::vector<TPartKind> Squares(static_cast<std::size_t>(Def.Width() * Def.Height()), pkNone);
    for (const TPlacement& Given : Def.Givens())
        Squares.at(static_cast<std::size_t>((Given.Row - 1) * Def.Width() + (Given.Col - 1))) = Given.Kind;
    int Skipped = 0;
    for (const TPartKind Kind : Squares) {
        if (Kind == pkNone) {
            ++Skipped;
            continue;
        }
        // A run longer than 26 takes several letters: 30 squares give 'z' for 26, then 'd' for 4.
        for (; Skipped > 0; Skipped -= LongestSkip)
            Code += static_cast<char>('a' + std::min(Skipped, LongestSkip) - 1);
        // The loop can leave Skipped below zero (30, 4, -22), so it must be reset before the next
        // run is counted. A run still open after the last square is never written.
        Skipped = 0;
        Code += LetterOf(Kind);
    }
    return Code;
}

TPuzzleDefPtr ReadPuzzleCode(std::string_view Code)
{
    // Text of nothing but blanks becomes an empty view, which Read refuses as an empty code.
    // Character places in messages count from the first character that is not blank.
    const auto First = Code.find_first_not_of(" \t\r\n");
    const auto Last = Code.find_last_not_of(" \t\r\n");
    return TCodeReader(First == std::string_view::npos ? std::string_view() : Code.substr(First, Last - First + 1))
        .Read();
}

} // namespace skerrow
