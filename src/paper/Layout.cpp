#include "paper/Layout.h"

#include "engine/Solver.h"
#include "model/Words.h"
#include "paper/PartShapes.h"
#include "paper/TextMetrics.h"

#include <algorithm>
#include <stdexcept>

namespace skerrow::paper {

namespace {

constexpr double Margin = 40;        // about 14 mm, inside what any printer can reach
constexpr double SlotGap = 18;       // between the puzzles of a page
constexpr double FooterRoom = 16;    // the page number, at the bottom of the content
constexpr double FooterSize = 8;
constexpr double HeadingRoom = 28;   // "Solutions", at the top of a solution page
constexpr double HeadingSize = 14;
constexpr double MaxCell = 32;       // a square of a little over 1 cm, room for a pencil
constexpr double MaxSolutionCell = 16;
constexpr TColor FooterGray{90, 90, 90};

struct TArrangement {
    int Columns;
    int Rows;
};

TArrangement PuzzleArrangement(int PerPage)
{
    switch (PerPage) {
    case 1: return {1, 1};
    case 2: return {1, 2};
    case 4: return {2, 2};
    default: throw std::invalid_argument("puzzles are printed 1, 2 or 4 to a page, not " + std::to_string(PerPage));
    }
}

// Solutions are drawn smaller than their puzzles, more to a page, and never so small that a 15 x 15
// board's totals could not be read.
TArrangement SolutionArrangement(int PerPage) { return PerPage == 1 ? TArrangement{2, 2} : TArrangement{2, 3}; }

// The slots of Area in reading order.
std::vector<TBox> Slots(const TBox& Area, TArrangement Arrangement)
{
    const double Width = (Area.Width - (Arrangement.Columns - 1) * SlotGap) / Arrangement.Columns;
    const double Height = (Area.Height - (Arrangement.Rows - 1) * SlotGap) / Arrangement.Rows;
    std::vector<TBox> Boxes;
    for (int Row = 0; Row < Arrangement.Rows; ++Row)
        for (int Col = 0; Col < Arrangement.Columns; ++Col)
            Boxes.push_back({Area.Left + Col * (Width + SlotGap), Area.Top + Row * (Height + SlotGap), Width, Height});
    return Boxes;
}

double LineHeight(double Size) { return (TextAscent + TextDescent) * Size; }

// The size of a slot's name line; the other texts follow from it.
double TitleSize(const TBox& Slot) { return std::clamp(std::min(Slot.Width, Slot.Height) / 22, 8.0, 16.0); }

// A centred line of text whose top is at Top; returns the top of what comes below it.
double AddCentredLine(std::vector<TItem>& Items, const TBox& Slot, double Top, const std::string& Text, double Size,
                      bool Bold)
{
    Items.push_back(TText{{Slot.Left + Slot.Width / 2, Top + TextAscent * Size},
                          FittedText(Text, Slot.Width, Size, Bold), Size, Bold, TAlign::Centre});
    return Top + LineHeight(Size);
}

std::string TotalText(int Total) { return Total == UnknownTotal ? "-" : std::to_string(Total); }

// A board: Cell-sized squares from the grid's top left corner, the totals in a band of one square
// above and to the left, the water tinted, then the lines, then Parts on top.
void AddBoard(std::vector<TItem>& Items, const TPuzzleDef& Def, const TBox& Grid, double Cell,
              const std::vector<TPlacement>& Parts)
{
    const auto CellBox = [&](int Col, int Row) {
        return TBox{Grid.Left + (Col - 1) * Cell, Grid.Top + (Row - 1) * Cell, Cell, Cell};
    };
    for (const TPlacement& Part : Parts)
        if (Part.Kind == pkWater)
            AddWaterTint(Items, CellBox(Part.Col, Part.Row));

    const double Size = std::min(Cell * 0.5, 12.0);
    const double Baseline = TextAscent * Size / 2;  // below a square's middle, to centre the digits
    for (int Col = 1; Col <= Def.Width(); ++Col)
        Items.push_back(TText{{Grid.Left + (Col - 0.5) * Cell, Grid.Top - Cell / 2 + Baseline},
                              TotalText(Def.ColTotals()[Col - 1]), Size, true, TAlign::Centre});
    for (int Row = 1; Row <= Def.Height(); ++Row)
        Items.push_back(TText{{Grid.Left - Cell / 2, Grid.Top + (Row - 0.5) * Cell + Baseline},
                              TotalText(Def.RowTotals()[Row - 1]), Size, true, TAlign::Centre});

    const TPen Thin{Black, std::max(0.35, Cell * 0.02)};
    for (int Col = 1; Col < Def.Width(); ++Col)
        Items.push_back(TLine{{Grid.Left + Col * Cell, Grid.Top}, {Grid.Left + Col * Cell, Grid.Bottom()}, Thin});
    for (int Row = 1; Row < Def.Height(); ++Row)
        Items.push_back(TLine{{Grid.Left, Grid.Top + Row * Cell}, {Grid.Right(), Grid.Top + Row * Cell}, Thin});
    Items.push_back(TRectangle{Grid, std::nullopt, TPen{Black, std::max(0.8, Cell * 0.05)}});

    for (const TPlacement& Part : Parts)
        AddPart(Items, Part.Kind, CellBox(Part.Col, Part.Row));
}

// Every square of the solution's ships, with its part.
std::vector<TPlacement> SolvedParts(const TPuzzleDef& Def, const std::vector<TPlacement>& Solution)
{
    std::vector<TPlacement> Parts;
    for (std::size_t i = 0; i < Solution.size() && i < Def.Fleet().size(); ++i) {
        const TPlacement& Front = Solution[i];
        const int Length = Def.Fleet()[i];
        if (Length == 1) {
            Parts.push_back({Front.Col, Front.Row, pkSingle});
            continue;
        }
        const bool Across = Front.Kind == pkHFront;
        for (int k = 0; k < Length; ++k) {
            const TPartKind Kind = k == 0 ? (Across ? pkHFront : pkVFront)
                                   : k == Length - 1 ? (Across ? pkHLast : pkVLast)
                                                     : pkMiddle;
            Parts.push_back({Front.Col + (Across ? k : 0), Front.Row + (Across ? 0 : k), Kind});
        }
    }
    return Parts;
}

// Why a puzzle has no solution to show, or how hard its only one is to find.
std::string Verdict(const TPaperPuzzle& Puzzle)
{
    if (Puzzle.Undecided)
        return Words("Printed pages", "Solutions not settled");
    if (Puzzle.Solutions == 0)
        return Words("Printed pages", "No solution");
    if (Puzzle.Solutions > 1)
        return Words("Printed pages", "More than one solution");
    return Fill(Words("Printed pages", "Grade: %1"), {Words("Grades", GradeName(Puzzle.Grade.value_or(TGrade::Search)))});
}

// The fleet as pictures of its ships, each length once with its count ("x 2"), in lines that fit
// the slot's width.
class TFleetList {
public:
    TFleetList(const std::vector<int>& Fleet, double Width, double TitleSize)
        : Picture(TitleSize), CountSize(TitleSize * 0.8)
    {
        for (int Length : Fleet) {  // longest first
            if (Groups.empty() || Groups.back().Length != Length)
                Groups.push_back({Length, 0, 0});
            ++Groups.back().Count;
        }
        Lines.emplace_back();
        double Used = 0;
        for (std::size_t i = 0; i < Groups.size(); ++i) {
            TGroup& Group = Groups[i];
            Group.Width = Group.Length * Picture + Picture * 0.3 + TextWidth(CountText(Group), CountSize, false);
            const double Needed = (Lines.back().empty() ? 0 : Spacing()) + Group.Width;
            if (!Lines.back().empty() && Used + Needed > Width) {
                Lines.emplace_back();
                Used = 0;
            }
            Used += (Lines.back().empty() ? 0 : Spacing()) + Group.Width;
            Lines.back().push_back(i);
        }
    }

