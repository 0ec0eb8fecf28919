// Reading the course's test format.
#include "engine/formats/Course.h"

#include "model/Words.h"

namespace skerrow {

namespace {

using formats::TLines;
using TLine = TLines::TLine;

// Reads puzzles in the course's test format, all from one shared TLines. ReadCourseText takes a
// puzzle's first line and gives it to a fresh TPuzzleReader, which takes the other totals line,
// the count and that many hints from the same TLines, leaving it at the next puzzle. A fault
// anywhere throws a TReadError, so the puzzles read before it are not returned either.
constexpr int Size = 10;
constexpr std::string_view HintLetters = "TBLRMCW";  // in the order of the kinds below
// Entry i is the kind of HintLetters[i]; the two must be changed together. The letters differ from
// those of a Boats ID: here M is a middle and C a one-square ship.
constexpr TPartKind HintKinds[] = {pkVFront, pkVLast, pkHFront, pkHLast, pkMiddle, pkSingle, pkWater};

// With no blank in Text, find_first_of gives npos and the whole line is the keyword.
std::string_view Keyword(std::string_view Text) { return Text.substr(0, Text.find_first_of(" \t")); }

// Data gathers one puzzle and is moved away at the end, so each puzzle needs its own reader. Lines
// is a reference on purpose: what is taken here must be gone for the caller's loop as well.
class TPuzzleReader {
public:
    TPuzzleReader(TLines& Lines, const std::string& Source) : Lines(Lines), Source(Source) {}

    // One puzzle, from its first line.
    TPuzzleDefPtr Read(const TLine& First);

private:
    [[noreturn]] void Refuse(int Line, const std::string& Fault) const { throw TReadError(Source, Line, Fault); }
    void ReadTotals(const TLine& Line);
    int ReadCount();
    void ReadHint(const TLine& Line, int Number, int Count);

