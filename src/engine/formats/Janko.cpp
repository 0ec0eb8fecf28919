// Reading and writing janko.at blocks.
//
// A block is read line by line: each line starts with its keyword, and the keywords that take
// data (the totals, the problem, the solution) read the lines after them. Lines of a block whose
// first word is no keyword (an author, a source, free text) are passed over; lines outside the
// blocks are refused, so that a text that only starts like a block is not read in part.
#include "engine/formats/Janko.h"

#include "model/Words.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace skerrow {

namespace {

using formats::TLines;
using TLine = TLines::TLine;

// Position links this table to the next: ReadProblem takes a character's index here into
// TokenKinds, and JankoBlock goes the other way, so both must change together. For example 's' is
// at index 3, and TokenKinds[3] is pkVLast.
constexpr std::string_view SquareTokens = "xonswem";  // in the order of the kinds below
constexpr TPartKind TokenKinds[] = {pkWater, pkSingle, pkVFront, pkVLast, pkHFront, pkHLast, pkMiddle};
// Kept out of SquareTokens because it yields no given: ReadProblem counts it as a square of the
// row but stores nothing for it.
constexpr char NoGiven = '-';
// Besides steering Read, these words end a problem or a solution when they open a line. None can
// be confused with a row written without blanks, since each holds a letter that is no square, such
// as the 'd' of "end"; a new keyword should keep to that.
constexpr std::array<std::string_view, 11> Keywords = {"begin", "end",     "puzzle",  "size",    "rows",    "cols",
                                                       "ships", "clabels", "rlabels", "problem", "solution"};

bool IsKeyword(std::string_view Word) { return std::find(Keywords.begin(), Keywords.end(), Word) != Keywords.end(); }

// Without a blank in Text the search gives npos, and substr then returns the whole text. A text
// that began with a blank would give an empty word.
std::string_view FirstWord(std::string_view Text) { return Text.substr(0, Text.find_first_of(" \t")); }

// Reads one block and is used up by it: the flags and Data build up line by line and Read moves
// Data out at "end", so each block needs a new reader. Lines is shared with ReadJankoText, which
// goes on from wherever Read stopped.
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
    int Number(const TLine& Line, const std::vector<std::string_view>& Tokens, std::size_t MaxDigits) const;
    void ReadSize(const TLine& Line, const std::vector<std::string_view>& Tokens);
    void ReadShips(const TLine& Line, const std::vector<std::string_view>& Tokens);
    std::vector<int> ReadTotals(const TLine& Line, std::optional<int> Count, bool Columns);
    void ReadProblem(const TLine& Line);
    void PassSolution();
    // Refuses the block for Fault (marked with WordsNoop) unless it Has what Fault misses; the
    // words are looked up only then.
    void Check(bool Has, const char* Fault) const;

    TLines& Lines;
    const std::string& Source;
    int BeginLine;
    // Empty until a size line sets them. ReadTotals and ReadProblem refuse to start without the
    // dimensions they need, because only these tell how many totals or rows to expect.
    std::optional<int> Width, Height;
    // Set when the keyword is met, before its data is read. They serve twice: to refuse a repeated
    // keyword, and to let Read find at "end" what the block lacks.
    bool HasShips = false, HasColumns = false, HasRows = false, HasProblem = false;
    TPuzzleData Data;
};

// The one number after the line's keyword.
int TBlockReader::Number(const TLine& Line, const std::vector<std::string_view>& Tokens, std::size_t MaxDigits) const
{
    // Exactly two words are wanted, so a bare "size" is refused just like "size 6 6".
    const auto Value = Tokens.size() == 2 ? formats::WholeNumber(Tokens[1], MaxDigits) : std::nullopt;
    if (!Value)
        Refuse(Line.Number, Fill(Words("janko.at block", "%1 needs one number after it"), {formats::InQuotes(Tokens[0])}));
    return *Value;
}

void TBlockReader::ReadSize(const TLine& Line, const std::vector<std::string_view>& Tokens)
{
    const int Size = Number(Line, Tokens, 3);
    // "size" is neither "rows" nor "cols", so both flags are true and one number sets both sides;
    // "rows" sets only the height and "cols" only the width.
    const bool Wide = Tokens[0] != "rows", High = Tokens[0] != "cols";
    // Tested before anything is stored. "size 6" followed by "rows 6" is refused too, although the
    // two agree.
    if ((Wide && Width) || (High && Height))
        Refuse(Line.Number, Words("janko.at block", "the board's size is given twice"));
    if (Wide) {
        if (const auto Fault = formats::SizeFault(Size, true); !Fault.empty())
            Refuse(Line.Number, Fault);
        Width = Size;
    }
    if (High) {
        if (const auto Fault = formats::SizeFault(Size, false); !Fault.empty())
            Refuse(Line.Number, Fault);
        Height = Size;
    }
}