    double Height() const { return Lines.size() * Picture * 1.5; }

    void Add(std::vector<TItem>& Items, const TBox& Slot, double Top) const
    {
        for (const auto& Line : Lines) {
            double LineWidth = 0;
            for (std::size_t i : Line)
                LineWidth += (LineWidth > 0 ? Spacing() : 0) + Groups[i].Width;
            double x = Slot.Left + (Slot.Width - LineWidth) / 2;
            for (std::size_t i : Line) {
                const TGroup& Group = Groups[i];
                for (int k = 0; k < Group.Length; ++k) {
                    const TPartKind Kind = Group.Length == 1 ? pkSingle : k == 0 ? pkHFront : k == Group.Length - 1 ? pkHLast : pkMiddle;
                    AddPart(Items, Kind, {x + k * Picture, Top, Picture, Picture});
                }
                Items.push_back(TText{{x + Group.Length * Picture + Picture * 0.3, Top + Picture / 2 + TextAscent * CountSize / 2},
                                      CountText(Group), CountSize});
                x += Group.Width + Spacing();
            }
            Top += Picture * 1.5;
        }
    }

private:
    struct TGroup {
        int Length;
        int Count;
        double Width;
    };

    static std::string CountText(const TGroup& Group) { return "\u00d7 " + std::to_string(Group.Count); }
    double Spacing() const { return Picture * 1.2; }

