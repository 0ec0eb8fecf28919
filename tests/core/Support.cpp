/*
 * Builds puzzles for the tests, plays moves on them and works out afresh what the board has to
 * show. Puzzles start from drawings, puzzle text or changed sample data and go through MakePuzzle
 * or MakePlayable. The checkers read the cell codes, whose three characters are the owner (a class
 * digit, or '?' for a given), the way and the part letter. ExpectedMark and ExpectedCanPlace judge
 * single squares and placements from these codes, and CheckInvariants walks the whole state, calls
 * ExpectedMark for the marks and returns the first disagreement as text.
 */
#include "Support.h"

#include "engine/TextFormat.h"
#include "game/Move.h"
#include "game/Playable.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

namespace skerrow::test {

namespace {

std::string Where(int ACol, int ARow)
{
    return "(" + std::to_string(ACol) + "," + std::to_string(ARow) + ")";
}

// Length is the only sign of a part here. A header such as "4/0" has three characters too, so pass
// only texts of squares from (1,1) on.
bool IsPlacedPart(const std::string& Text) { return Text.size() == 3 && Text[0] != '?'; }

bool IsGivenPart(const std::string& Text) { return Text.size() == 3 && Text[0] == '?'; }

// The sides of a part's square into which its own ship may still run :
// 'L'eft, 'R'ight, 'A'bove, 'B'elow. "?" for a code the table does not know.
std::string OpenSides(const std::string& Code)
{
    // The owner is dropped, so a given "?HF" and a placed "0HF" share one entry. Code needs all
    // three characters.
    const std::string Letters = Code.substr(1);
    // Tested before the table because a one-square ship may read "HC", "VC" or "?C", and none of
    // them runs on anywhere.
    if (Letters[1] == 'C')
        return "";
    if (Letters == "HF") return "R";
    if (Letters == "HS") return "LR";
    if (Letters == "HL") return "L";
    if (Letters == "VF") return "B";
    if (Letters == "VS") return "AB";
    if (Letters == "VL") return "A";
    // A given middle or a part of unknown kind does not tell its way, so its ship may go on in all
    // four directions.
    if (Letters == "?S" || Letters == "?P") return "LRAB";
    // This matches none of the four side letters, so ExpectedMark treats every side of such a part
    // as closed.
    return "?";
}

// Does a placed ship's code on a given square show a part of the given's kind?
bool CoversKind(const std::string& Code, TPartKind Kind)
{
    // Ends must agree in way and letter. A middle or a one-square given has no way, so only the
    // last letter counts: "1HS" and "1VS" both cover pkMiddle. Water and pkNone are covered by
    // nothing.
    switch (Kind) {
    case pkHFront: return Code.substr(1) == "HF";
    case pkHLast: return Code.substr(1) == "HL";
    case pkVFront: return Code.substr(1) == "VF";
    case pkVLast: return Code.substr(1) == "VL";
    case pkMiddle: return Code[2] == 'S';
    case pkSingle: return Code[2] == 'C';
    case pkShipPart: return true;
    case pkWater:
    case pkNone: break;
    }
    return false;
}

} // namespace

const TCaseList& AllKindsCases()
{
    // Built once, at the first call; later calls return the same list. Data is reused for the
    // second puzzle, so all that differs between the two is the name and the givens.
    static const TCaseList Cases = [] {
        TPuzzleData Data = SampleCases()[0]->Data();
        Data.ColTotals = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
        // Both lists of totals add up to 20. Row 3 has 3 because the second case puts two givens
        // in it: with a total of 2 the row would be full at load and its other squares marked.
        Data.RowTotals = {1, 2, 3, 2, 2, 2, 2, 2, 2, 2};
        Data.Name = "All kinds 1";
        Data.Givens = {{3, 3, pkHFront}, {8, 7, pkHLast}, {5, 9, pkVFront}};
        TPuzzleDefPtr First = MakePuzzle(Data);
        Data.Name = "All kinds 2";
        Data.Givens = {{3, 3, pkVLast}, {7, 3, pkMiddle}, {5, 8, pkSingle}};
        return TCaseList{First, MakePuzzle(Data)};
    }();
    return Cases;
}

TPuzzleDefPtr WithGivens(const TPuzzleDefPtr& Base, std::vector<TPlacement> Extra)
{
    TPuzzleData Data = Base->Data();
    // Added after Base's own givens, on a copy of its data, so Base keeps what it had. Nothing
    // here drops a given that stands twice on a square.
    Data.Givens.insert(Data.Givens.end(), Extra.begin(), Extra.end());
    return MakePuzzle(std::move(Data));
}

namespace {

std::vector<std::string> Lines(const std::string& Drawing)
{
    std::vector<std::string> Found;
    std::size_t Start = 0;
    // Each pass takes the text up to the next '\n' and starts again behind it. Empty lines in
    // between are kept: "a\n\nb" gives "a", "" and "b".
    for (std::size_t End; (End = Drawing.find('\n', Start)) != std::string::npos; Start = End + 1)
        Found.push_back(Drawing.substr(Start, End - Start));
    // A last line without '\n' still counts, while a '\n' at the very end adds no empty line.
    if (Start < Drawing.size())
        Found.push_back(Drawing.substr(Start));
    return Found;
}

TPartKind GivenKind(char Symbol)
{
    const std::string Symbols = "<>^v+o~*";
    // Paired with Symbols by position, so both must change together: '+' is found at 4, and
    // Kinds[4] is pkMiddle.
    const TPartKind Kinds[] = {pkHFront, pkHLast, pkVFront, pkVLast, pkMiddle, pkSingle, pkWater, pkShipPart};
    const std::size_t At = Symbols.find(Symbol);
    if (At == std::string::npos)
        throw std::logic_error(std::string("no given is drawn as '") + Symbol + "'");
    return Kinds[At];
}

} // namespace

// Scans the drawing row by row from the left, so the first square met of a well-drawn ship is its
// front. From there the ship is followed to its last end, noted in the fleet and the solution, and
// its squares are ticked off in Seen. Totals are counted in the same pass, unknown ones are
// blanked afterwards, and the finished puzzle is checked as a whole.
TPuzzleDefPtr FromLayout(const std::string& Name, const std::string& Layout, const std::string& Givens,
                         const std::vector<int>& UnknownCols, const std::vector<int>& UnknownRows)
{
    const std::vector<std::string> Rows = Lines(Layout);
    const int H = static_cast<int>(Rows.size());
    const int W = H > 0 ? static_cast<int>(Rows[0].size()) : 0;
    // Water beyond the edge lets the walk along a ship stop there without a check of its own; a
    // ship cut off by the edge then fails the test for its last end.
    auto At = [&](int c, int r) {  // from 1, '.' off the drawing
        return c >= 1 && c <= W && r >= 1 && r <= H ? Rows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] : '.';
    };
    TPuzzleData Data;
    Data.Name = Name;
    Data.Width = W;
    Data.Height = H;
    // The ships found are appended below, so the list must start empty.
    Data.Fleet.clear();
    Data.ColTotals.assign(static_cast<std::size_t>(W), 0);
    Data.RowTotals.assign(static_cast<std::size_t>(H), 0);
    // One character per square, '*' once a recorded ship covers it.
    std::vector<std::string> Seen(Rows.size(), std::string(static_cast<std::size_t>(W), ' '));
    for (int r = 1; r <= H; ++r) {
        if (static_cast<int>(Rows[static_cast<std::size_t>(r - 1)].size()) != W)
            throw std::logic_error("row " + std::to_string(r) + " of " + Name + " is not " + std::to_string(W) + " wide");
        for (int c = 1; c <= W; ++c) {
            const char Part = At(c, r);
            if (Part == '.')
                continue;
            // Counted before the look at Seen: every part adds to its lines, but only a front
            // opens a new ship.
            ++Data.ColTotals[static_cast<std::size_t>(c - 1)];
            ++Data.RowTotals[static_cast<std::size_t>(r - 1)];
            if (Seen[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)] == '*')
                continue;
            const bool Across = Part == '<', Down = Part == '^';
            // Fronts and one-square ships come first in the scan, so any other part not yet ticked
            // off has no front leading to it.
            if (Part != 'o' && !Across && !Down)
                throw std::logic_error(std::string("the '") + Part + "' at " + Where(c, r) + " of " + Name +
                                       " belongs to no ship");
            int Length = 1;
            if (Across || Down) {
                // Length is also the distance to the next square to look at. For "<++>" it goes
                // from 1 to 3 over the middles, finds '>' at distance 3, and the last end makes it
                // 4.
                while (At(c + (Across ? Length : 0), r + (Down ? Length : 0)) == '+')
                    ++Length;
                if (At(c + (Across ? Length : 0), r + (Down ? Length : 0)) != (Across ? '>' : 'v'))
                    throw std::logic_error("the ship from " + Where(c, r) + " of " + Name + " has no last end");
                ++Length;
            }
            // Without this the later squares of the ship would be taken for parts without a front.
            for (int k = 0; k < Length; ++k)
                Seen[static_cast<std::size_t>(r - 1 + (Down ? k : 0))][static_cast<std::size_t>(c - 1 + (Across ? k : 0))] = '*';
            Data.Fleet.push_back(Length);
            // A one-square ship has no way, so its entry carries pkNone; SolutionDir turns that
            // into '?'.
            Data.Solution.push_back({c, r, Across ? pkHFront : Down ? pkVFront : pkNone});
        }
    }
    // Done after the scan, which would otherwise count on top of the UnknownTotal value. Columns
    // are given from 1, and at() throws std::out_of_range for one outside the board.
    for (int c : UnknownCols)
        Data.ColTotals.at(static_cast<std::size_t>(c - 1)) = UnknownTotal;
    for (int r : UnknownRows)
        Data.RowTotals.at(static_cast<std::size_t>(r - 1)) = UnknownTotal;
    const std::vector<std::string> GivenRows = Lines(Givens);
    // Goes by the size of the givens drawing, not of the board, so rows left off at the end have
    // no givens: "Tall" draws ten of its twelve.
    for (int r = 1; r <= static_cast<int>(GivenRows.size()); ++r)
        for (int c = 1; c <= static_cast<int>(GivenRows[static_cast<std::size_t>(r - 1)].size()); ++c)
            if (const char Symbol = GivenRows[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)]; Symbol != '.')
                Data.Givens.push_back({c, r, GivenKind(Symbol)});
    TPuzzleDefPtr Def = MakePuzzle(std::move(Data));
    // The walk above sees only whether each ship is complete. Faults between ships, such as
    // touching, are left to SolutionProblems, and the first one found is reported.
    if (const std::vector<std::string> Problems = SolutionProblems(*Def); !Problems.empty())
        throw std::logic_error(Name + " is drawn wrong: " + Problems.front());
    return Def;
}