void TBlockReader::ReadShips(const TLine& Line, const std::vector<std::string_view>& Tokens)
{
    if (HasShips)
        Refuse(Line.Number, Words("janko.at block", "a second 'ships' line"));
    HasShips = true;
    std::vector<int> Counts;
    // Tokens[0] is the keyword, so the index of a count is also the ship length it stands for: in
    // "ships 3 2 1" the 2 at index 2 means two ships of two squares.
    for (std::size_t i = 1; i < Tokens.size(); ++i) {
        const auto Count = formats::WholeNumber(Tokens[i], 2);
        if (!Count)
            Refuse(Line.Number,
                   Fill(Words("janko.at block", "%1 is not a number of ships"), {formats::InQuotes(Tokens[i])}));
        // Only a count above zero is refused beyond the longest ship; zeros there say nothing
        // about the fleet and may stay.
        if (*Count > 0 && i > static_cast<std::size_t>(MaxShipLength))
            Refuse(Line.Number, Fill(Words("janko.at block", "ships of %1 squares; ships are 1 to %2 squares long"),
                                     {std::to_string(i), std::to_string(MaxShipLength)}));
        Counts.push_back(*Count);
    }
    // Whatever lies beyond MaxShipLength is zero by now and is cut off. The minimum keeps a
    // shorter list at its own length.
    Counts.resize(std::min(Counts.size(), static_cast<std::size_t>(MaxShipLength)));
    Data.Fleet = formats::FleetOfCounts(Counts);
    if (Data.Fleet.empty())
        Refuse(Line.Number, Words("janko.at block", "the 'ships' line counts no ships"));
}

// Count totals from the rest of the keyword's line and the lines after it that hold totals.
std::vector<int> TBlockReader::ReadTotals(const TLine& Line, std::optional<int> Count, bool Columns)
{
    // Taken from the line so that the messages quote the keyword that was read, "clabels" or
    // "rlabels".
    const std::string Keyword = formats::InQuotes(FirstWord(Line.Text));
    if (!Count)
        Refuse(Line.Number, Fill(Words("janko.at block", "%1 comes before the board's size"), {Keyword}));
    std::vector<int> Totals;
    // Adds every total of one line to Totals. First is true for the keyword's own line, where the
    // first word is the keyword and must not be read as a total.
    auto Take = [&](const TLine& From, bool First) {
        for (const auto Word : formats::SplitWords(From.Text)) {
            if (First) {
                First = false;
                continue;
            }
            const auto Total = Word == "-" ? std::optional<int>(UnknownTotal) : formats::WholeNumber(Word, 2);
            if (!Total)
                Refuse(From.Number, Fill(Words("janko.at block", "%1 is not a total: totals are numbers, or '-'"),
                                         {formats::InQuotes(Word)}));
            Totals.push_back(*Total);
        }
    };
    Take(Line, true);
    // A line is taken whole, and no further line once there are enough. With 6 columns, lines of 4
    // and 3 totals give 7, and the comparison after the loop refuses them instead of dropping the
    // last.
    while (static_cast<int>(Totals.size()) < *Count) {
        // Looks without taking: a line that does not open with a total must stay for Read, which
        // may find a keyword in it.
        const auto Next = Lines.Peek();
        const auto Word = Next ? FirstWord(Next->Text) : std::string_view();
        if (!Next || (Word != "-" && !formats::WholeNumber(Word, 2)))
            break;
        Take(*Lines.Next(), false);
    }
    if (static_cast<int>(Totals.size()) != *Count)
        Refuse(Line.Number, Fill(Columns ? Words("janko.at block", "%1 holds %2 totals for the %3 columns")
                                         : Words("janko.at block", "%1 holds %2 totals for the %3 rows"),
                                 {Keyword, std::to_string(Totals.size()), std::to_string(*Count)}));
    return Totals;
}

