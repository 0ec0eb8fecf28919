// Reading and writing janko.at blocks.
//
// A block is read line by line: each line starts with its keyword, and the keywords that take
// data (the totals, the problem, the solution) read the lines after them. Lines of a block whose
// first word is no keyword (an author, a source, free text) are passed over; lines outside the
// blocks are refused, so that a text that only starts like a block is not read in part.
#include "engine/formats/Janko.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace skerrow {

namespace {

using formats::TLines;
using TLine = TLines::TLine;

constexpr std::string_view SquareTokens = "xonswem";  // in the order of the kinds below
constexpr TPartKind TokenKinds[] = {pkWater, pkSingle, pkVFront, pkVLast, pkHFront, pkHLast, pkMiddle};
constexpr char NoGiven = '-';
constexpr std::array<std::string_view, 11> Keywords = {"begin", "end",     "puzzle",  "size",    "rows",    "cols",
                                                       "ships", "clabels", "rlabels", "problem", "solution"};

bool IsKeyword(std::string_view Word) { return std::find(Keywords.begin(), Keywords.end(), Word) != Keywords.end(); }

std::string_view FirstWord(std::string_view Text) { return Text.substr(0, Text.find_first_of(" \t")); }

class TBlockReader {
public:
    TBlockReader(TLines& Lines, const std::string& Source, int BeginLine)
        : Lines(Lines), Source(Source), BeginLine(BeginLine)
    {
    }

    // The lines after "begin", up to and with "end".
    TPuzzleDefPtr Read();

private:
    [[noreturn]] void Refuse(int Line, const std::string& Fault) const { throw TReadError(Source, Line, Fault); }
    int Number(const TLine& Line, const std::vector<std::string_view>& Words, std::size_t MaxDigits) const;
    void ReadSize(const TLine& Line, const std::vector<std::string_view>& Words);
    void ReadShips(const TLine& Line, const std::vector<std::string_view>& Words);
    std::vector<int> ReadTotals(const TLine& Line, std::optional<int> Count, const char* LinesName);
    void ReadProblem(const TLine& Line);
    void PassSolution();
    void Check(bool Has, const char* What) const;

