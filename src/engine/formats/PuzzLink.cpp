// Reading and writing puzz.link URLs.
//
// The body is read as one sequence of totals and squares, so a skip letter may run from the row
// totals into the squares; the writer ends its skips at that border. A URL must fill every item
// of the body: one that stops short was cut off when it was copied, and is refused rather than
// read with squares missing.
#include "engine/formats/PuzzLink.h"

#include "model/Words.h"

#include <algorithm>

namespace skerrow {

namespace {

using formats::TCursor;

// Used in three ways: LooksLikePuzzLink searches for it, ReadType compares the part between '?'
// and '/', and PuzzLinkUrl writes it whole.
constexpr std::string_view Query = "?battleship/";
constexpr std::string_view Host = "https://puzz.link/p";
// The skip letters count from 'g' as 1, so 'z' is 20; TBodyWriter passes this limit on when it
// writes a run.
constexpr int LongestSkip = 20;  // 'z'
// The squares' digits 0-6, in order.
constexpr TPartKind DigitKinds[] = {pkWater, pkVFront, pkVLast, pkHFront, pkHLast, pkMiddle, pkSingle};
// FleetOfLetter works from a letter's distance to 'c', so the letters must stay consecutive.
// ReadFleet, KnownFleets and PuzzLinkUrl all go by this list.
constexpr std::string_view Fleets = "cde";
constexpr char StandardFleetLetter = 'd';

// The fleet of a letter c-e: ships of 1 to n squares, n of one square, n - 1 of two, ..., one of
// n; n is 3 for c, 4 for d, 5 for e.
std::vector<int> FleetOfLetter(char Letter)
{
    const int Longest = 3 + (Letter - 'c');
    std::vector<int> Counts;
    // For 'd', Longest is 4 and the counts become 4, 3, 2, 1: four ships of one square down to one
    // of four.
    for (int Length = 1; Length <= Longest; ++Length)
        Counts.push_back(Longest + 1 - Length);
    return formats::FleetOfCounts(Counts);
}

std::string KnownFleets()
{
    std::string Text;
    for (std::size_t i = 0; i < Fleets.size(); ++i) {
        const std::string Fleet = std::string(1, Fleets[i]) + " (" + formats::NumbersText(FleetOfLetter(Fleets[i])) + ")";
        // Builds the list from the left: the first fleet stands alone, the middle one is joined
        // with a comma and the last with "or". The joining words go through Words so that they can
        // be translated with the message.
        Text = i == 0                  ? Fleet
               : i + 1 == Fleets.size() ? Fill(Words("Puzzle formats", "%1 or %2"), {Text, Fleet})
                                        : Fill(Words("Puzzle formats", "%1, %2"), {Text, Fleet});
    }
    return Text;
}

// Only lower-case digits count; anything else gives -1, which the callers test for.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return 10 + (c - 'a');
    return -1;
}

// Starts right after the hex digits, so a character can never be both a total and a skip.
bool IsSkip(char c) { return c >= 'g' && c <= 'z'; }

// Up to 40 characters of a piece of the URL for a message, '?' for any that cannot be shown.
std::string Shown(std::string_view Piece)
{
    std::string Text(Piece.substr(0, 40));
    // Bytes outside printable ASCII fail one of the two comparisons whether char is signed or not,
    // so a letter of several bytes shows as several question marks.
    for (char& c : Text)
        if (c < ' ' || c > '~')
            c = '?';
    return Piece.size() > 40 ? Text + "..." : Text;
}

// Reads one URL from left to right. The steps of Read share the cursor and Data, and each starts
// where the last one stopped, so their order is fixed; Data is moved out at the end, so a reader
// serves once.
class TUrlReader {
public:
    TUrlReader(std::string_view Url, const std::string& Source, int Line)
        : Url(Url), In(Url, Source, Line), Source(Source), Line(Line)
    {
    }

    TPuzzleDefPtr Read();

private:
    [[noreturn]] void Refuse(const std::string& Fault) const { In.Refuse(Fault); }
    void ReadType();
    int ReadSize(bool Wide);
    void ReadBody();
    void ReadTotal(int Item);
    void ReadSquare(int Square);
    void ReadFleet();