const TCaseList& OtherSizeCases()
{
    // Drawn at the first call and kept. A wrong drawing throws out of that call, and as the list
    // is then not initialised, the next call tries again.
    static const TCaseList Cases{
        FromLayout("Six",
                   "<+>..o\n"
                   "......\n"
                   "^.<>..\n"
                   "v....o\n"
                   "...o..\n"
                   "<>....\n",
                   "......\n"
                   "....~.\n"
                   "..<...\n"
                   "......\n"
                   "......\n"
                   "......\n"),
        FromLayout("Fifteen",
                   "<+++>.^....<+>.\n"
                   "......+........\n"
                   "^.o...+..<++>.o\n"
                   "+.....+........\n"
                   "+.<>..v..o.....\n"
                   "v..............\n"
                   "......<++>.....\n"
                   ".o............^\n"
                   "..............v\n"
                   "...<+>.........\n"
                   "...............\n"
                   "^......o.......\n"
                   "+..............\n"
                   "v.....<>.......\n"
                   "...............\n",
                   "....>..........\n"
                   "...............\n"
                   "......*........\n"
                   "...............\n"
                   "...............\n"
                   "...............\n"
                   ".......+.......\n"
                   "...............\n"
                   "...............\n"
                   "...............\n"
                   "...............\n"
                   "^......o.......\n"
                   "...............\n"
                   "...............\n"
                   "..............~\n",
                   {7}, {3}),
        FromLayout("Tall",
                   "<++>..o.\n"
                   "........\n"
                   "^.<+>..^\n"
                   "+......v\n"
                   "v.o.....\n"
                   "........\n"
                   ".<>..o..\n"
                   "........\n"
                   "^...<+>.\n"
                   "v.......\n"
                   "......o.\n"
                   "<>......\n",
                   "........\n"
                   "........\n"
                   "........\n"
                   "........\n"
                   "........\n"
                   "........\n"
                   "........\n"
                   "........\n"
                   ".....+..\n"
                   "*.......\n",
                   {2}),
    };
    return Cases;
}

