// Reading and writing Boats game IDs.
#include "engine/formats/BoatsId.h"

#include "model/Words.h"

#include <algorithm>
#include <utility>

namespace skerrow {

namespace {

using formats::TCursor;

// Turns a Boats game ID into a checked puzzle, and a puzzle back into an ID. Reading is one pass
// from left to right: Read calls the other Read methods in the order of the text, they share one
// cursor and fill one Data, and formats::Checked builds the puzzle from it at the end. The size
// has to come first, because the totals are counted and the squares placed by it. The first fault
// ends the reading with a TReadError. Writing uses the same pair of letter tables in the other
// direction.
constexpr std::string_view SquareLetters = "TBLRCSWV";  // in the order of the kinds below
// Entry i is the kind of SquareLetters[i], so S at index 5 stands for pkSingle. The reader and the
// writer both rely on this pairing: a change to one table needs the same change in the other.
constexpr TPartKind LetterKinds[] = {pkVFront, pkVLast, pkHFront, pkHLast, pkMiddle, pkSingle, pkWater, pkShipPart};
constexpr std::string_view Difficulties = "enth";
constexpr int LongestSkip = 26;  // 'z'

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Good for one Read only, since that moves Data away. Id is a view and Source a reference, so the
// caller's strings must outlive the reader.
class TIdReader {
public:
    TIdReader(std::string_view Id, const std::string& Source, int Line) : Id(Id), In(Id, Source, Line), Source(Source), Line(Line) {}

    TPuzzleDefPtr Read();

private:
    [[noreturn]] void Refuse(const std::string& Fault) const { In.Refuse(Fault); }
    // Template filled with the character that comes next, quoted, and where it is.
    [[noreturn]] void RefuseFound(const std::string& Template) const
    {
        // Peek leaves the character in place, so Here still gives its position. Template must have
        // %1 for the character and %2 for the position.
        Refuse(Fill(Template, {QuotedChar(In.Peek()), In.Here()}));
    }
    int ReadSize(bool Wide);
    void ReadFleet();
    void ReadTotals();
    void ReadSquares();

