// Helpers for the logical solver's tests.
#include "LogicSupport.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace skerrow::test {

namespace {

// A lone '-' stands for a total the puzzle leaves open. Any other word goes through std::stoi,
// which throws std::invalid_argument when it does not begin with a number.
int TotalOf(const std::string& Word)
{
    return Word == "-" ? UnknownTotal : std::stoi(Word);
}

// The reverse of PartChar. An unlisted character throws instead of counting as undecided, so a
// typing slip in a test board cannot quietly change the puzzle.
TPartKind KindOf(char Ch)
{
    switch (Ch) {
    case '<': return pkHFront;
    case '>': return pkHLast;
    case '^': return pkVFront;
    case 'v': return pkVLast;
    case '+': return pkMiddle;
    case 'o': return pkSingle;
    case '~': return pkWater;
    case '*': return pkShipPart;
    case '.': return pkNone;
    default: throw std::invalid_argument(std::string("no square is written '") + Ch + "'");
    }
}

} // namespace

// The width comes from the number of column totals and the height from the number of non-blank
// rows after them, so neither is passed in.
TPuzzleDef AsciiPuzzle(const std::string& Text, std::vector<int> Fleet)
{
    std::istringstream In(Text);
    std::string Line;
    TPuzzleData Data;
    Data.Fleet = std::move(Fleet);
    // Leaves Line holding the first line that is not just spaces, the column totals, so a board
    // literal may open with empty lines.
    while (std::getline(In, Line) && Line.find_first_not_of(' ') == std::string::npos) {
    }
    std::istringstream Totals(Line);
    for (std::string Word; Totals >> Word;)
        Data.ColTotals.push_back(TotalOf(Word));
    int Row = 0;
    while (std::getline(In, Line)) {
        std::istringstream Words(Line);
        std::string Total;
        // A blank line is skipped before Row goes up, so empty lines between or after the rows add
        // no row.
        if (!(Words >> Total))
            continue;
        ++Row;
        Data.RowTotals.push_back(TotalOf(Total));
        int Col = 0;
        // Reading a char with >> skips blanks, so "..~" and ". . ~" give the same three squares.
        // The total was read as a whole word and therefore needs a blank after it.
        for (char Ch; Words >> Ch;) {
            ++Col;
            // An undecided square moves Col on but is no given. Col and Row were raised first, so
            // the stored positions count from 1.
            if (KindOf(Ch) != pkNone)
                Data.Givens.push_back({Col, Row, KindOf(Ch)});
        }
        // Keeps the board rectangular: five squares in row 3 under six column totals throw "row 3
        // has 5 squares".
        if (Col != static_cast<int>(Data.ColTotals.size()))
            throw std::invalid_argument("row " + std::to_string(Row) + " has " + std::to_string(Col) + " squares");
    }
    Data.Width = static_cast<int>(Data.ColTotals.size());
    Data.Height = Row;
    return TPuzzleDef(Data);
}

std::string AsciiOf(const TPuzzleDef& Def)
{
    auto Total = [](int T) { return T == UnknownTotal ? std::string("-") : std::to_string(T); };
    std::string Text = "fleet:";
    for (int Length : Def.Fleet())
        Text += " " + std::to_string(Length);
    Text += "\n   ";
    for (int T : Def.ColTotals())
        Text += " " + Total(T);
    Text += "\n";
    const TGrid Grid = GivenGrid(Def);
    for (int r = 0; r < Def.Height(); ++r) {
        const std::string T = Total(Def.RowTotals()[static_cast<std::size_t>(r)]);
        // Right-aligns the total in three characters, so 4 gets two spaces before it and 12 gets
        // one. The subtraction relies on a total printing in at most three characters.
        Text += std::string(3 - T.size(), ' ') + T + " ";
        for (char Ch : Grid[static_cast<std::size_t>(r)])
            Text += std::string(" ") + Ch;
        Text += "\n";
    }
    return Text;
}

// SolutionGrid and TBrute::Put write these same characters themselves, and ShowsAll and
// Disagreement compare them with this result, so a change here must be made there too.
char PartChar(TPartKind Kind)
{
    switch (Kind) {
    case pkHFront: return '<';
    case pkHLast: return '>';
    case pkVFront: return '^';
    case pkVLast: return 'v';
    case pkMiddle: return '+';
    case pkSingle: return 'o';
    case pkWater: return '~';
    case pkShipPart: return '*';
    default: return '.';
    }
}

// Solution[i] is the place of the ship whose length is Fleet()[i], so the two lists must be in the
// same order. Each placement gives the ship's left or top square, counted from 1; pkHFront runs it
// to the right, any other kind downwards.
TGrid SolutionGrid(const TPuzzleDef& Def, const std::vector<TPlacement>& Solution)
{
    TGrid Grid(static_cast<std::size_t>(Def.Height()), std::string(static_cast<std::size_t>(Def.Width()), '~'));
    for (std::size_t i = 0; i < Solution.size(); ++i) {
        const int Length = Def.Fleet()[i];
        const bool Across = Solution[i].Kind == pkHFront;
        for (int k = 0; k < Length; ++k) {
            const int c = Solution[i].Col - 1 + (Across ? k : 0);
            const int r = Solution[i].Row - 1 + (Across ? 0 : k);
            // Length 1 is tested first because k == 0 would otherwise make a single square an end.
            // A length of 4 across gives '<', '+', '+', '>'.
            char Part = Length == 1 ? 'o' : k == 0 ? (Across ? '<' : '^') : k == Length - 1 ? (Across ? '>' : 'v') : '+';
            Grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = Part;
        }
    }
    return Grid;
}