std::string OnlyTenByTen(const TPuzzleDef& Def)
{
    if (Def.Width() == 10 && Def.Height() == 10)
        return {};
    return "this view shows 10 x 10 boards, and this one is " + std::to_string(Def.Width()) + " x " +
           std::to_string(Def.Height());
}

std::string MarksMap(const TPuzzle& Puzzle)
{
    std::string Map;
    for (int r = 1; r <= Puzzle.Height(); ++r) {
        for (int c = 1; c <= Puzzle.Width(); ++c) {
            const std::string& Text = Puzzle.Cell(c, r);
            // Stays '!' when no branch below fits, so an unexpected text shows up in the map
            // instead of passing for an open square.
            char Shown = '!';
            if (Text.empty())
                Shown = '.';
            else if (Text == "X")
                Shown = 'X';
            else if (Text == "~")
                Shown = '~';
            else if (IsPlacedPart(Text))
                Shown = Text[2];
            else if (IsGivenPart(Text))
                Shown = static_cast<char>(std::tolower(static_cast<unsigned char>(Text[2])));
            Map += Shown;
        }
        Map += '\n';
    }
    return Map;
}

char SolutionDir(TPartKind Kind)
{
    if (Kind == pkHFront)
        return 'H';
    // Only the two fronts tell a way. Every other kind, pkNone of a one-square ship included,
    // gives '?'.
    return Kind == pkVFront ? 'V' : '?';
}