    std::string_view Id;
    TCursor In;
    const std::string& Source;
    int Line;
    TPuzzleData Data;
};

// The board's width (Wide) or height.
int TIdReader::ReadSize(bool Wide)
{
    const auto Size = In.Number();
    if (!Size)
        Refuse(Fill(Wide ? Words("Boats game ID", "the board's width is missing at character %1; a game ID starts with "
                                                  "the size, like 6x6")
                         : Words("Boats game ID", "the board's height is missing at character %1; a game ID starts with "
                                                  "the size, like 6x6"),
                    {In.Here()}));
    // Refusing a bad size here protects the later steps: ReadTotals loops over width plus height,
    // and ReadSquares divides by the width.
    if (const auto Fault = formats::SizeFault(*Size, Wide); !Fault.empty())
        Refuse(Fault);
    return *Size;
}

void TIdReader::ReadFleet()
{
    const auto Longest = In.Number();
    if (!Longest)
        Refuse(Fill(Words("Boats game ID", "the longest ship's length is missing at character %1, after the 'f'"),
                    {In.Here()}));
    if (*Longest < 1 || *Longest > MaxShipLength)
        Refuse(Fill(Words("Boats game ID", "the longest ship has %1 squares; ships are 1 to %2 squares long"),
                    {std::to_string(*Longest), std::to_string(MaxShipLength)}));
    if (In.Peek() == 'd') {
        // Noted before the 'd' is taken, so that the message points at the 'd' and not at the
        // letter after it. The difficulty is checked but not stored.
        const std::string Where = In.Here();
        In.Take();
        if (In.AtEnd() || Difficulties.find(In.Peek()) == std::string_view::npos)
            Refuse(Fill(Words("Boats game ID", "'%1' at character %2 is not a difficulty: de, dn, dt or dh"),
                        {"d" + (In.AtEnd() ? std::string() : std::string(1, In.Peek())), Where}));
        In.Take();
    }
    std::vector<int> Counts;
    // Each count must have its comma in front. The loop ends at the first character that is not a
    // comma, which is left for Read to judge.
    while (In.Next(",")) {
        const auto Count = In.Number();
        if (!Count)
            RefuseFound(Words("Boats game ID", "%1 at character %2 is not a number of ships"));
        Counts.push_back(*Count);
    }
    // Longest is at most MaxShipLength and Number gives at most 999, so past this check
    // FleetOfCounts expands a bounded number of ships. For f3,3,2,1 Longest is 3 and Counts is {3,
    // 2, 1}: three ships of 1 square, two of 2 and one of 3.
    if (static_cast<int>(Counts.size()) != *Longest)
        Refuse(Fill(Counts.size() == 1 ? Words("Boats game ID", "the fleet gives %1 count of ships for the lengths 1 to "
                                                                "%2; it needs one for each length")
                                       : Words("Boats game ID", "the fleet gives %1 counts of ships for the lengths 1 to "
                                                                "%2; it needs one for each length"),
                    {std::to_string(Counts.size()), std::to_string(*Longest)}));
    Data.Fleet = formats::FleetOfCounts(Counts);
}

void TIdReader::ReadTotals()
{
    const int Totals = Data.Width + Data.Height;
    // Columns come first: on a 6x6 board items 0 to 5 go to ColTotals and items 6 to 11 to
    // RowTotals.
    for (int Item = 0; Item < Totals; ++Item) {
        if (In.AtEnd())
            Refuse(Fill(Words("Boats game ID", "the ID stops after %1 of the %2 totals: it is cut short"),
                        {std::to_string(Item), std::to_string(Totals)}));
        int Total = UnknownTotal;
        if (!In.Next("-")) {
            const auto Number = In.Number();
            if (!Number)
                RefuseFound(Words("Boats game ID", "%1 at character %2 is not a total: totals are numbers, or '-' when "
                                                   "not told"));
            Total = *Number;
        }
        (Item < Data.Width ? Data.ColTotals : Data.RowTotals).push_back(Total);
        // Tested before the comma so that a cut-off ID is reported as such, not as a wrong
        // character. The total just read counts, hence Item + 1. The last total needs its comma
        // too.
        if (In.AtEnd())
            Refuse(Fill(Words("Boats game ID", "the ID stops after %1 of the %2 totals: it is cut short"),
                        {std::to_string(Item + 1), std::to_string(Totals)}));
        if (!In.Next(","))
            RefuseFound(Words("Boats game ID", "%1 at character %2 follows a total, where a comma belongs"));
    }
}

void TIdReader::ReadSquares()
{
    const int Squares = Data.Width * Data.Height;
    int Square = 0;  // squares passed, in reading order
    while (!In.AtEnd()) {
        const char c = In.Peek();
        const auto Letter = SquareLetters.find(c);
        if (c >= 'a' && c <= 'z') {
            // A letter skips its place in the alphabet: 'a' passes 1 square, 'e' 5 and 'z' 26.
            Square += c - 'a' + 1;
        } else if (Letter == std::string_view::npos) {
            RefuseFound(Words("Boats game ID", "%1 at character %2 is not a square: squares are W S T B L R C V, and "
                                               "a-z to skip 1-26"));
        } else {
            // Square counts from 0, columns and rows from 1. On a 6x6 board "eWlL" puts W at
            // Square 5, column 6 of row 1; 'l' then moves from 6 to 18, and L lands on column 1 of
            // row 4. A letter beyond the last square is not stored, and the check below refuses
            // it.
            if (Square < Squares)
                Data.Givens.push_back({Square % Data.Width + 1, Square / Data.Width + 1, LetterKinds[Letter]});
            ++Square;
        }
        // Reaching Squares exactly is allowed, as when a skip ends on the last square: on 36
        // squares "zj" passes 26 + 10 and is accepted, "zk" makes 37 and is refused. The character
        // is taken only afterwards, so Here names the one that went too far.
        if (Square > Squares)
            Refuse(Fill(Words("Boats game ID", "the squares run past the board's %1 squares at character %2"),
                        {std::to_string(Squares), In.Here()}));
        In.Take();
    }
}

TPuzzleDefPtr TIdReader::Read()
{
    if (Id.size() > MaxPuzzleLineBytes)
        Refuse(Fill(Words("Boats game ID", "a game ID longer than %1 characters: this is no puzzle"),
                    {std::to_string(MaxPuzzleLineBytes)}));
    Data.Width = ReadSize(true);
    if (!In.Next("x"))
        Refuse(Fill(Words("Boats game ID", "'x' expected at character %1, between the board's width and height, like 6x6"),
                    {In.Here()}));
    Data.Height = ReadSize(false);
    if (In.AtEnd())
        Refuse(Words("Boats game ID", "the ID stops after the board's size, where 'f' and the fleet belong, like "
                                      "6x6f3,3,2,1"));
    if (!In.Next("f"))
        RefuseFound(Words("Boats game ID", "%1 at character %2 after the board's size, where 'f' and the fleet belong, "
                                           "like 6x6f3,3,2,1"));
    ReadFleet();
    // Comes before the test for ':' so that a seed ID gets its own explanation instead of the
    // general one.
    if (In.Peek() == '#')
        Refuse(Fill(Words("Boats game ID", "'#' at character %1 starts a random seed, from which a puzzle is made: this "
                                           "ID is no puzzle; a puzzle's ID has ':' and the puzzle after the fleet"),
                    {In.Here()}));
    if (In.AtEnd())
        Refuse(Words("Boats game ID", "the ID stops after the fleet, where ':' and the puzzle belong"));
    if (!In.Next(":"))
        RefuseFound(Words("Boats game ID", "%1 at character %2 after the fleet, where ':' and the puzzle belong"));
    ReadTotals();
    ReadSquares();
    return formats::Checked(std::move(Data), Source, Line);
}

} // namespace

bool LooksLikeBoatsId(std::string_view Text)
{
    Text = formats::Stripped(Text);
    // Cross is the first character that is not a digit. It is 0 when no digit leads, and npos when
    // the text is empty or all digits; both are ruled out before Text[Cross] is read.
    const auto Cross = Text.find_first_not_of("0123456789");
    return Cross > 0 && Cross != std::string_view::npos && Text[Cross] == 'x' && Cross + 1 < Text.size() &&
           IsDigit(Text[Cross + 1]) && Text.find(',') != std::string_view::npos;
}

TPuzzleDefPtr ReadBoatsId(std::string_view Id, const std::string& Source, int Line)
{
    return TIdReader(formats::Stripped(Id), Source, Line).Read();
}

std::string BoatsId(const TPuzzleDef& Def)
{
    // The number of counts is also the longest ship's length, which is what belongs after the 'f'.
    const auto Counts = formats::CountsOfFleet(Def.Fleet());
    std::string Id = std::to_string(Def.Width()) + 'x' + std::to_string(Def.Height()) + 'f' +
                     std::to_string(Counts.size());
    for (const int Count : Counts)
        Id += ',' + std::to_string(Count);
    Id += ':';
    // A comma follows the last total as well, as ReadTotals demands.
    for (const auto* Line : {&Def.ColTotals(), &Def.RowTotals()})
        for (const int Total : *Line)
            Id += (Total == UnknownTotal ? "-" : std::to_string(Total)) + ',';
    // Squares without a given since the last letter written. What is still counted when the loop
    // ends is dropped, so the ID stops at its last given.
    int Skipped = 0;
    for (const TPartKind Kind : formats::SquareKinds(Def)) {
        if (Kind == pkNone) {
            ++Skipped;
            continue;
        }
        // The run is written only once a given follows it, and is reset in the same step. Between
        // two adjacent givens it is 0 and adds nothing.
        formats::AppendSkips(Id, std::exchange(Skipped, 0), 'a', LongestSkip);
        // Relies on Kind being in LetterKinds, as there is no fallback for one that is not found.
        // A new kind needs a letter and a table entry first.
        Id += SquareLetters[static_cast<std::size_t>(std::find(std::begin(LetterKinds), std::end(LetterKinds), Kind) -
                                                     std::begin(LetterKinds))];
    }
    return Id;
}

} // namespace skerrow