void TBlockReader::ReadProblem(const TLine& Line)
{
    if (!Width || !Height)
        Refuse(Line.Number, Words("janko.at block", "'problem' comes before the board's size"));
    // Sets the flag and tests its old value in one step, so only the first 'problem' gets past.
    if (std::exchange(HasProblem, true))
        Refuse(Line.Number, Words("janko.at block", "a second 'problem'"));
    for (int Row = 1; Row <= *Height; ++Row) {
        const auto Next = Lines.Peek();
        // A keyword here means that rows are missing. The line is not taken, and the fault is
        // placed at the 'problem' line, with the number of rows read so far.
        if (!Next || IsKeyword(FirstWord(Next->Text)))
            Refuse(Line.Number, Fill(Words("janko.at block", "the problem stops after %1 of its %2 rows"),
                                     {std::to_string(Row - 1), std::to_string(*Height)}));
        Lines.Next();
        int Col = 0;
        // Blanks are skipped wherever they stand, so "- x -" and "-x-" are the same row.
        for (const char c : Next->Text) {
            if (c == ' ' || c == '\t')
                continue;
            const auto Token = SquareTokens.find(c);
            // The search gives npos for '-' as well, so the comparison with NoGiven is what tells
            // an empty square from a wrong character.
            if (c != NoGiven && Token == std::string_view::npos)
                Refuse(Next->Number, Fill(Words("janko.at block", "%1 in row %2 is not a square: squares are - x o m n s w e"),
                                          {QuotedChar(c), std::to_string(Row)}));
            ++Col;
            // Col and Row count from 1 here. Squares past the right edge are counted but not
            // stored, so the message after the loop can give the row's full length while
            // Data.Givens keeps to the board's columns.
            if (Token != std::string_view::npos && Col <= *Width)
                Data.Givens.push_back({Col, Row, TokenKinds[Token]});
        }
        if (Col != *Width)
            Refuse(Next->Number, Fill(Words("janko.at block", "row %1 has %2 squares for the %3 columns"),
                                      {std::to_string(Row), std::to_string(Col), std::to_string(*Width)}));
    }
}

// The solution's rows, which the puzzle does not need: the lines up to the next keyword.
void TBlockReader::PassSolution()
{
    // Stops at any keyword and leaves it for Read, so an "end" still closes the block and a
    // "begin" is still refused.
    while (Lines.Peek() && !IsKeyword(FirstWord(Lines.Peek()->Text)))
        Lines.Next();
}

void TBlockReader::Check(bool Has, const char* Fault) const
{
    if (!Has)
        Refuse(BeginLine, Words("janko.at block", Fault));
}

TPuzzleDefPtr TBlockReader::Read()
{
    // Tokens[0] below relies on every line handed out having at least one word.
    while (const auto Line = Lines.Next()) {
        const auto Tokens = formats::SplitWords(Line->Text);
        const auto Key = Tokens[0];
        if (Key == "end") {
            // What is missing can be judged only at "end", since the keywords may come in
            // different orders. The size has to be checked before Width and Height are
            // dereferenced below. These faults are placed at the block's "begin", as no single
            // line is to blame.
            Check(Width && Height, WordsNoop("janko.at block", "the block that begins here has no size"));
            Check(HasShips, WordsNoop("janko.at block", "the block that begins here has no 'ships' line"));
            Check(HasColumns, WordsNoop("janko.at block", "the block that begins here has no 'clabels'"));
            Check(HasRows, WordsNoop("janko.at block", "the block that begins here has no 'rlabels'"));
            Check(HasProblem, WordsNoop("janko.at block", "the block that begins here has no 'problem'"));
            Data.Width = *Width;
            Data.Height = *Height;
            return formats::Checked(std::move(Data), Source, BeginLine);
        }
        if (Key == "begin")
            Refuse(Line->Number, Fill(Words("janko.at block", "a 'begin' inside the block that begins at line %1, which "
                                                              "has no 'end'"),
                                      {std::to_string(BeginLine)}));
        // Checks the whole line: "puzzle" must be followed by exactly one word, in either of two
        // spellings. A block without any 'puzzle' line is accepted.
        if (Key == "puzzle" && (Tokens.size() != 2 || (Tokens[1] != "battleships" && Tokens[1] != "battleship")))
            Refuse(Line->Number, Tokens.size() == 1
                                     ? Words("janko.at block", "'puzzle' names no puzzle")
                                     : Fill(Words("janko.at block", "a block of the puzzle '%1'; Skerrow reads "
                                                                             "battleships"),
                                            {formats::Stripped(Line->Text.substr(Key.size()))}));
        // For the totals, the exchange runs only when its keyword matches. The first "clabels"
        // finds false and is read; a second finds true, fails that test and falls to the branch
        // that refuses it. Each kind of totals needs only its own dimension, so "clabels" may
        // follow "cols" before "rows" is known.
        if (Key == "size" || Key == "rows" || Key == "cols")
            ReadSize(*Line, Tokens);
        else if (Key == "ships")
            ReadShips(*Line, Tokens);
        else if (Key == "clabels" && !std::exchange(HasColumns, true))
            Data.ColTotals = ReadTotals(*Line, Width, true);
        else if (Key == "rlabels" && !std::exchange(HasRows, true))
            Data.RowTotals = ReadTotals(*Line, Height, false);
        else if (Key == "clabels" || Key == "rlabels")
            Refuse(Line->Number, Fill(Words("janko.at block", "a second '%1'"), {Key}));
        else if (Key == "problem")
            ReadProblem(*Line);
        else if (Key == "solution")
            PassSolution();
    }
    // Reached only when the lines run out before "end". Refuse does not return, so no value is
    // needed here.
    Refuse(BeginLine, Words("janko.at block", "the block that begins here has no 'end': the text is cut short"));
}