    TLines& Lines;
    const std::string& Source;
    int BeginLine;
    std::optional<int> Width, Height;
    bool HasShips = false, HasColumns = false, HasRows = false, HasProblem = false;
    TPuzzleData Data;
};

// The one number after the line's keyword.
int TBlockReader::Number(const TLine& Line, const std::vector<std::string_view>& Words, std::size_t MaxDigits) const
{
    const auto Value = Words.size() == 2 ? formats::WholeNumber(Words[1], MaxDigits) : std::nullopt;
    if (!Value)
        Refuse(Line.Number, formats::InQuotes(Words[0]) + " needs one number after it");
    return *Value;
}

void TBlockReader::ReadSize(const TLine& Line, const std::vector<std::string_view>& Words)
{
    const int Size = Number(Line, Words, 3);
    const bool Wide = Words[0] != "rows", High = Words[0] != "cols";
    if ((Wide && Width) || (High && Height))
        Refuse(Line.Number, "the board's size is given twice");
    if (Wide) {
        if (const auto Fault = formats::SizeFault(Size, "wide"); !Fault.empty())
            Refuse(Line.Number, Fault);
        Width = Size;
    }
    if (High) {
        if (const auto Fault = formats::SizeFault(Size, "high"); !Fault.empty())
            Refuse(Line.Number, Fault);
        Height = Size;
    }
}

void TBlockReader::ReadShips(const TLine& Line, const std::vector<std::string_view>& Words)
{
    if (HasShips)
        Refuse(Line.Number, "a second 'ships' line");
    HasShips = true;
    std::vector<int> Counts;
    for (std::size_t i = 1; i < Words.size(); ++i) {
        const auto Count = formats::WholeNumber(Words[i], 2);
        if (!Count)
            Refuse(Line.Number, formats::InQuotes(Words[i]) + " is not a number of ships");
        if (*Count > 0 && i > static_cast<std::size_t>(MaxShipLength))
            Refuse(Line.Number, "ships of " + std::to_string(i) + " squares; ships are 1 to " +
                                    std::to_string(MaxShipLength) + " squares long");
        Counts.push_back(*Count);
    }
    Counts.resize(std::min(Counts.size(), static_cast<std::size_t>(MaxShipLength)));
    Data.Fleet = formats::FleetOfCounts(Counts);
    if (Data.Fleet.empty())
        Refuse(Line.Number, "the 'ships' line counts no ships");
}

// Count totals from the rest of the keyword's line and the lines after it that hold totals.
std::vector<int> TBlockReader::ReadTotals(const TLine& Line, std::optional<int> Count, const char* LinesName)
{
    const std::string Keyword = formats::InQuotes(FirstWord(Line.Text));
    if (!Count)
        Refuse(Line.Number, Keyword + " comes before the board's size");
    std::vector<int> Totals;
    auto Take = [&](const TLine& From, bool First) {
        for (const auto Word : formats::SplitWords(From.Text)) {
            if (First) {
                First = false;
                continue;
            }
            const auto Total = Word == "-" ? std::optional<int>(UnknownTotal) : formats::WholeNumber(Word, 2);
            if (!Total)
                Refuse(From.Number, formats::InQuotes(Word) + " is not a total: totals are numbers, or '-'");
            Totals.push_back(*Total);
        }
    };
    Take(Line, true);
    while (static_cast<int>(Totals.size()) < *Count) {
        const auto Next = Lines.Peek();
        const auto Word = Next ? FirstWord(Next->Text) : std::string_view();
        if (!Next || (Word != "-" && !formats::WholeNumber(Word, 2)))
            break;
        Take(*Lines.Next(), false);
    }
    if (static_cast<int>(Totals.size()) != *Count)
        Refuse(Line.Number, Keyword + " holds " + std::to_string(Totals.size()) + " totals for the " +
                                std::to_string(*Count) + ' ' + LinesName);
    return Totals;
}

void TBlockReader::ReadProblem(const TLine& Line)
{
    if (!Width || !Height)
        Refuse(Line.Number, "'problem' comes before the board's size");
    if (std::exchange(HasProblem, true))
        Refuse(Line.Number, "a second 'problem'");
    for (int Row = 1; Row <= *Height; ++Row) {
        const auto Next = Lines.Peek();
        if (!Next || IsKeyword(FirstWord(Next->Text)))
            Refuse(Line.Number, "the problem stops after " + std::to_string(Row - 1) + " of its " +
                                    std::to_string(*Height) + " rows");
        Lines.Next();
        int Col = 0;
        for (const char c : Next->Text) {
            if (c == ' ' || c == '\t')
                continue;
            const auto Token = SquareTokens.find(c);
            if (c != NoGiven && Token == std::string_view::npos)
                Refuse(Next->Number, QuotedChar(c) + " in row " + std::to_string(Row) +
                                         " is not a square: squares are - x o m n s w e");
            ++Col;
            if (Token != std::string_view::npos && Col <= *Width)
                Data.Givens.push_back({Col, Row, TokenKinds[Token]});
        }
        if (Col != *Width)
            Refuse(Next->Number, "row " + std::to_string(Row) + " has " + std::to_string(Col) + " squares for the " +
                                     std::to_string(*Width) + " columns");
    }
}

// The solution's rows, which the puzzle does not need: the lines up to the next keyword.
void TBlockReader::PassSolution()
{
    while (Lines.Peek() && !IsKeyword(FirstWord(Lines.Peek()->Text)))
        Lines.Next();
}

void TBlockReader::Check(bool Has, const char* What) const
{
    if (!Has)
        Refuse(BeginLine, std::string("the block that begins here has no ") + What);
}

TPuzzleDefPtr TBlockReader::Read()
{
    while (const auto Line = Lines.Next()) {
        const auto Words = formats::SplitWords(Line->Text);
        const auto Key = Words[0];
        if (Key == "end") {
            Check(Width && Height, "size");
            Check(HasShips, "'ships' line");
            Check(HasColumns, "'clabels'");
            Check(HasRows, "'rlabels'");
            Check(HasProblem, "'problem'");
            Data.Width = *Width;
            Data.Height = *Height;
            return formats::Checked(std::move(Data), Source, BeginLine);
        }
        if (Key == "begin")
            Refuse(Line->Number, "a 'begin' inside the block that begins at line " + std::to_string(BeginLine) +
                                     ", which has no 'end'");
        if (Key == "puzzle" && (Words.size() != 2 || (Words[1] != "battleships" && Words[1] != "battleship")))
            Refuse(Line->Number, Words.size() == 1 ? std::string("'puzzle' names no puzzle")
                                                   : "a block of the puzzle '" +
                                                         std::string(formats::Stripped(Line->Text.substr(Key.size()))) +
                                                         "'; Skerrow reads battleships");
        if (Key == "size" || Key == "rows" || Key == "cols")
            ReadSize(*Line, Words);
        else if (Key == "ships")
            ReadShips(*Line, Words);
        else if (Key == "clabels" && !std::exchange(HasColumns, true))
            Data.ColTotals = ReadTotals(*Line, Width, "columns");
        else if (Key == "rlabels" && !std::exchange(HasRows, true))
            Data.RowTotals = ReadTotals(*Line, Height, "rows");
        else if (Key == "clabels" || Key == "rlabels")
            Refuse(Line->Number, "a second '" + std::string(Key) + "'");
        else if (Key == "problem")
            ReadProblem(*Line);
        else if (Key == "solution")
            PassSolution();
    }
    Refuse(BeginLine, "the block that begins here has no 'end': the text is cut short");
}

std::string TotalsLine(const std::vector<int>& Totals, const char* Line)
{
    if (const auto Unknown = std::find(Totals.begin(), Totals.end(), UnknownTotal); Unknown != Totals.end())
        throw TCannotWrite(std::string("a janko.at block tells every total, and ") + Line + ' ' +
                           std::to_string(Unknown - Totals.begin() + 1) + "'s is not told");
    return formats::NumbersText(Totals) + '\n';
}

} // namespace