void PlaceAsPlayer(TPuzzle& Puzzle, int ShipIndex, int ACol, int ARow, char Dir)
{
    // A refusal throws, so a test whose setup does not hold stops here and not at some later,
    // puzzling check.
    if (!Perform(Puzzle, TMove::Place(ShipIndex, ACol, ARow, Dir)))
        throw std::logic_error("the rules refuse the " + Puzzle.Ships().at(static_cast<std::size_t>(ShipIndex)).Name +
                               " " + Dir + " at " + Where(ACol, ARow));
}

std::vector<std::string> ReplaySolution(TPuzzle& Puzzle)
{
    std::vector<std::string> Refused;
    // The list of moves is taken once, before the first ship is placed. A refused move is noted
    // and the rest are still tried, so the result names every refusal.
    for (const TMove& Ship : SolutionMoves(Puzzle))
        if (!Perform(Puzzle, Ship))
            Refused.push_back(Puzzle.Ships()[static_cast<std::size_t>(Ship.ShipIndex)].Name + " at " +
                              Where(Ship.Col, Ship.Row) + " dir " + Ship.Dir);
    return Refused;
}

TFoundShip ShipAt(const TPuzzle& Puzzle, int ACol, int ARow)
{
    TFoundShip Found;
    if (!Puzzle.IsSquare(ACol, ARow) || !IsPlacedPart(Puzzle.Cell(ACol, ARow)))
        return Found;
    const std::string Code = Puzzle.Cell(ACol, ARow);
    // The owner digit is the index into Ships(). A digit outside the table leaves the result at
    // ShipIndex -1.
    const int Index = Code[0] - '0';
    if (Index < 0 || Index >= static_cast<int>(Puzzle.Ships().size()))
        return Found;
    const int dc = Code[1] == 'H' ? 1 : 0;
    // Exactly one of dc and dr is 1, so the walk follows either a row or a column.
    const int dr = 1 - dc;
    int c = ACol, r = ARow;
    // Steps back towards the front: from "1HL" at (5,2) over "1HS" at (4,2) to "1HF" at (3,2). 'C'
    // stops it as well, since a one-square ship is its own front.
    while (Puzzle.IsSquare(c, r) && Puzzle.Cell(c, r).size() == 3 && Puzzle.Cell(c, r)[2] != 'F' &&
           Puzzle.Cell(c, r)[2] != 'C') {
        c -= dc;
        r -= dr;
    }
    if (!Puzzle.IsSquare(c, r))
        return Found;
    Found.ShipIndex = Index;
    Found.FrontCol = c;
    Found.FrontRow = r;
    Found.Dir = Code[1];
    // The squares follow from the front, the way and the size of the class; the codes behind the
    // front are not read again.
    for (int k = 0; k < Puzzle.Ships()[static_cast<std::size_t>(Index)].Size; ++k)
        Found.Squares.emplace_back(c + k * dc, r + k * dr);
    return Found;
}

