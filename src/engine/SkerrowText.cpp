// Reading and writing the .skerrow text format.
//
// Each block of lines between blank lines (comments dropped) is read as one puzzle: headers, the
// column totals, the rows. The width comes from the column totals and every row must match it;
// TPuzzleDef checks the rest, and its refusal is reported at the block's first line.
//
// A row's total is the run of digits (or the '-') it starts with, so "12.<+>" reads as the total 12
// and then squares, never as 1 and a square '2': no square is a digit. Column totals have no such
// anchor and must be separated by spaces.
#include "engine/SkerrowText.h"

#include "model/ShipParts.h"
#include "model/Words.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace skerrow {

namespace {

constexpr std::string_view SquareSymbols = ".~o<>^v+*";
constexpr std::string_view Blanks = " \t";

// A word of a line as a message shows it: in quotes when it is no longer than a total or a fleet
// could be mistyped as, else as Long, which says only how long it is. A file that holds no puzzle
// (a file of passwords, say) never has a line of it repeated in a message.
std::string Shown(std::string_view Word, const std::string& Long)
{
    constexpr std::size_t Longest = 6;
    return Word.size() <= Longest ? "'" + std::string(Word) + "'" : Long;
}


struct TSymbol {
    TPartKind Kind;
    char Symbol;
};
constexpr TSymbol GivenSymbols[] = {{pkHFront, '<'}, {pkHLast, '>'}, {pkVFront, '^'}, {pkVLast, 'v'},
                                    {pkMiddle, '+'}, {pkSingle, 'o'}, {pkWater, '~'}, {pkShipPart, '*'}};

// The symbol of a given kind; '.' for pkNone, a square without a given.
char SymbolOf(TPartKind Kind)
{
    for (const TSymbol& Given : GivenSymbols)
        if (Given.Kind == Kind)
            return Given.Symbol;
    return '.';
}

// The given a symbol of SquareSymbols stands for; pkNone for '.'.
TPartKind KindOf(char Symbol)
{
    for (const TSymbol& Given : GivenSymbols)
        if (Given.Symbol == Symbol)
            return Given.Kind;
    return pkNone;
}

std::string_view Trimmed(std::string_view Text)
{
    const auto First = Text.find_first_not_of(Blanks);
    if (First == std::string_view::npos)
        return {};
    return Text.substr(First, Text.find_last_not_of(Blanks) - First + 1);
}

// The text's blank-separated words.
std::vector<std::string_view> BlankSeparated(std::string_view Text)
{
    std::vector<std::string_view> Result;
    for (std::size_t At = Text.find_first_not_of(Blanks); At != std::string_view::npos;
         At = Text.find_first_not_of(Blanks, At)) {
        const auto End = std::min(Text.find_first_of(Blanks, At), Text.size());
        Result.push_back(Text.substr(At, End - At));
        At = End;
    }
    return Result;
}

bool AllDigits(std::string_view Text)
{
    return !Text.empty() && std::all_of(Text.begin(), Text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits of at most two places: larger numbers are no total or ship length.
int SmallNumber(std::string_view Digits)
{
    int Value = 0;
    std::from_chars(Digits.data(), Digits.data() + Digits.size(), Value);
    return Value;
}

struct TLine {
    int Number;
    std::string_view Text;
};

// Reads one puzzle from the lines of its block, as they come: a block is never held whole, so no
// input holds more than one puzzle's data in memory besides the puzzles read.
class TBlockReader {
public:
    TBlockReader(const std::string& Source, int FirstLine) : Source(Source), FirstLine(FirstLine) {}

    void Take(const TLine& Line);
    // After the block's last line.
    TPuzzleDefPtr Finish();

private:
    [[noreturn]] void Refuse(int Line, const std::string& Fault) const { throw TReadError(Source, Line, Fault); }
    [[noreturn]] void Refuse(const TLine& Line, const std::string& Fault) const { Refuse(Line.Number, Fault); }
    static bool StartsLikeAHeader(const TLine& Line);
    static std::string_view HeaderKey(const TLine& Line);
    void ReadHeader(const TLine& Line);
    void ReadFleet(const TLine& Line, std::string_view Value);
    void ReadColumnTotals(const TLine& Line);
    void ReadRow(const TLine& Line);
    int Total(const TLine& Line, std::string_view Word, int Row) const;

    const std::string& Source;
    const int FirstLine;
    int TotalsLine = 0;  // 0 while the headers last
    TPuzzleData Data;
    bool HasName = false, HasFleet = false;
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A header starts with a letter; no line of the grid does (it starts with a total).
bool TBlockReader::StartsLikeAHeader(const TLine& Line) { return IsLetter(Trimmed(Line.Text)[0]); }

// The key of a header line `key: value` (a letter, then letters, digits, '-' or '_'); empty for
// any other line.
std::string_view TBlockReader::HeaderKey(const TLine& Line)
{
    const auto Text = Trimmed(Line.Text);
    const auto Colon = Text.find(':');
    const auto Key = Trimmed(Text.substr(0, Colon));
    const bool Sound = Colon != std::string_view::npos && !Key.empty() && IsLetter(Key[0]) &&
                       std::all_of(Key.begin(), Key.end(), [](char c) {
                           return IsLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_';
                       });
    return Sound ? Key : std::string_view();
}

void TBlockReader::ReadHeader(const TLine& Line)
{
    const auto Key = HeaderKey(Line);
    if (Key.empty())
        Refuse(Line, Words("Puzzle text", "a line that starts with a letter must be a header, 'key: value'"));
    std::string Lower(Key);
    std::transform(Lower.begin(), Lower.end(), Lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    const auto Text = Trimmed(Line.Text);
    const auto Value = Trimmed(Text.substr(Text.find(':') + 1));
    if (Lower == "name") {
        if (HasName)
            Refuse(Line, Words("Puzzle text", "a second name line"));
        HasName = true;
        Data.Name = std::string(Value);
    } else if (Lower == "fleet") {
        if (HasFleet)
            Refuse(Line, Words("Puzzle text", "a second fleet line"));
        HasFleet = true;
        ReadFleet(Line, Value);
    }
}

void TBlockReader::ReadFleet(const TLine& Line, std::string_view Value)
{
    std::string Spaced(Value);
    std::replace(Spaced.begin(), Spaced.end(), ',', ' ');
    Data.Fleet.clear();
    for (const auto Word : BlankSeparated(Spaced)) {
        if (Word.size() != 1 || Word[0] < '1' || Word[0] > '0' + MaxShipLength)
            Refuse(Line, Fill(Words("Puzzle text", "the fleet's %1 is not a ship length of 1 to %2 squares"),
                              {Shown(Word, Fill(Words("Puzzle text", "word of %1 characters"), {std::to_string(Word.size())})),
                               std::to_string(MaxShipLength)}));
        Data.Fleet.push_back(Word[0] - '0');
    }
    if (Data.Fleet.empty())
        Refuse(Line, Words("Puzzle text", "the fleet line names no ships"));
}

// The total Word of row Row, or of a column for Row 0.
int TBlockReader::Total(const TLine& Line, std::string_view Word, int Row) const
{
    if (Word == "-")
        return UnknownTotal;
    if (!AllDigits(Word) || Word.size() > 2) {
        const std::string Quoted = Shown(Word, Fill(Words("Puzzle text", "of %1 characters"), {std::to_string(Word.size())}));
        Refuse(Line, Row == 0 ? Fill(Words("Puzzle text", "the column total %1 is not a total: a total is a number of "
                                                          "squares, or '-' when not told, and totals are separated by spaces"),
                                     {Quoted})
                              : Fill(Words("Puzzle text", "row %1's total %2 is not a total: a total is a number of "
                                                          "squares, or '-' when not told, and totals are separated by spaces"),
                                     {std::to_string(Row), Quoted}));
    }
    return SmallNumber(Word);
}

void TBlockReader::ReadColumnTotals(const TLine& Line)
{
    for (const auto Word : BlankSeparated(Line.Text))
        Data.ColTotals.push_back(Total(Line, Word, 0));
    const int Count = static_cast<int>(Data.ColTotals.size());
    if (Count < MinBoardSize || Count > MaxBoardSize)
        Refuse(Line, Fill(Words("Puzzle text", "%1 column totals; a board is %2 to %3 squares wide"),
                          {std::to_string(Count), std::to_string(MinBoardSize), std::to_string(MaxBoardSize)}));
    Data.Width = Count;
}

void TBlockReader::ReadRow(const TLine& Line)
{
    const int Row = static_cast<int>(Data.RowTotals.size()) + 1;
    const std::string Number = std::to_string(Row);
    if (Row > MaxBoardSize)
        Refuse(Line, Fill(Words("Puzzle text", "a %1th row; a board is %2 to %3 squares high"),
                          {Number, std::to_string(MinBoardSize), std::to_string(MaxBoardSize)}));
    const auto Text = Trimmed(Line.Text);
    const auto TotalEnd = Text[0] == '-' ? 1 : std::min(Text.find_first_not_of("0123456789"), Text.size());
    if (TotalEnd == 0)
        Refuse(Line, Fill(Words("Puzzle text", "row %1 starts with %2, not with its total"), {Number, QuotedChar(Text[0])}));
    Data.RowTotals.push_back(Total(Line, Text.substr(0, TotalEnd), Row));
    int Col = 0;
    for (const char c : Text.substr(TotalEnd)) {
        if (c == ' ' || c == '\t')
            continue;
        if (SquareSymbols.find(c) == std::string_view::npos)
            Refuse(Line, Fill(Words("Puzzle text", "row %1: %2 is not a square; squares are . ~ o < > ^ v + *"),
                              {Number, QuotedChar(c)}));
        ++Col;
        if (KindOf(c) != pkNone)
            Data.Givens.push_back({Col, Row, KindOf(c)});
    }
    if (Col != Data.Width)
        Refuse(Line, Fill(Col == 1 ? Words("Puzzle text", "row %1 has %2 square for the %3 columns")
                                   : Words("Puzzle text", "row %1 has %2 squares for the %3 columns"),
                          {Number, std::to_string(Col), std::to_string(Data.Width)}));
}

void TBlockReader::Take(const TLine& Line)
{
    if (TotalsLine == 0 && StartsLikeAHeader(Line)) {
        ReadHeader(Line);
    } else if (TotalsLine == 0) {
        ReadColumnTotals(Line);
        TotalsLine = Line.Number;
    } else if (!HeaderKey(Line).empty()) {
        Refuse(Line, Words("Puzzle text", "a header line among the rows; a blank line must separate two puzzles"));
    } else {
        ReadRow(Line);
    }
}

TPuzzleDefPtr TBlockReader::Finish()
{
    if (TotalsLine == 0)
        Refuse(FirstLine, Words("Puzzle text", "header lines without a puzzle: the column totals and the rows are missing"));
    if (Data.RowTotals.empty())
        Refuse(TotalsLine, Words("Puzzle text", "no rows under the column totals"));
    Data.Height = static_cast<int>(Data.RowTotals.size());
    try {
        return MakePuzzle(std::move(Data));
    } catch (const TBadPuzzle& Error) {
        Refuse(FirstLine, Error.what());
    }
}

// Calls Take(Line) for each line of the text that is neither blank nor a comment (comments do not
// separate puzzles), and Blank() after each blank line and at the end.
template <typename TTake, typename TBlank>
void ForEachLine(std::string_view Text, TTake Take, TBlank Blank)
{
    for (int Number = 1; !Text.empty(); ++Number) {
        const auto End = std::min(Text.find('\n'), Text.size());
        auto Line = Text.substr(0, End);
        Text.remove_prefix(std::min(End + 1, Text.size()));
        if (!Line.empty() && Line.back() == '\r')
            Line.remove_suffix(1);
        if (Trimmed(Line).empty())
            Blank();
        else if (Trimmed(Line)[0] != '#')
            Take(TLine{Number, Line});
    }
    Blank();
}

// The grid of a puzzle: the symbol of each square, row by row.
class TGrid {
public:
    explicit TGrid(const TPuzzleDef& Def) : Def(Def), Squares(static_cast<std::size_t>(Def.Width() * Def.Height()), '.') {}

    char& At(int Col, int Row)
    {
        return Squares.at(static_cast<std::size_t>((Row - 1) * Def.Width() + (Col - 1)));
    }
    std::string Text() const;

private:
    const TPuzzleDef& Def;
    std::string Squares;
};

std::string TotalText(int Total, std::size_t Width)
{
    std::string Text = Total == UnknownTotal ? "-" : std::to_string(Total);
    return std::string(Width > Text.size() ? Width - Text.size() : 0, ' ') + Text;
}

// Each square takes two characters, right-aligned under its column total; three when a column total
// has two digits. The row totals stand in a margin of three.
std::string TGrid::Text() const
{
    std::string Out;
    if (!Def.Name().empty())
        Out += "name: " + Def.Name() + '\n';
    if (!Def.HasStandardFleet()) {
        Out += "fleet:";
        for (const int Length : Def.Fleet())
            Out += ' ' + std::to_string(Length);
        Out += '\n';
    }
    const bool Wide = std::any_of(Def.ColTotals().begin(), Def.ColTotals().end(), [](int t) { return t >= 10; });
    const std::size_t Cell = Wide ? 3 : 2;
    Out += "   ";
    for (const int Total : Def.ColTotals())
        Out += TotalText(Total, Cell);
    Out += '\n';
    for (int Row = 1; Row <= Def.Height(); ++Row) {
        Out += TotalText(Def.RowTotals()[static_cast<std::size_t>(Row - 1)], 2) + ' ';
        for (int Col = 1; Col <= Def.Width(); ++Col) {
            Out.append(Cell - 1, ' ');
            Out += Squares[static_cast<std::size_t>((Row - 1) * Def.Width() + (Col - 1))];
        }
        Out += '\n';
    }
    return Out;
}

} // namespace

std::vector<TPuzzleDefPtr> ReadSkerrowText(std::string_view Text, const std::string& Source)
{
    std::vector<TPuzzleDefPtr> Puzzles;
    std::optional<TBlockReader> Block;
    ForEachLine(
        Text,
        [&](const TLine& Line) {
            if (!Block)
                Block.emplace(Source, Line.Number);
            Block->Take(Line);
        },
        [&] {
            if (Block)
                Puzzles.push_back(Block->Finish());
            Block.reset();
        });
    if (Puzzles.empty())
        throw TReadError(Source, 1,
                         Text.find_first_not_of(" \t\r\n") == std::string_view::npos
                             ? Words("Puzzle text", "no puzzle: the text is empty")
                             : Words("Puzzle text", "no puzzle, only comments"));
    return Puzzles;
}

std::string WritePuzzle(const TPuzzleDef& Def)
{
    TGrid Grid(Def);
    for (const TPlacement& Given : Def.Givens())
        Grid.At(Given.Col, Given.Row) = SymbolOf(Given.Kind);
    return Grid.Text();
}

std::string WriteSolution(const TPuzzleDef& Def, const std::vector<TPlacement>& Solution)
{
    TPuzzleData Solved = Def.Data();
    Solved.Solution = Solution;
    const TPuzzleDef Checked(std::move(Solved));  // refuses a solution off the board or of the wrong shape
    if (const auto Problems = SolutionProblems(Checked); !Problems.empty())
        throw TBadPuzzle("not a solution: " + Problems.front());
    TGrid Grid(Checked);
    for (int Row = 1; Row <= Def.Height(); ++Row)
        for (int Col = 1; Col <= Def.Width(); ++Col)
            Grid.At(Col, Row) = '~';
    for (std::size_t i = 0; i < Checked.Solution().size(); ++i)
        for (const TPlacement Part : ShipSquares(Checked.Solution()[i], Checked.Fleet()[i]))
            Grid.At(Part.Col, Part.Row) = SymbolOf(Part.Kind);
    return Grid.Text();
}

} // namespace skerrow