    std::string_view Url;
    TCursor In;
    const std::string& Source;
    int Line;
    TPuzzleData Data;
};

void TUrlReader::ReadType()
{
    const auto Mark = Url.find('?');
    if (Mark == std::string_view::npos)
        Refuse(Words("puzz.link URL", "a URL without a '?': a puzz.link URL reads like "
                                      "https://puzz.link/p?battleship/6/6/..."));
    In.Skip(Mark + 1);
    // Without a '/' after the mark, the length computed here is huge and substr takes all that is
    // left.
    const auto Type = Url.substr(Mark + 1, Url.find('/', Mark) - (Mark + 1));
    // Cuts the '?' and the '/' off Query, leaving "battleship". The whole type must match, so a
    // longer name that begins the same way is refused.
    if (Type != Query.substr(1, Query.size() - 2))
        Refuse(Type.empty() ? Words("puzz.link URL", "no puzzle type after the URL's '?': a puzz.link URL reads like "
                                                     "https://puzz.link/p?battleship/6/6/...")
                            : Fill(Words("puzz.link URL", "a URL of the puzzle '%1', not of battleship"), {Shown(Type)}));
    In.Skip(Query.size() - 1);
}

// The board's width (Wide) or height.
int TUrlReader::ReadSize(bool Wide)
{
    const auto Size = In.Number();
    // The end is tested first, because the next message quotes the character under the cursor and
    // there would be none.
    if (!Size && In.AtEnd())
        Refuse(Wide ? Words("puzz.link URL", "the URL stops before the board's width: it is cut short")
                    : Words("puzz.link URL", "the URL stops before the board's height: it is cut short"));
    if (!Size)
        Refuse(Fill(Wide ? Words("puzz.link URL", "%1 at character %2 is not the board's width")
                         : Words("puzz.link URL", "%1 at character %2 is not the board's height"),
                    {QuotedChar(In.Peek()), In.Here()}));
    if (const auto Fault = formats::SizeFault(*Size, Wide); !Fault.empty())
        Refuse(Fault);
    if (In.AtEnd())
        Refuse(Wide ? Words("puzz.link URL", "the URL stops after the board's width: it is cut short")
                    : Words("puzz.link URL", "the URL stops after the board's height: it is cut short"));
    // The '/' is required after the height as well as after the width, and is consumed here, so
    // the body begins right behind it.
    if (!In.Next("/"))
        Refuse(Fill(Wide ? Words("puzz.link URL", "%1 at character %2 follows the board's width, where a '/' belongs")
                         : Words("puzz.link URL", "%1 at character %2 follows the board's height, where a '/' belongs"),
                    {QuotedChar(In.Peek()), In.Here()}));
    return *Size;
}

void TUrlReader::ReadTotal(int Item)
{
    const char c = In.Peek();
    int Total = HexValue(c);
    if (c == '.') {
        Total = UnknownTotal;
    } else if (c == '-') {
        // Noted before the '-' is taken, so that the message points at the '-' and not behind it.
        const std::string Where = In.Here();
        In.Take();
        // Looks ahead without moving. With fewer than two characters left both values stay -1 and
        // the total is refused.
        const auto Digits = In.Rest().substr(0, 2);
        const int High = Digits.size() == 2 ? HexValue(Digits[0]) : -1;
        const int Low = Digits.size() == 2 ? HexValue(Digits[1]) : -1;
        if (High < 0 || Low < 0)
            Refuse(Fill(Words("puzz.link URL", "the '-' at character %1 needs two hex digits after it, for a total of "
                                               "16 to 255"),
                        {Where}));
        // Passes the first hex digit; the Take shared by all forms then passes the second. "-1f"
        // gives 1 * 16 + 15 = 31.
        In.Skip(1);
        Total = High * 16 + Low;
    } else if (Total < 0) {
        Refuse(Fill(Words("puzz.link URL", "%1 at character %2 is not a total: totals are 0-f, '-' and two hex digits, "
                                           "'.' when not told, and g-z to skip 1-20"),
                    {QuotedChar(c), In.Here()}));
    }
    In.Take();
    // Items below the width are column totals, the rest row totals: with a width of 6, item 7 is
    // RowTotals[1], the second row.
    auto& Totals = Item < Data.Width ? Data.ColTotals : Data.RowTotals;
    Totals[static_cast<std::size_t>(Item < Data.Width ? Item : Item - Data.Width)] = Total;
}

void TUrlReader::ReadSquare(int Square)
{
    const char c = In.Peek();
    // Stays as it is for '.', the one accepted character that has no entry in DigitKinds.
    TPartKind Kind = pkShipPart;
    if (c >= '0' && c <= '6')
        Kind = DigitKinds[c - '0'];
    else if ((c >= '7' && c <= '9') || c == 'a')
        Refuse(Fill(Words("puzz.link URL", "%1 at character %2 is a corner of a bent ship; in these rules every ship "
                                           "is straight"),
                    {QuotedChar(c), In.Here()}));
    else if (c != '.')
        Refuse(Fill(Words("puzz.link URL", "%1 at character %2 is not a square: squares are 0-6, '.' for a ship part of "
                                           "unknown kind, and g-z to skip 1-20"),
                    {QuotedChar(c), In.Here()}));
    In.Take();
    // Square counts from 0, a given's column and row from 1: on a board 6 wide, square 8 is column
    // 3, row 2.
    Data.Givens.push_back({Square % Data.Width + 1, Square / Data.Width + 1, Kind});
}

void TUrlReader::ReadBody()
{
    const int Totals = Data.Width + Data.Height;
    const int Items = Totals + Data.Width * Data.Height;
    // Every total starts as not told, so a skip only has to move Item on and write nothing.
    Data.ColTotals.assign(static_cast<std::size_t>(Data.Width), UnknownTotal);
    Data.RowTotals.assign(static_cast<std::size_t>(Data.Height), UnknownTotal);
    // Counts totals and squares in one run. On a 6 by 6 board the first 12 items are totals; if
    // "k0r3w" follows, k passes squares 0 to 4, 0 puts water on square 5, r passes 12, 3 puts a
    // west end on square 18, and w passes the last 17 of the 36.
    int Item = 0;
    while (!In.AtEnd() && In.Peek() != '/') {
        // Tested before each character, so anything after the last item is refused, even a skip.
        if (Item >= Items)
            Refuse(Fill(Words("puzz.link URL", "the URL runs past the board's %1 squares at character %2"),
                        {std::to_string(Data.Width * Data.Height), In.Here()}));
        if (IsSkip(In.Peek())) {
            const auto Place = In.Place();
            // 'g' minus 'f' is 1 and 'z' minus 'f' is 20. The place was noted before, as Take
            // moves the cursor past the letter.
            Item += In.Take() - 'f';
            if (Item > Items)
                Refuse(Fill(Words("puzz.link URL", "the skip at character %1 runs past the board's %2 squares"),
                            {TCursor::Here(Place), std::to_string(Data.Width * Data.Height)}));
        } else if (Item < Totals)
            ReadTotal(Item++);
        else
            ReadSquare(Item++ - Totals);
    }
    // Squares are counted only once all totals are there; otherwise the second message would give
    // a negative number.
    if (Item < Totals)
        Refuse(Fill(Words("puzz.link URL", "the URL stops after %1 of the %2 totals: it is cut short"),
                    {std::to_string(Item), std::to_string(Totals)}));
    if (Item < Items)
        Refuse(Fill(Words("puzz.link URL", "the URL stops after %1 of the %2 squares: it is cut short"),
                    {std::to_string(Item - Totals), std::to_string(Items - Totals)}));
}

void TUrlReader::ReadFleet()
{
    // ReadBody stops only at the end or at a '/', so anything still left here begins with a '/'.
    if (In.AtEnd()) {
        Data.Fleet = FleetOfLetter(StandardFleetLetter);
        return;
    }
    if (!In.Next("//"))
        Refuse(Fill(Words("puzz.link URL", "a single '/' at character %1 after the squares; the fleet comes after '//'"),
                    {In.Here()}));
    const std::string_view Rest = In.Rest();
    if (Rest.empty())
        Refuse(Words("puzz.link URL", "the fleet is missing after '//': the URL is cut short"));
    // Exactly one character may follow, so extra text behind a valid letter is refused too.
    if (Rest.size() != 1 || Fleets.find(Rest[0]) == std::string_view::npos)
        Refuse(Fill(Words("puzz.link URL", "the fleet '%1' is none that Skerrow knows: %2"), {Shown(Rest), KnownFleets()}));
    Data.Fleet = FleetOfLetter(Rest[0]);
}

TPuzzleDefPtr TUrlReader::Read()
{
    // Comes first, so that an overlong text is turned away before any of it is parsed.
    if (Url.size() > MaxPuzzleLineBytes)
        Refuse(Fill(Words("puzz.link URL", "a URL longer than %1 characters: this is no puzzle's URL"),
                    {std::to_string(MaxPuzzleLineBytes)}));
    ReadType();
    Data.Width = ReadSize(true);
    Data.Height = ReadSize(false);
    ReadBody();
    ReadFleet();
    return formats::Checked(std::move(Data), Source, Line);
}

// Appends the items of one part of the body, nullopt for an item skipped; the skips end with it.
class TBodyWriter {
public:
    explicit TBodyWriter(std::string& Out) : Out(Out) {}
    // Writes the skips that end a part. Without them the URL would fall short of the board, and
    // ReadBody would refuse it.
    ~TBodyWriter() { Flush(); }
    void Skip() { ++Skipped; }
    void Put(const std::string& Item)
    {
        Flush();
        Out += Item;
    }

private:
    void Flush()
    {
        formats::AppendSkips(Out, Skipped, 'g', LongestSkip);
        // Back to zero, or the next item would write the same run again.
        Skipped = 0;
    }
    std::string& Out;
    int Skipped = 0;
};

// The total must be told and at most 255: the caller skips an unknown one, and the first hex digit
// is looked up with Total / 16.
std::string TotalItem(int Total)
{
    static constexpr char Hex[] = "0123456789abcdef";
    if (Total < 16)
        return std::string(1, Hex[Total]);
    // The braces make a string of three characters: 31 becomes "-1f", which ReadTotal turns back
    // into 31.
    return std::string{'-', Hex[Total / 16], Hex[Total % 16]};
}

// Must not be given pkNone, which the caller skips: the search would run to the end and give '7',
// a character ReadSquare refuses.
char SquareItem(TPartKind Kind)
{
    if (Kind == pkShipPart)
        return '.';
    const auto Digit = std::find(std::begin(DigitKinds), std::end(DigitKinds), Kind) - std::begin(DigitKinds);
    return static_cast<char>('0' + Digit);
}

} // namespace

