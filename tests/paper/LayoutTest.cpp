// The layout of puzzles on paper, checked as data: every page's shapes inside its margins, no two
// puzzles on top of each other, and each board read back from the shapes drawn for it, square by
// square, as the text form of the puzzle or of its solution.
#include "paper/Layout.h"

#include "engine/TextFormat.h"
#include "paper/TextMetrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

namespace skerrow::paper {
namespace {

TPaperPuzzle OnPaper(const TPuzzleDefPtr& Def) { return ForPaper(Def, Def->Name().empty() ? "#" : Def->Name()); }

std::vector<TPaperPuzzle> FromText(const std::string& Text)
{
    std::vector<TPaperPuzzle> Puzzles;
    for (const TPuzzleDefPtr& Def : ReadPuzzleText(Text, "test"))
        Puzzles.push_back(OnPaper(Def));
    return Puzzles;
}

// Name is relative to the fixture folder. The puzzles keep the order they are read in, and the
// tests below pick them by index.
std::vector<TPaperPuzzle> FromFile(const std::string& Name)
{
    std::vector<TPaperPuzzle> Puzzles;
    for (const TPuzzleDefPtr& Def : ReadPuzzleFile(std::string(SKERROW_PAPER_FIXTURES) + "/" + Name))
        Puzzles.push_back(OnPaper(Def));
    return Puzzles;
}

// Boards of every shape the program takes, the longest name a line can hold, and puzzles without
// a single solution.
std::vector<TPaperPuzzle> Assorted()
{
    auto Puzzles = FromFile("paper.skerrow");
    for (const auto& More : {FromFile("mixed.skerrow"), FromFile("unique.skerrow")})
        Puzzles.insert(Puzzles.end(), More.begin(), More.end());
    // Fifteen columns by six rows under a name of 300 letters. The first row asks for six ship
    // squares while only the first column may hold any, so this board has no solution.
    std::string Wide = "name: " + std::string(300, 'W') + "\nfleet: 5 1\n   6 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n 6 ";
    Wide += std::string(15, '.') + "\n";
    for (int Row = 0; Row < 5; ++Row)
        Wide += " 0 ~" + std::string(14, '.') + "\n";
    // The opposite shape, six columns by fifteen rows, with no name line. The given circle is the
    // whole fleet, which leaves exactly one solution.
    std::string Tall = "\nfleet: 1\n   1 0 0 0 0 0\n 1 o.....\n";
    for (int Row = 1; Row < 15; ++Row)
        Tall += " 0 ......\n";
    for (const auto& More : {FromText(Wide), FromText(Tall)})
        Puzzles.insert(Puzzles.end(), More.begin(), More.end());
    return Puzzles;
}

// Boxes that share an edge count as inside, and the slack lets sums of doubles be off by a
// rounding error without failing.
bool Inside(const TBox& Inner, const TBox& Outer)
{
    constexpr double Slack = 1e-6;
    return Inner.Left >= Outer.Left - Slack && Inner.Top >= Outer.Top - Slack && Inner.Right() <= Outer.Right() + Slack &&
           Inner.Bottom() <= Outer.Bottom() + Slack;
}

// The comparisons are strict, so boxes that only touch do not overlap: one from 0 to 10 and one
// from 10 to 20 are apart.
bool Overlap(const TBox& A, const TBox& B)
{
    return A.Left < B.Right() && B.Left < A.Right() && A.Top < B.Bottom() && B.Top < A.Bottom();
}

std::string Describe(const TBox& Box)
{
    std::ostringstream Out;
    Out << "(" << Box.Left << ", " << Box.Top << ") " << Box.Width << " x " << Box.Height;
    return Out.str();
}

struct TPrinting {
    int PerPage;
    bool Solutions;
    TPaperSize Paper;
};

// GoogleTest finds this by the argument's type and prints the parameter with it in failures, in
// place of raw bytes.
std::ostream& operator<<(std::ostream& Out, const TPrinting& Case)
{
    return Out << Case.PerPage << " to a page" << (Case.Solutions ? " with solutions" : "")
               << (Case.Paper == TPaperSize::A4 ? " on A4" : " on Letter");
}

class Geometry : public testing::TestWithParam<TPrinting> {};

TEST_P(Geometry, EveryShapeIsInsideTheMarginsAndNoTwoPuzzlesOverlap)
{
    const TPrinting& Case = GetParam();
    const auto Puzzles = Assorted();
    const auto Pages = LayOut(Puzzles, {Case.PerPage, Case.Solutions, Case.Paper});
    // Division rounded up: 5 puzzles at 4 to a page give (5 + 3) / 4 = 2 pages, and no puzzles
    // give none.
    const auto PagesFor = [](std::size_t Count, int PerPage) { return (Count + PerPage - 1) / PerPage; };
    const std::size_t PuzzlePages = PagesFor(Puzzles.size(), Case.PerPage);
    // Solutions go on pages of their own, with their own number to a page. The loop below tells
    // the two kinds of page apart by PuzzlePages alone, so a wrong total stops the test here.
    ASSERT_EQ(Pages.size(), PuzzlePages + (Case.Solutions ? PagesFor(Puzzles.size(), SolutionsPerPage(Case.PerPage)) : 0));

    const TBox Paper = PaperBox(Case.Paper);
    // Order collects the puzzle of each frame as it is met. PuzzleCell keeps the size of a square
    // on the puzzle page for comparison with the solution, which works because the solution pages
    // come last.
    std::vector<std::size_t> Order;
    std::map<std::size_t, double> PuzzleCell;
    for (std::size_t p = 0; p < Pages.size(); ++p) {
        const TLaidOutPage& Page = Pages[p];
        SCOPED_TRACE("page " + std::to_string(p + 1));
        EXPECT_EQ(Page.Page.Width, Paper.Width);
        EXPECT_EQ(Page.Page.Height, Paper.Height);
        // The unit is the point, 1/72 inch, so 10 mm is 28.35 and the limit is rounded down.
        EXPECT_GE(Page.Content.Left, 28) << "a printer cannot reach within 10 mm of the edge";
        EXPECT_GE(Page.Content.Top, 28);
        EXPECT_TRUE(Inside(Page.Content, Paper));
        for (const TItem& Item : Page.Page.Items) {
            EXPECT_TRUE(Inside(Bounds(Item), Page.Content)) << Describe(Bounds(Item)) << " leaves the margins";
            if (const auto* Text = std::get_if<TText>(&Item)) {
                EXPECT_GE(Text->Size, 6) << "'" << Text->Text << "' is too small to read";
            }
        }
        const bool Solutions = p >= PuzzlePages;
        EXPECT_LE(Page.Frames.size(), static_cast<std::size_t>(Solutions ? SolutionsPerPage(Case.PerPage) : Case.PerPage));
        for (std::size_t i = 0; i < Page.Frames.size(); ++i) {
            const TPuzzleFrame& Frame = Page.Frames[i];
            const TPuzzleDef& Def = *Puzzles[Frame.Puzzle].Def;
            EXPECT_EQ(Frame.Solution, Solutions);
            Order.push_back(Frame.Puzzle);
            EXPECT_TRUE(Inside(Frame.Extent, Frame.Slot)) << Describe(Frame.Extent) << " leaves " << Describe(Frame.Slot);
            EXPECT_TRUE(Inside(Frame.Slot, Page.Content));
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_FALSE(Overlap(Frame.Extent, Page.Frames[j].Extent)) << "puzzles " << i << " and " << j << " overlap";
            // A puzzle always shows its board; a solution frame has one only when there is exactly
            // one solution to draw. A mismatch stops the test, since the lines below read the
            // grid.
            ASSERT_EQ(Frame.Grid.has_value(), !Solutions || Puzzles[Frame.Puzzle].Solutions == 1);
            if (!Frame.Grid)
                continue;
            EXPECT_TRUE(Inside(*Frame.Grid, Frame.Extent));
            const double Cell = Frame.Grid->Width / Def.Width();
            EXPECT_NEAR(Frame.Grid->Height / Def.Height(), Cell, 1e-9) << "the squares are not square";
            EXPECT_GE(Cell, 10) << "a square too small to write in";
            if (Solutions) {
                EXPECT_LT(Cell, PuzzleCell.at(Frame.Puzzle)) << "a solution is drawn smaller than its puzzle";
            } else {
                PuzzleCell[Frame.Puzzle] = Cell;
            }
        }
    }
    std::vector<std::size_t> Expected;
    // With solutions the list runs through twice: three puzzles give 0 1 2 0 1 2.
    for (int Round = 0; Round < (Case.Solutions ? 2 : 1); ++Round)
        for (std::size_t i = 0; i < Puzzles.size(); ++i)
            Expected.push_back(i);
    EXPECT_EQ(Order, Expected) << "each puzzle once, in order, and then each solution";
}

INSTANTIATE_TEST_SUITE_P(Options, Geometry,
                         testing::Values(TPrinting{1, true, TPaperSize::A4}, TPrinting{2, true, TPaperSize::A4},
                                         TPrinting{4, true, TPaperSize::A4}, TPrinting{1, false, TPaperSize::Letter},
                                         TPrinting{2, true, TPaperSize::Letter}, TPrinting{4, true, TPaperSize::Letter}));

TEST(Layout, RefusesOtherNumbersToAPageAndGivesNoPagesForNoPuzzles)
{
    const auto Puzzles = FromFile("unique.skerrow");
    for (int PerPage : {0, 3, 5, 6})
        EXPECT_THROW(LayOut(Puzzles, {.PerPage = PerPage}), std::invalid_argument) << PerPage;
    EXPECT_TRUE(LayOut({}, {.PerPage = 4, .Solutions = true}).empty());
}

// What the page shows of a frame's board, in the text form's terms: the column totals, then each
// row's total and its squares, one word each. A square's letter comes from the filled shape drawn
// in it: the water tint '~', a square '+', a circle (four curves) 'o', a diamond (straight sides)
// '*', half a disc '<' '>' '^' 'v' by the side it leans to; '.' when nothing is filled there, '#'
// when two shapes are.
std::string ReadBack(const TLaidOutPage& Page, const TPuzzleFrame& Frame, const TPuzzleDef& Def)
{
    // The frame must have a grid, so a solution frame may be passed only for a puzzle with one
    // solution.
    const TBox& Grid = *Frame.Grid;
    const double Cell = Grid.Width / Def.Width();
    // A total that is never drawn stays "?", so its absence shows up in the comparison.
    std::vector<std::string> Columns(Def.Width(), "?"), Rows(Def.Height(), "?");
    std::vector<std::string> Squares(Def.Width() * Def.Height(), ".");
    // The frame's items are a half-open run of the page's items, so the other puzzles on the page
    // are not read.
    for (std::size_t i = Frame.FirstItem; i < Frame.EndItem; ++i) {
        const TItem& Item = Page.Page.Items[i];
        const TBox Box = Bounds(Item);
        // An item belongs to the square that holds the centre of its bounds. A centre half a
        // square left of the grid gives -0.5, which floor turns into -1; a plain cast would make
        // it 0 and put the item in the first column.
        const double x = Box.Left + Box.Width / 2, y = Box.Top + Box.Height / 2;
        const int Col = static_cast<int>(std::floor((x - Grid.Left) / Cell));
        const int Row = static_cast<int>(std::floor((y - Grid.Top) / Cell));
        if (const auto* Text = std::get_if<TText>(&Item)) {
            // The totals stand within one square of the grid: row -1 holds those of the columns,
            // column -1 those of the rows. Text anywhere else is passed over.
            if (Row == -1 && Col >= 0 && Col < Def.Width())
                Columns[Col] = Text->Text;
            if (Col == -1 && Row >= 0 && Row < Def.Height())
                Rows[Row] = Text->Text;
            continue;
        }
        std::optional<TColor> Fill;
        std::string Letter;
        if (const auto* Rectangle = std::get_if<TRectangle>(&Item)) {
            Fill = Rectangle->Fill;
            // The tint fills the whole square and a ship's part is narrower, so the width alone
            // tells them apart; the tolerance covers rounding.
            Letter = Box.Width >= Cell - 1e-9 ? "~" : "+";
        } else if (const auto* Path = std::get_if<TPath>(&Item)) {
            Fill = Path->Fill;
            int Curves = 0, Lines = 0;
            for (const TSegment& Segment : Path->Segments) {
                Curves += Segment.Kind == TSegmentKind::Cubic;
                Lines += Segment.Kind == TSegmentKind::Line;
            }
            // The offset of the shape's centre from its square's centre tells which way half a
            // disc, a path of two curves, faces. With dx = 3 and dy = 0 the shape sits to the
            // right, towards the rest of its ship, and reads as '<', the ship's left end. A path
            // of any other make becomes '?', which shows as a mismatch.
            const double dx = x - (Grid.Left + (Col + 0.5) * Cell), dy = y - (Grid.Top + (Row + 0.5) * Cell);
            Letter = Curves == 0 && Lines > 0         ? "*"
                     : Curves == 4                       ? "o"
                     : Curves != 2                       ? "?"
                     : std::abs(dx) > std::abs(dy)       ? (dx > 0 ? "<" : ">")
                                                         : (dy > 0 ? "^" : "v");
        }
        // Lines and bare outlines have no fill, and the fleet's shapes lie below the last row;
        // neither belongs to a square.
        if (!Fill || Col < 0 || Row < 0 || Col >= Def.Width() || Row >= Def.Height())
            continue;
        std::string& Square = Squares[Row * Def.Width() + Col];
        Square = Square == "." ? Letter : "#";
    }
    std::string Text;
    for (const std::string& Total : Columns)
        Text += (Text.empty() ? "" : " ") + Total;
    for (int Row = 0; Row < Def.Height(); ++Row) {
        Text += "\n" + Rows[Row];
        for (int Col = 0; Col < Def.Width(); ++Col)
            Text += " " + Squares[Row * Def.Width() + Col];
    }
    return Text + "\n";
}

// The board of a puzzle's text form as WritePuzzle writes it, one word each as ReadBack writes it.
std::string Board(const std::string& Text)
{
    std::istringstream In(Text);
    std::string Out;
    for (std::string Line; std::getline(In, Line);) {
        if (Line.find(':') != std::string::npos)
            continue;  // the name and the fleet
        // Reading by words drops the padding that lines up the text form, so "   0 1 1" becomes "0
        // 1 1", as ReadBack writes it.
        std::istringstream Words(Line);
        std::string Joined;
        for (std::string Word; Words >> Word;)
            Joined += (Joined.empty() ? "" : " ") + Word;
        Out += Joined + "\n";
    }
    return Out;
}

// Returns the page that holds the frame of a puzzle, or of its solution, and sets Frame to that
// frame. Both refer into Pages, which must outlive them. If there is no such frame it throws,
// which fails the calling test.
const TLaidOutPage& PageOf(const std::vector<TLaidOutPage>& Pages, std::size_t Puzzle, bool Solution,
                           const TPuzzleFrame*& Frame)
{
    for (const TLaidOutPage& Page : Pages)
        for (const TPuzzleFrame& Each : Page.Frames)
            if (Each.Puzzle == Puzzle && Each.Solution == Solution) {
                Frame = &Each;
                return Page;
            }
    throw std::logic_error("no frame for the puzzle");
}

TEST(Layout, TheBoardDrawnReadsBackAsThePuzzleWithEveryKindOfGiven)
{
    const auto Puzzles = FromFile("paper.skerrow");
    for (int PerPage : {1, 4}) {
        const auto Pages = LayOut(Puzzles, {.PerPage = PerPage});
        for (std::size_t i = 0; i < Puzzles.size(); ++i) {
            const TPuzzleFrame* Frame = nullptr;
            const TLaidOutPage& Page = PageOf(Pages, i, false, Frame);
            EXPECT_EQ(ReadBack(Page, *Frame, *Puzzles[i].Def), Board(WritePuzzle(*Puzzles[i].Def)))
                << Puzzles[i].Title << ", " << PerPage << " to a page";
        }
    }
}

TEST(Layout, TheSolutionDrawnReadsBackAsTheSolvedBoardWithoutItsWater)
{
    const auto Puzzles = FromText(R"(name: Small
fleet: 3 2 1
    0 1 1 3 0 1
 0  . . . . . .
 2  . < . . . .
 0  . . . . . .
 1  . . . ^ . .
 1  . . . . . .
 1  . . . v . .
 0  . . . ~ . .
 1  . . . . . .
)");
    // Without exactly one solution the solution frame has no grid, and ReadBack would read an
    // empty optional.
    ASSERT_EQ(Puzzles[0].Solutions, 1);
    const auto Pages = LayOut(Puzzles, {.PerPage = 2, .Solutions = true});
    const TPuzzleFrame* Frame = nullptr;
    const TLaidOutPage& Page = PageOf(Pages, 0, true, Frame);
    // The given '~' in the seventh row is now '.', the square between '^' and 'v' is solved as
    // '+', and the given '<' has its '>' beside it.
    EXPECT_EQ(ReadBack(Page, *Frame, *Puzzles[0].Def), R"(0 1 1 3 0 1
0 . . . . . .
2 . < > . . .
0 . . . . . .
1 . . . ^ . .
1 . . . + . .
1 . . . v . .
0 . . . . . .
1 . . . . . o
)");
}

TEST(Layout, EachPuzzleSaysHowHardItIsOrWhyItCannotBeGraded)
{
    const auto Puzzles = FromFile("mixed.skerrow");
    auto Graded = FromFile("paper.skerrow");
    // Four to a page keeps all three puzzles on the first page, the only one searched below.
    const auto Pages = LayOut({Puzzles[0], Puzzles[1], Graded[0]}, {.PerPage = 4});
    std::vector<std::string> Texts;
    for (const TItem& Item : Pages.at(0).Page.Items)
        if (const auto* Text = std::get_if<TText>(&Item); Text && !Text->Bold)
            Texts.push_back(Text->Text);
    for (const char* Verdict : {"More than one solution", "No solution", "Grade: Medium"})
        EXPECT_NE(std::find(Texts.begin(), Texts.end(), Verdict), Texts.end()) << Verdict;

    Graded[0].Grade = TGrade::Search;
    bool Search = false;
    const auto Searched = LayOut({Graded[0]}, {});
    for (const TItem& Item : Searched.at(0).Page.Items)
        if (const auto* Text = std::get_if<TText>(&Item))
            Search = Search || Text->Text == "Grade: Search";
    EXPECT_TRUE(Search);
}

// A puzzle the solver gave up on is said to be unsettled: neither "No solution" nor a grade, and
// no solution to print.
TEST(Layout, APuzzleTheSolverGaveUpOnIsUnsettled)
{
    const TPuzzleDefPtr Def = FromFile("paper.skerrow").at(0).Def;
    const TPaperPuzzle Unsettled = ForPaper(Def, "Unsettled", TSolveBound{.Nodes = 1});
    // If one node were enough to settle the puzzle, the checks below would say nothing about an
    // undecided one, so the test stops here.
    ASSERT_TRUE(Unsettled.Undecided) << "a bound that stops no solve";
    EXPECT_FALSE(Unsettled.Grade.has_value());
    EXPECT_TRUE(Unsettled.Solution.empty());
    const auto Pages = LayOut({Unsettled}, {.Solutions = true});
    std::vector<std::string> Texts;
    for (const TLaidOutPage& Page : Pages)
        for (const TItem& Item : Page.Page.Items)
            if (const auto* Text = std::get_if<TText>(&Item))
                Texts.push_back(Text->Text);
    EXPECT_NE(std::find(Texts.begin(), Texts.end(), "Solutions not settled"), Texts.end());
    EXPECT_EQ(std::find(Texts.begin(), Texts.end(), "No solution"), Texts.end());
}

// Below the board, each length of ship once: as many parts as it is long, then its count.
TEST(Layout, TheFleetIsListedLongestFirstWithItsCounts)
{
    const auto Puzzles = FromFile("paper.skerrow");
    // This is a copy because the vector from LayOut is gone at the end of the statement, and a
    // reference into it would dangle.
    const TLaidOutPage Page = LayOut({Puzzles[0]}, {}).at(0);
    const TPuzzleFrame& Frame = Page.Frames.at(0);
    std::string Fleet;
    int Parts = 0;
    // The items come in drawing order. Each shape below the board adds one part, and the text that
    // follows closes the entry: five shapes and then "× 1" become "5 × 1", and the count of parts
    // starts again from 0.
    for (std::size_t i = Frame.FirstItem; i < Frame.EndItem; ++i) {
        const TItem& Item = Page.Page.Items[i];
        if (Bounds(Item).Top <= Frame.Grid->Bottom())
            continue;
        if (const auto* Text = std::get_if<TText>(&Item)) {
            Fleet += (Fleet.empty() ? "" : ", ") + std::to_string(Parts) + " " + Text->Text;
            Parts = 0;
        } else {
            ++Parts;
        }
    }
    EXPECT_EQ(Fleet, "5 \u00d7 1, 4 \u00d7 2, 3 \u00d7 3, 2 \u00d7 4, 1 \u00d7 4");
}

} // namespace
} // namespace skerrow::paper