bool ExpectedMark(const TPuzzle& Puzzle, int ACol, int ARow)
{
    const TPuzzleState& S = Puzzle.State();
    // A line is full once it holds its total; a line whose total is not told never is.
    auto Full = [](std::int32_t Total, std::int32_t Placed) { return Total != UnknownTotal && Placed >= Total; };
    // One full line is enough to mark the square, whatever lies around it. Placed >= Total also
    // holds for a line with more parts than its total.
    if (Full(S.ColTotal[ACol], S.ColPlaced[ACol]) || Full(S.RowTotal[ARow], S.RowPlaced[ARow]))
        return true;
    for (int dc = -1; dc <= 1; ++dc) {
        for (int dr = -1; dr <= 1; ++dr) {
            const int c = ACol + dc, r = ARow + dr;
            // Only parts mark their surroundings, and a given part counts just as a placed one
            // does. Open squares, "X" and "~" have shorter texts and are passed over.
            if ((dc == 0 && dr == 0) || !Puzzle.IsSquare(c, r) || Puzzle.Cell(c, r).size() != 3)
                continue;
            if (dc != 0 && dr != 0)
                return true;  // a part on a diagonal
            // The side of the part's square on which (ACol, ARow) lies.
            const char Side = dc == 1 ? 'L' : dc == -1 ? 'R' : dr == 1 ? 'A' : 'B';
            if (OpenSides(Puzzle.Cell(c, r)).find(Side) == std::string::npos)
                return true;
        }
    }
    return false;
}

bool ExpectedCanPlace(const TPuzzle& Puzzle, int ACol, int ARow, int ShipIndex, char Dir)
{
    const TShiprec& Ship = Puzzle.Ships().at(static_cast<std::size_t>(ShipIndex));
    if (Ship.Available <= 0 || Ship.Size < 1)
        return false;
    // Everything but 'H' counts as down, the '?' of one-square ships included; for these the way
    // changes nothing.
    const char O = Dir == 'H' ? 'H' : 'V';
    for (int k = 0; k < Ship.Size; ++k) {
        const int c = O == 'H' ? ACol + k : ACol;
        const int r = O == 'H' ? ARow : ARow + k;
        if (!Puzzle.IsSquare(c, r))
            return false;
        const std::string& Text = Puzzle.Cell(c, r);
        if (Text.empty())
            continue;
        // Turns down "X", water and squares of placed ships alike. Past this line the text is a
        // given's code, so its letters can be read.
        if (!IsGivenPart(Text))
            return false;
        if (Text[2] == 'P')
            continue;  // a part of unknown kind takes any square of any ship
        std::string Wanted;  // the given letters that this square of the ship accepts
        // Size 1 is tested first, because its only square has k == 0 and would otherwise be taken
        // for a front.
        if (Ship.Size == 1)
            Wanted = "?C";
        else if (k == 0)
            Wanted = {O, 'F'};
        else if (k == Ship.Size - 1)
            Wanted = {O, 'L'};
        else
            Wanted = "?S";
        // A '?' in Wanted leaves the way uncompared, as middles and one-square givens carry none.
        // A ship of 3 across from (4,2) wants "HF", "?S" and "HL", so a given "?HF" at (5,2)
        // refuses it: 'F' is not 'S'.
        if (Wanted[0] != '?' && Text[1] != Wanted[0])
            return false;
        if (Text[2] != Wanted[1])
            return false;
    }
    // The square on the open side of an end carries no mark, since that end's ship may run on into
    // it. A one-square ship there would touch the other ship, so all eight neighbours are looked
    // at.
    if (Ship.Size == 1)
        for (int dc = -1; dc <= 1; ++dc)
            for (int dr = -1; dr <= 1; ++dr)
                if ((dc || dr) && Puzzle.IsSquare(ACol + dc, ARow + dr) &&
                    Puzzle.Cell(ACol + dc, ARow + dr).size() == 3)
                    return false;
    return true;
}