bool LooksLikePuzzLink(std::string_view Text)
{
    Text = formats::Stripped(Text);
    // A blank inside rules the text out, so a sentence that merely mentions a URL is not taken for
    // one.
    const bool Blankless = Text.find_first_of(" \t") == std::string_view::npos;
    return Blankless && (Text.starts_with("http://") || Text.starts_with("https://") ||
                         Text.find(Query) != std::string_view::npos);
}

TPuzzleDefPtr ReadPuzzLink(std::string_view Url, const std::string& Source, int Line)
{
    return TUrlReader(formats::Stripped(Url), Source, Line).Read();
}

std::string PuzzLinkUrl(const TPuzzleDef& Def)
{
    // Compares whole fleets, so one ship more or less than a letter stands for means there is no
    // letter.
    const auto Letter = std::find_if(Fleets.begin(), Fleets.end(),
                                     [&](char c) { return FleetOfLetter(c) == Def.Fleet(); });
    if (Letter == Fleets.end())
        throw TCannotWrite(Fill(Words("puzz.link URL", "a puzz.link URL holds only the fleets %1, not %2"),
                                {KnownFleets(), formats::NumbersText(Def.Fleet())}));
    std::string Url = std::string(Host) + std::string(Query) + std::to_string(Def.Width()) + '/' +
                      std::to_string(Def.Height()) + '/';
    {
        // The block's end destroys the writer and so flushes its last skips before the squares are
        // appended to the same string. Without the braces those skips would come too late.
        TBodyWriter Totals(Url);
        // Columns before rows, the order in which ReadTotal hands the items out.
        for (const auto* Line : {&Def.ColTotals(), &Def.RowTotals()})
            for (const int Total : *Line)
                Total == UnknownTotal ? Totals.Skip() : Totals.Put(TotalItem(Total));
    }
    {
        TBodyWriter Squares(Url);
        for (const TPartKind Kind : formats::SquareKinds(Def))
            Kind == pkNone ? Squares.Skip() : Squares.Put(std::string(1, SquareItem(Kind)));
    }
    // The letter is written for every fleet, also for 'd', which ReadFleet would assume without
    // it.
    return Url + "//" + *Letter;
}

} // namespace skerrow