namespace {

// The brute force: ships longest first; ships of one length take increasing positions so that
// each layout is met once.
class TBrute {
public:
    TBrute(const TPuzzleDef& Def, const std::vector<TPlacement>& Known, std::size_t Limit)
        : Def(Def), W(Def.Width()), H(Def.Height()), Limit(Limit),
          Grid(static_cast<std::size_t>(H), std::string(static_cast<std::size_t>(W), '~')),
          Owner(static_cast<std::size_t>(W * H), 0), RowCount(static_cast<std::size_t>(H), 0),
          ColCount(static_cast<std::size_t>(W), 0)
    {
        // Givens and extra squares go into one list, so ShowsAll holds a layout to both in the
        // same way.
        Shown = Def.Givens();
        Shown.insert(Shown.end(), Known.begin(), Known.end());
    }

    std::vector<TGrid> Run()
    {
        Place(0, 0);
        return Found;
    }

private:
    // Coordinates count from 0 here, unlike those of TPlacement. A value of 0 means no ship; there
    // is no range check, so callers test the bounds first.
    int& Own(int c, int r) { return Owner[static_cast<std::size_t>(r * W + c)]; }

    // Looks at the square and its eight neighbours, so ships may not touch even at a corner.
    // Neighbours off the board are passed over.
    bool Free(int c, int r)
    {
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                const int nc = c + dc, nr = r + dr;
                if (nc >= 0 && nr >= 0 && nc < W && nr < H && Own(nc, nr))
                    return false;
            }
        return true;
    }

    bool UnderTotal(int Total, int Count) { return Total == UnknownTotal || Count <= Total; }

    // The first loop checks every square before the second writes one. A refusal thus leaves the
    // board as it was, and the ship's own first square cannot block its second through Free.
    bool Put(int c, int r, int Length, bool Across, int Id)
    {
        for (int k = 0; k < Length; ++k) {
            const int x = c + (Across ? k : 0), y = r + (Across ? 0 : k);
            if (x >= W || y >= H || !Free(x, y))
                return false;
        }
        for (int k = 0; k < Length; ++k) {
            const int x = c + (Across ? k : 0), y = r + (Across ? 0 : k);
            Own(x, y) = Id;
            ++RowCount[static_cast<std::size_t>(y)];
            ++ColCount[static_cast<std::size_t>(x)];
            Grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] =
                Length == 1 ? 'o' : k == 0 ? (Across ? '<' : '^') : k == Length - 1 ? (Across ? '>' : 'v') : '+';
        }
        return true;
    }

    // Undoes a successful Put and needs the same position, length and direction, or the counts
    // would drift from the grid.
    void Lift(int c, int r, int Length, bool Across)
    {
        for (int k = 0; k < Length; ++k) {
            const int x = c + (Across ? k : 0), y = r + (Across ? 0 : k);
            Own(x, y) = 0;
            --RowCount[static_cast<std::size_t>(y)];
            --ColCount[static_cast<std::size_t>(x)];
            Grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '~';
        }
    }

    // With Exactly false this prunes: further ships only raise the counts, so a line over its
    // total can never recover. With a total of 3 and a count of 2, the partial check passes and
    // the exact one fails.
    bool TotalsHold(bool Exactly)
    {
        for (int r = 0; r < H; ++r) {
            const int T = Def.RowTotals()[static_cast<std::size_t>(r)];
            const int N = RowCount[static_cast<std::size_t>(r)];
            if (!UnderTotal(T, N) || (Exactly && T != UnknownTotal && N != T))
                return false;
        }
        for (int c = 0; c < W; ++c) {
            const int T = Def.ColTotals()[static_cast<std::size_t>(c)];
            const int N = ColCount[static_cast<std::size_t>(c)];
            if (!UnderTotal(T, N) || (Exactly && T != UnknownTotal && N != T))
                return false;
        }
        return true;
    }

    // Meaningful only once the whole fleet is down, since squares still to be filled read as '~'.
    // A pkShipPart accepts any part; other kinds need their exact character.
    bool ShowsAll()
    {
        for (const TPlacement& S : Shown) {
            const char Here = Grid[static_cast<std::size_t>(S.Row - 1)][static_cast<std::size_t>(S.Col - 1)];
            const bool Fits = S.Kind == pkShipPart ? Here != '~' : Here == PartChar(S.Kind);
            if (!Fits)
                return false;
        }
        return true;
    }

    // Depth-first search: places ship number Ship at each position from From on, recurses for the
    // next, then takes it off again.
    void Place(std::size_t Ship, int From)
    {
        // Once Limit layouts are found, each deeper call returns here, so Found never grows past
        // it.
        if (Found.size() >= Limit)
            return;
        if (Ship == Def.Fleet().size()) {
            if (TotalsHold(true) && ShowsAll())
                Found.push_back(Grid);
            return;
        }
        const int Length = Def.Fleet()[Ship];
        // Equal lengths must stand side by side in the fleet for this to see them. For a fleet of
        // 2 and 2, starting the second after the first's position stops the same layout being
        // found again with the ships swapped.
        const bool SameAsNext = Ship + 1 < Def.Fleet().size() && Def.Fleet()[Ship + 1] == Length;
        // Each square has two positions, even for across and odd for down. On a board 6 wide, Pos
        // 15 is square 7, so c = 1, r = 1, down.
        for (int Pos = From; Pos < W * H * 2; ++Pos) {
            const int Square = Pos / 2, c = Square % W, r = Square / W;
            const bool Across = Pos % 2 == 0;
            // A one-square ship looks the same both ways, so trying both would find each layout
            // twice.
            if (Length == 1 && !Across)
                continue;
            if (!Put(c, r, Length, Across, static_cast<int>(Ship) + 1))
                continue;
            if (TotalsHold(false))
                Place(Ship + 1, SameAsNext ? Pos + 1 : 0);
            Lift(c, r, Length, Across);
        }
    }

    // Members are initialised in this order, and the grid and counts are sized from W and H, so
    // those must stay ahead of them.
    const TPuzzleDef& Def;
    const int W, H;
    const std::size_t Limit;
    std::vector<TPlacement> Shown;
    TGrid Grid;
    std::vector<int> Owner, RowCount, ColCount;
    std::vector<TGrid> Found;
};

} // namespace