bool LooksLikeJanko(std::string_view Line) { return formats::SplitWords(Line) == std::vector<std::string_view>{"begin"}; }

std::vector<TPuzzleDefPtr> ReadJankoText(std::string_view Text, const std::string& Source)
{
    std::vector<TPuzzleDefPtr> Puzzles;
    TLines Lines(Text);
    while (const auto Line = Lines.Next()) {
        if (!LooksLikeJanko(Line->Text))
            throw TReadError(Source, Line->Number,
                             "a line outside the blocks: each puzzle runs from 'begin' to 'end'");
        Puzzles.push_back(TBlockReader(Lines, Source, Line->Number).Read());
    }
    return Puzzles;
}

std::string JankoBlock(const TPuzzleDef& Def)
{
    std::string Block = "begin\npuzzle battleships\n";
    if (Def.Width() == Def.Height())
        Block += "size " + std::to_string(Def.Width()) + '\n';
    else
        Block += "rows " + std::to_string(Def.Height()) + "\ncols " + std::to_string(Def.Width()) + '\n';
    Block += "ships " + formats::NumbersText(formats::CountsOfFleet(Def.Fleet()));
    Block += "\nclabels\n" + TotalsLine(Def.ColTotals(), "column");
    Block += "rlabels\n" + TotalsLine(Def.RowTotals(), "row");
    Block += "problem\n";
    const auto Kinds = formats::SquareKinds(Def);
    for (int Row = 0; Row < Def.Height(); ++Row)
        for (int Col = 0; Col < Def.Width(); ++Col) {
            const TPartKind Kind = Kinds[static_cast<std::size_t>(Row * Def.Width() + Col)];
            if (Kind == pkShipPart)
                throw TCannotWrite("a janko.at block has no square for a ship part of unknown kind, as at " +
                                   SquareName(Col + 1, Row + 1));
            const auto Token = std::find(std::begin(TokenKinds), std::end(TokenKinds), Kind) - std::begin(TokenKinds);
            Block += Kind == pkNone ? NoGiven : SquareTokens[static_cast<std::size_t>(Token)];
            Block += Col + 1 < Def.Width() ? ' ' : '\n';
        }
    return Block + "end\n";
}

} // namespace skerrow