    TLines& Lines;
    const std::string& Source;
    TPuzzleData Data;
};

void TPuzzleReader::ReadTotals(const TLine& Line)
{
    const auto Tokens = formats::SplitWords(Line.Text);
    // Anything but ROW is treated as COLUMN, so callers must have checked the line with
    // LooksLikeCourse. Tokens[0] exists because TLines gives no blank lines.
    const bool Rows = Tokens[0] == "ROW";
    auto& Totals = Rows ? Data.RowTotals : Data.ColTotals;
    if (!Totals.empty())
        Refuse(Line.Number, Fill(Words("Course test", "a second %1 line"), {Tokens[0]}));
    for (std::size_t i = 1; i < Tokens.size(); ++i) {
        // Only digits pass, so this format has no way to leave a total untold.
        const auto Total = formats::WholeNumber(Tokens[i], 2);
        if (!Total)
            Refuse(Line.Number, Fill(Words("Course test", "%1 is not a total"), {formats::InQuotes(Tokens[i])}));
        Totals.push_back(*Total);
    }
    if (Totals.size() != Size)
        Refuse(Line.Number, Fill(Words("Course test", "%1 holds %2 totals; the puzzles of this format are 10 x 10"),
                                 {Tokens[0], std::to_string(Totals.size())}));
}

int TPuzzleReader::ReadCount()
{
    const auto Line = Lines.Next();
    // The text has ended, so there is no line to name and 0 is passed instead.
    if (!Line)
        Refuse(0, Words("Course test", "the number of hints is missing after ROW and COLUMN: the text is cut short"));
    // The whole line has to be the number: "2 3" is refused because of its blank.
    const auto Count = formats::WholeNumber(Line->Text, 3);
    if (!Count)
        Refuse(Line->Number, Words("Course test", "the number of hints belongs here, after ROW and COLUMN"));
    return *Count;
}

void TPuzzleReader::ReadHint(const TLine& Line, int Number, int Count)
{
    const auto Tokens = formats::SplitWords(Line.Text);
    // Number is the hint expected here, so Number - 1 were read before it; the wording for one
    // hint is therefore chosen at Number == 2.
    if (Tokens[0] != "HINT")
        Refuse(Line.Number, Fill(Number == 2 ? Words("Course test", "the count says %1 hints, but %2 follows")
                                             : Words("Course test", "the count says %1 hints, but %2 follow"),
                                 {std::to_string(Count), std::to_string(Number - 1)}));
    // The number of words is tested before any of them is used. With a wrong number all three
    // results stay empty, and the refusal below comes before Tokens[3] is touched.
    const auto Row = Tokens.size() == 4 ? formats::WholeNumber(Tokens[1], 2) : std::nullopt;
    const auto Col = Tokens.size() == 4 ? formats::WholeNumber(Tokens[2], 2) : std::nullopt;
    const auto Letter = Tokens.size() == 4 && Tokens[3].size() == 1 ? HintLetters.find(Tokens[3][0]) : std::string_view::npos;
    if (!Row || !Col)
        Refuse(Line.Number, Words("Course test", "a hint is HINT, its row and column from 0, and T B L R M C or W"));
    if (*Row >= Size || *Col >= Size)
        Refuse(Line.Number, Words("Course test", "the hint's square is off the board: rows and columns count from 0 to 9"));
    if (Letter == std::string_view::npos)
        Refuse(Line.Number,
               Fill(Words("Course test", "%1 is not a hint: hints are T B L R M C W"), {formats::InQuotes(Tokens[3])}));
    // The format gives the row first and counts from 0, while a given has the column first and
    // counts from 1: "HINT 2 0 T" becomes column 1, row 3, pkVFront.
    Data.Givens.push_back({*Col + 1, *Row + 1, HintKinds[Letter]});
}

TPuzzleDefPtr TPuzzleReader::Read(const TLine& First)
{
    ReadTotals(First);
    const auto Second = Lines.Next();
    // Either line may come first, but the second must have the other keyword. When the text ends
    // here, the fault is put on the first line.
    if (!Second || !LooksLikeCourse(Second->Text) || Keyword(Second->Text) == Keyword(First.Text))
        Refuse(Second ? Second->Number : First.Number,
               Fill(Words("Course test", "%1 belongs here, after %2"),
                    {Keyword(First.Text) == "ROW" ? "COLUMN" : "ROW", Keyword(First.Text)}));
    ReadTotals(*Second);
    const int Count = ReadCount();
    for (int Hint = 1; Hint <= Count; ++Hint) {
        const auto Line = Lines.Next();
        if (!Line)
            Refuse(0, Fill(Words("Course test", "the count says %1 hints, but the text ends after %2: it is cut short"),
                           {std::to_string(Count), std::to_string(Hint - 1)}));
        ReadHint(*Line, Hint, Count);
    }
    // Only looks ahead, because the line may be the start of the next puzzle and must stay for
    // ReadCourseText. A surplus hint is caught here, where the count can still be named.
    if (const auto Next = Lines.Peek(); Next && Keyword(Next->Text) == "HINT")
        Refuse(Next->Number, Fill(Words("Course test", "a hint more than the count of %1"), {std::to_string(Count)}));
    // Only totals and givens were filled in; size and fleet are left as TPuzzleData sets them. A
    // fault of the puzzle as a whole is reported at its first line.
    return formats::Checked(std::move(Data), Source, First.Number);
}

} // namespace

// Compares the whole first word, so a line starting with "ROWS" does not count.
bool LooksLikeCourse(std::string_view Line) { return Keyword(Line) == "ROW" || Keyword(Line) == "COLUMN"; }

std::vector<TPuzzleDefPtr> ReadCourseText(std::string_view Text, const std::string& Source)
{
    std::vector<TPuzzleDefPtr> Puzzles;
    TLines Lines(Text);
    while (const auto Line = Lines.Next()) {
        if (!LooksLikeCourse(Line->Text))
            throw TReadError(Source, Line->Number, Words("Course test", "a line where a puzzle's ROW or COLUMN belongs"));
        Puzzles.push_back(TPuzzleReader(Lines, Source).Read(*Line));
    }
    return Puzzles;
}

} // namespace skerrow