std::vector<TGrid> BruteForce(const TPuzzleDef& Def, const std::vector<TPlacement>& Known, std::size_t Limit)
{
    return TBrute(Def, Known, Limit).Run();
}

// Returns the first mismatch. With no solutions there is nothing to disagree with and the result
// is empty, so a caller should check that list first.
std::string Disagreement(const TLogicStep& Step, const std::vector<TGrid>& Solutions)
{
    for (const TGrid& Grid : Solutions) {
        for (const TPlacement& S : Step.Water)
            if (Grid[static_cast<std::size_t>(S.Row - 1)][static_cast<std::size_t>(S.Col - 1)] != '~')
                return "water at " + SquareName(S.Col, S.Row) + " but a solution has a part there";
        for (const TPlacement& S : Step.Ship) {
            const char Here = Grid[static_cast<std::size_t>(S.Row - 1)][static_cast<std::size_t>(S.Col - 1)];
            if (Here == '~')
                return "ship at " + SquareName(S.Col, S.Row) + " but a solution has water there";
            if (S.Kind != pkShipPart && Here != PartChar(S.Kind))
                return std::string("part '") + PartChar(S.Kind) + "' at " + SquareName(S.Col, S.Row) +
                       " but a solution has '" + Here + "'";
        }
    }
    return {};
}

TGrid GivenGrid(const TPuzzleDef& Def)
{
    TGrid Grid(static_cast<std::size_t>(Def.Height()), std::string(static_cast<std::size_t>(Def.Width()), '.'));
    for (const TPlacement& G : Def.Givens())
        Grid[static_cast<std::size_t>(G.Row - 1)][static_cast<std::size_t>(G.Col - 1)] = PartChar(G.Kind);
    return Grid;
}

// Overwrites what the square held, so a '*' turns into '<' when a step settles the part's kind.
void AddStep(TGrid& Grid, const TLogicStep& Step)
{
    for (const TPlacement& S : Step.Water)
        Grid[static_cast<std::size_t>(S.Row - 1)][static_cast<std::size_t>(S.Col - 1)] = '~';
    for (const TPlacement& S : Step.Ship)
        Grid[static_cast<std::size_t>(S.Row - 1)][static_cast<std::size_t>(S.Col - 1)] = PartChar(S.Kind);
}

std::string Show(const TGrid& Grid)
{
    std::string Text;
    for (const std::string& Row : Grid)
        Text += Row + '\n';
    return Text;
}

// Works on its own copy. "<+>~." becomes "***~.", so grids can be compared without regard to the
// kinds of part.
TGrid ShipsOnly(TGrid Grid)
{
    for (std::string& Row : Grid)
        for (char& Ch : Row)
            if (Ch != '~' && Ch != '.')
                Ch = '*';
    return Grid;
}

// Only an unset variable gives Default; text without a leading number reads as 0.
unsigned long long TestSeed(unsigned long long Default)
{
    const char* Text = std::getenv("SKERROW_TEST_SEED");
    return Text ? std::strtoull(Text, nullptr, 10) : Default;
}

int TestRounds(int Default)
{
    const char* Text = std::getenv("SKERROW_TEST_ROUNDS");
    return Text ? std::atoi(Text) : Default;
}

} // namespace skerrow::test