    double Picture;
    double CountSize;
    std::vector<TGroup> Groups;
    std::vector<std::vector<std::size_t>> Lines;
};

// The grid's box for a board Width x Height in Slot below Top, with Below kept free under it, its
// squares at most MaxSide: the board and its band of totals centred across the slot.
std::pair<TBox, double> PlaceGrid(const TBox& Slot, double Top, double Below, int Width, int Height, double MaxSide)
{
    constexpr double Edge = 2;  // room for half the border's pen on either side, the board being centred
    const double Cell = std::min(
        {MaxSide, (Slot.Width - Edge) / (Width + 1), (Slot.Bottom() - Top - Below - Edge) / (Height + 1)});
    const double Left = Slot.Left + (Slot.Width - (Width + 1) * Cell) / 2 + Cell;
    return {{Left, Top + Cell, Width * Cell, Height * Cell}, Cell};
}

// A puzzle in its slot: its name, its grade, the board with its givens, and its fleet.
std::optional<TBox> AddPuzzle(std::vector<TItem>& Items, const TPaperPuzzle& Puzzle, const TBox& Slot)
{
    const TPuzzleDef& Def = *Puzzle.Def;
    const double Size = TitleSize(Slot);
    double Top = AddCentredLine(Items, Slot, Slot.Top, Puzzle.Title, Size, true) + Size * 0.2;
    Top = AddCentredLine(Items, Slot, Top, Verdict(Puzzle), Size * 0.8, false) + Size * 0.5;
    const TFleetList Fleet(Def.Fleet(), Slot.Width, Size);
    const auto [Grid, Cell] = PlaceGrid(Slot, Top, Size * 0.8 + Fleet.Height(), Def.Width(), Def.Height(), MaxCell);
    AddBoard(Items, Def, Grid, Cell, Def.Givens());
    Fleet.Add(Items, Slot, Grid.Bottom() + Size * 0.8);
    return Grid;
}

// A solution in its slot: the puzzle's name and its solved board, or why there is none to show.
std::optional<TBox> AddSolution(std::vector<TItem>& Items, const TPaperPuzzle& Puzzle, const TBox& Slot)
{
    const TPuzzleDef& Def = *Puzzle.Def;
    const double Size = TitleSize(Slot);
    const double Top = AddCentredLine(Items, Slot, Slot.Top, Puzzle.Title, Size, true) + Size * 0.5;
    if (Puzzle.Solutions != 1 || Puzzle.Solution.size() != Def.Fleet().size()) {
        AddCentredLine(Items, Slot, Top, Verdict(Puzzle), Size * 0.8, false);
        return std::nullopt;
    }
    const auto [Grid, Cell] = PlaceGrid(Slot, Top, 0, Def.Width(), Def.Height(), MaxSolutionCell);
    AddBoard(Items, Def, Grid, Cell, SolvedParts(Def, Puzzle.Solution));
    return Grid;
}

TBox ExtentOf(const TPage& Page, std::size_t First, std::size_t End)
{
    TBox Extent;
    for (std::size_t i = First; i < End; ++i)
        Extent = United(Extent, Bounds(Page.Items[i]));
    return Extent;
}

// The puzzles' pages, or their solutions' pages, after Pages.
void AddPages(std::vector<TLaidOutPage>& Pages, const std::vector<TPaperPuzzle>& Puzzles, const TPrintOptions& Options,
              bool Solutions)
{
    const TBox Paper = PaperBox(Options.Paper);
    const TBox Content{Margin, Margin, Paper.Width - 2 * Margin, Paper.Height - 2 * Margin};
    TBox Area{Content.Left, Content.Top, Content.Width, Content.Height - FooterRoom};
    if (Solutions) {
        Area.Top += HeadingRoom;
        Area.Height -= HeadingRoom;
    }
    const std::vector<TBox> Boxes =
        Slots(Area, Solutions ? SolutionArrangement(Options.PerPage) : PuzzleArrangement(Options.PerPage));
    for (std::size_t i = 0; i < Puzzles.size(); ++i) {
        if (i % Boxes.size() == 0) {
            Pages.push_back({{Paper.Width, Paper.Height, {}}, Content, {}});
            if (Solutions)
                Pages.back().Page.Items.push_back(
                    TText{{Content.Left, Content.Top + TextAscent * HeadingSize}, Words("Printed pages", "Solutions"),
                          HeadingSize, true});
        }
        TLaidOutPage& Page = Pages.back();
        TPuzzleFrame Frame{i, Solutions, Boxes[i % Boxes.size()]};
        Frame.FirstItem = Page.Page.Items.size();
        Frame.Grid = Solutions ? AddSolution(Page.Page.Items, Puzzles[i], Frame.Slot)
                               : AddPuzzle(Page.Page.Items, Puzzles[i], Frame.Slot);
        Frame.EndItem = Page.Page.Items.size();
        Frame.Extent = ExtentOf(Page.Page, Frame.FirstItem, Frame.EndItem);
        Page.Frames.push_back(Frame);
    }
}

} // namespace

TPaperPuzzle ForPaper(TPuzzleDefPtr Def, std::string Title, const TSolveBound& Bound)
{
    TPaperPuzzle Puzzle{std::move(Title), Def};
    TSolveResult Result = Solve(*Def, 2, Bound);
    Puzzle.Solutions = Result.Count;
    Puzzle.Undecided = Result.Undecided;
    if (Result.Count == 1 && !Result.Undecided) {
        Puzzle.Solution = std::move(Result.Solutions[0]);
        Puzzle.Grade = Grade(*Def).Grade;
    }
    return Puzzle;
}

TBox PaperBox(TPaperSize Paper)
{
    if (Paper == TPaperSize::Letter)
        return {0, 0, 612, 792};
    return {0, 0, 595.276, 841.89};  // 210 x 297 mm
}

int SolutionsPerPage(int PerPage)
{
    const TArrangement Arrangement = SolutionArrangement(PerPage);
    return Arrangement.Columns * Arrangement.Rows;
}

std::vector<TLaidOutPage> LayOut(const std::vector<TPaperPuzzle>& Puzzles, const TPrintOptions& Options)
{
    PuzzleArrangement(Options.PerPage);  // refuses any other number
    std::vector<TLaidOutPage> Pages;
    AddPages(Pages, Puzzles, Options, false);
    if (Options.Solutions)
        AddPages(Pages, Puzzles, Options, true);
    for (std::size_t i = 0; i < Pages.size(); ++i) {
        const TBox& Content = Pages[i].Content;
        Pages[i].Page.Items.push_back(TText{{Content.Left + Content.Width / 2, Content.Bottom() - TextDescent * FooterSize},
                                            Fill(Words("Printed pages", "Page %1 of %2"),
                                                 {std::to_string(i + 1), std::to_string(Pages.size())}),
                                            FooterSize, false, TAlign::Centre, FooterGray});
    }
    return Pages;
}

std::vector<TPage> PagesOf(const std::vector<TLaidOutPage>& Laid)
{
    std::vector<TPage> Pages;
    for (const TLaidOutPage& Page : Laid)
        Pages.push_back(Page.Page);
    return Pages;
}

} // namespace skerrow::paper