// The column totals (Columns) or the row totals as a line of the block.
std::string TotalsLine(const std::vector<int>& Totals, bool Columns)
{
    // Looks for the first total not told; its distance from the beginning plus 1 is the column or
    // row number in the message.
    if (const auto Unknown = std::find(Totals.begin(), Totals.end(), UnknownTotal); Unknown != Totals.end())
        throw TCannotWrite(Fill(Columns ? Words("janko.at block", "a janko.at block tells every total, and column %1's "
                                                                  "is not told")
                                        : Words("janko.at block", "a janko.at block tells every total, and row %1's is "
                                                                  "not told"),
                                {std::to_string(Unknown - Totals.begin() + 1)}));
    return formats::NumbersText(Totals) + '\n';
}

} // namespace

// The line must consist of this one word, so "begin now" starts no block. Blanks around the word
// do not matter.
bool LooksLikeJanko(std::string_view Line) { return formats::SplitWords(Line) == std::vector<std::string_view>{"begin"}; }

std::vector<TPuzzleDefPtr> ReadJankoText(std::string_view Text, const std::string& Source)
{
    std::vector<TPuzzleDefPtr> Puzzles;
    TLines Lines(Text);
    while (const auto Line = Lines.Next()) {
        // Sees only lines between blocks, because Read takes everything up to and with "end".
        if (!LooksLikeJanko(Line->Text))
            throw TReadError(Source, Line->Number,
                             Words("janko.at block", "a line outside the blocks: each puzzle runs from 'begin' to 'end'"));
        // The reader begins behind the "begin" line just taken and gets that line's number for
        // faults that concern the block as a whole.
        Puzzles.push_back(TBlockReader(Lines, Source, Line->Number).Read());
    }
    return Puzzles;
}

std::string JankoBlock(const TPuzzleDef& Def)
{
    std::string Block = "begin\npuzzle battleships\n";
    // A square board gets the single "size" line; otherwise both sides are written. Either must
    // come before the totals, or ReadTotals would refuse the block.
    if (Def.Width() == Def.Height())
        Block += "size " + std::to_string(Def.Width()) + '\n';
    else
        Block += "rows " + std::to_string(Def.Height()) + "\ncols " + std::to_string(Def.Width()) + '\n';
    Block += "ships " + formats::NumbersText(formats::CountsOfFleet(Def.Fleet()));
    Block += "\nclabels\n" + TotalsLine(Def.ColTotals(), true);
    Block += "rlabels\n" + TotalsLine(Def.RowTotals(), false);
    Block += "problem\n";
    const auto Kinds = formats::SquareKinds(Def);
    for (int Row = 0; Row < Def.Height(); ++Row)
        for (int Col = 0; Col < Def.Width(); ++Col) {
            // The kinds lie row by row: on a board 6 wide, Row 2 and Col 3 (both from 0) are at 2
            // * 6 + 3 = 15.
            const TPartKind Kind = Kinds[static_cast<std::size_t>(Row * Def.Width() + Col)];
            // Must come before the lookup, since TokenKinds has no entry for this kind.
            if (Kind == pkShipPart)
                throw TCannotWrite(Fill(Words("janko.at block", "a janko.at block has no square for a ship part of "
                                                                "unknown kind, as at %1"),
                                        {SquareName(Col + 1, Row + 1)}));
            // For pkNone the search runs to the end and gives 7, one past the last token; the next
            // line chooses NoGiven first, so that index is never used.
            const auto Token = std::find(std::begin(TokenKinds), std::end(TokenKinds), Kind) - std::begin(TokenKinds);
            Block += Kind == pkNone ? NoGiven : SquareTokens[static_cast<std::size_t>(Token)];
            // A blank between squares and a line break after the last, so each row is one line, as
            // ReadProblem expects.
            Block += Col + 1 < Def.Width() ? ' ' : '\n';
        }
    return Block + "end\n";
}

} // namespace skerrow