std::string CheckInvariants(const TPuzzle& Puzzle)
{
    const TPuzzleState& S = Puzzle.State();

    const int W = Puzzle.Width(), H = Puzzle.Height();
    // Comes first because everything below indexes by W and H. Index 0 of each direction holds the
    // headers, so High() equals the width or height itself.
    if (S.Cells.High() != W || S.ColPlaced.High() != W || S.RowPlaced.High() != H)
        return "the board's texts and counters are not all " + std::to_string(W) + " x " + std::to_string(H);
    for (int c = 0; c <= W; ++c)
        if (S.Cells[c].High() != H)
            return "column " + std::to_string(c) + " of the texts is not " + std::to_string(H) + " high";

    // 1. Placed counts equal the parts in each line.
    auto Parts = [&](int c0, int r0, int dc, int dr, int Count) {
        int Found = 0;
        for (int k = 0; k < Count; ++k)
            Found += S.Cells[c0 + k * dc][r0 + k * dr].size() == 3;
        return Found;
    };
    for (int c = 1; c <= W; ++c)
        if (const int InCol = Parts(c, 1, 0, 1, H); S.ColPlaced[c] != InCol)
            return "invariant 1: column " + std::to_string(c) + " counts " +
                   std::to_string(S.ColPlaced[c]) + " but holds " + std::to_string(InCol) + " parts";
    for (int r = 1; r <= H; ++r)
        if (const int InRow = Parts(1, r, 1, 0, W); S.RowPlaced[r] != InRow)
            return "invariant 1: row " + std::to_string(r) + " counts " +
                   std::to_string(S.RowPlaced[r]) + " but holds " + std::to_string(InRow) + " parts";

    // 2. Header texts: the total, '?' where the puzzle does not tell it, and the placed count.
    if (!S.Cells[0][0].empty())
        return "invariant 2: the corner holds '" + S.Cells[0][0] + "'";
    // A total of 4 with one part placed reads "4/1"; an unknown total with two reads "?/2".
    auto Header = [](std::int32_t Total, std::int32_t Placed) {
        return (Total == UnknownTotal ? std::string("?") : std::to_string(Total)) + "/" + std::to_string(Placed);
    };
    for (int c = 1; c <= W; ++c)
        if (const std::string Col = Header(S.ColTotal[c], S.ColPlaced[c]); S.Cells[c][0] != Col)
            return "invariant 2: column header " + std::to_string(c) + " reads '" + S.Cells[c][0] +
                   "', not '" + Col + "'";
    for (int r = 1; r <= H; ++r)
        if (const std::string Row = Header(S.RowTotal[r], S.RowPlaced[r]); S.Cells[0][r] != Row)
            return "invariant 2: row header " + std::to_string(r) + " reads '" + S.Cells[0][r] +
                   "', not '" + Row + "'";

    // Every placed part belongs to exactly one well-formed ship of its class.
    std::vector<std::vector<int>> Cover(static_cast<std::size_t>(W + 1), std::vector<int>(static_cast<std::size_t>(H + 1)));
    // Returns a reference so that the walk below can count up how many ships claim each square.
    auto Covered = [&](int c, int r) -> int& { return Cover[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)]; };
    std::vector<int> OnBoard(S.Ships.size(), 0);
    for (int c = 1; c <= W; ++c) {
        for (int r = 1; r <= H; ++r) {
            const std::string& Text = S.Cells[c][r];
            // Only fronts and one-square ships start a walk. Middles and last ends are reached
            // from their front, and those that are not are caught by the count afterwards.
            if (!IsPlacedPart(Text) || (Text[2] != 'F' && Text[2] != 'C'))
                continue;
            const int Index = Text[0] - '0';
            if (Index < 0 || Index >= static_cast<int>(S.Ships.size()))
                return "ship: owner '" + std::string(1, Text[0]) + "' at " + Where(c, r) +
                       " is no class";
            const TShiprec& Ship = S.Ships[static_cast<std::size_t>(Index)];
            ++OnBoard[static_cast<std::size_t>(Index)];
            // Within this block H means "lies across" and hides the board height of the same name.
            const bool H = Text[1] == 'H';
            // A 'C' must belong to a class of size 1 and an 'F' to a longer one; otherwise the
            // letters expected below would make no sense.
            if ((Ship.Size == 1) != (Text[2] == 'C'))
                return "ship: front " + Text + " at " + Where(c, r) + " does not fit size " +
                       std::to_string(Ship.Size);
            for (int k = 0; k < Ship.Size; ++k) {
                const int sc = H ? c + k : c, sr = H ? r : r + k;
                const char Letter = Ship.Size == 1 ? 'C' : k == 0 ? 'F' : k == Ship.Size - 1 ? 'L' : 'S';
                // The whole code is compared, so owner and way must be the same along the ship: a
                // ship of 3 in class 1 across wants "1HF", "1HS", "1HL".
                const std::string Want{Text[0], Text[1], Letter};
                if (!Puzzle.IsSquare(sc, sr) || S.Cells[sc][sr] != Want)
                    return "ship: the " + Ship.Name + " from " + Where(c, r) + " lacks " + Want +
                           " at " + Where(sc, sr);
                ++Covered(sc, sr);
            }
        }
    }
    for (int c = 1; c <= W; ++c)
        for (int r = 1; r <= H; ++r)
            if (IsPlacedPart(S.Cells[c][r]) && Covered(c, r) != 1)
                return "ship: the part " + S.Cells[c][r] + " at " + Where(c, r) + " belongs to " +
                       std::to_string(Covered(c, r)) + " ships";

    // 3, 4. The fleet table.
    for (std::size_t i = 0; i < S.Ships.size(); ++i) {
        const TShiprec& Ship = S.Ships[i];
        // Ships are counted by their fronts, so with a total of 3 and two fronts on the board, one
        // must be available.
        if (Ship.Available != Ship.Total - OnBoard[i])
            return "invariant 3: " + Ship.Name + " available " + std::to_string(Ship.Available) +
                   ", total " + std::to_string(Ship.Total) + ", on the board " +
                   std::to_string(OnBoard[i]);
        // The Id has to be the digit that the cell codes use as owner, or a code would lead to the
        // wrong class.
        if (Ship.Id != static_cast<char>('0' + i))
            return "invariant 4: class " + std::to_string(i) + " has Id '" + Ship.Id + "'";
    }

    // 5. Givens, in their own code while uncovered; no other square has owner '?'.
    for (const TPlacement& Given : S.Givens) {
        const std::string& Text = S.Cells[Given.Col][Given.Row];
        if (Given.Kind == pkWater) {
            if (Text != "~")
                return "invariant 5: water given " + Where(Given.Col, Given.Row) + " reads '" + Text + "'";
            continue;
        }
        // Must come before the two checks below, which read single characters of the code.
        if (Text.size() != 3)
            return "invariant 5: given " + Where(Given.Col, Given.Row) + " reads '" + Text + "'";
        if (Text[0] == '?' && Text != GivenCode(Given.Kind))
            return "invariant 5: given " + Where(Given.Col, Given.Row) + " reads " + Text +
                   ", not its own code " + GivenCode(Given.Kind);
        // A ship may lie over a given only with a part that fits it: "2HL" may cover a given
        // pkHLast, "2HS" may not.
        if (Text[0] != '?' && !CoversKind(Text, Given.Kind))
            return "invariant 5: given " + Where(Given.Col, Given.Row) + " of kind " +
                   GivenCode(Given.Kind) + " is covered by " + Text;
    }
    for (int c = 1; c <= W; ++c)
        for (int r = 1; r <= H; ++r)
            if ((IsGivenPart(S.Cells[c][r]) || S.Cells[c][r] == "~") && !Puzzle.IsGiven(c, r))
                return "invariant 5: " + S.Cells[c][r] + " at " + Where(c, r) + " is no given";

    // The marks.
    for (int c = 1; c <= W; ++c) {
        for (int r = 1; r <= H; ++r) {
            const std::string& Text = S.Cells[c][r];
            // Parts and water carry no mark. Every square left must read exactly "X" or nothing,
            // so a stray text fails here too. This check comes last because ExpectedMark relies on
            // the counters and codes confirmed above.
            if (Text.size() == 3 || Text == "~")
                continue;
            const std::string Want = ExpectedMark(Puzzle, c, r) ? "X" : "";
            if (Text != Want)
                return "marks: " + Where(c, r) + " reads '" + Text + "', not '" + Want + "'";
        }
    }
    return "";
}

const char RowCompletedText[] = "    4 1 6 0 1 3 1 2 1 1\n"
                                " 2  . . . . . . . . . .\n"
                                " 1  . . . . . . . . . .\n"
                                " 3  . . . . . v . . < .\n"
                                " 2  . . . . . . . . . .\n"
                                " 2  . . . . ~ . . . . .\n"
                                " 2  . . . . . . . . . .\n"
                                " 4  . . . . . . . . . .\n"
                                " 2  . < . . . . . . . .\n"
                                " 1  . . . . . . . . . .\n"
                                " 1  . . . . . . . . . .\n";

// Beyond the parts drawn, columns 1, 3 and 5 and rows 1, 3 and 10 each lack one square. Row 10 has
// room only in column 5, which leaves (1,1) with (3,3), or (3,1) with (1,3). A change to a total
// or a given can upset this.
const char TwoWaysText[] = "name: Two ways\n"
                           "    3 2 2 1 1 2 2 3 0 4\n"
                           " 4  . . . . . < > . . ^\n"
                           " 1  . . . . . . . . . +\n"
                           " 2  . . . . . . . . . v\n"
                           " 1  . . . . . . . ^ . .\n"
                           " 1  . . . . . . . v . .\n"
                           " 4  < + + > . . . . . .\n"
                           " 0  . . . . . . . . . .\n"
                           " 3  . . . . . < + > . .\n"
                           " 0  . . . . . . . . . .\n"
                           " 4  < > . . . . . . . o\n";

TPuzzleDefPtr TwoWays()
{
    std::istringstream text(TwoWaysText);
    // Each call reads the text and makes the puzzle playable again; front() takes the single
    // puzzle in it.
    return MakePlayable(ReadPuzzles(text, "Two ways").front()).Def;
}

std::vector<TPlacement> TwoWaysOther()
{
    const TPuzzleDefPtr def = TwoWays();
    const std::vector<TPlacement>& kept = def->Solution();
    // Looks at the solution kept instead of assuming which one is found first. (1,1) belongs to
    // just one of the two, so that square alone decides.
    const bool keptCorner = std::any_of(kept.begin(), kept.end(), [](const TPlacement& Ship) {
        return Ship.Col == 1 && Ship.Row == 1;
    });
    if (keptCorner)
        return {{3, 1, pkSingle}, {1, 3, pkSingle}};
    return {{1, 1, pkSingle}, {3, 3, pkSingle}};
}

} // namespace skerrow::test
