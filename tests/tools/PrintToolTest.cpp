// skerrow-puzzle print: the PDF read back with poppler's pdftotext and pdfinfo (each puzzle's name
// and totals where the layout put it, the pages' count and order), its exit statuses, and a file
// that cannot be written, which leaves the old one as it was.
#include "ToolRun.h"

#include "engine/Lookup.h"
#include "engine/TextFormat.h"
#include "paper/Layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace skerrow {
namespace {

namespace fs = std::filesystem;
using test::FileText;
using test::Fixture;
using test::RunProgram;
using test::RunTool;

// A folder of its own for each test, removed after it.
class Print : public testing::Test {
protected:
    // An ASSERT that fails in here makes GoogleTest skip the test's body, so no test runs without
    // the two poppler programs; TearDown still runs and clears the folder.
    void SetUp() override
    {
        const auto* Info = testing::UnitTest::GetInstance()->current_test_info();
        Folder = fs::path(testing::TempDir()) / ("skerrow-print-" + std::string(Info->name()));
        // A run that was killed leaves its folder behind, and old files in it would upset the
        // tests that count the folder's entries.
        fs::remove_all(Folder);
        // The name of a parameterized test has a slash in it, as in
        // "ExitsTwoSayingWhyAndLeavesTheOldFile/FileTooLarge", so the path can be two folders deep
        // and its parents must be made too.
        fs::create_directories(Folder);
        ASSERT_TRUE(fs::exists(SKERROW_PDFTOTEXT)) << "pdftotext is missing: install Debian's poppler-utils";
        ASSERT_TRUE(fs::exists(SKERROW_PDFINFO)) << "pdfinfo is missing: install Debian's poppler-utils";
    }
    void TearDown() override { fs::remove_all(Folder); }

    fs::path Folder;
};

// Takes the count from pdfinfo's report, or gives -1, which no test expects, when the report has
// no such line.
int PageCount(const fs::path& Pdf)
{
    const auto Info = RunProgram(SKERROW_PDFINFO, {Pdf.string()});
    EXPECT_EQ(Info.Status, 0) << Info.Err;
    // The newline ties the match to the start of a line, so the same word inside a title does not
    // count. The 7 below is the length of "\nPages:", and stoi skips the blanks that follow it.
    const auto At = Info.Out.find("\nPages:");
    return At == std::string::npos ? -1 : std::stoi(Info.Out.substr(At + 7));
}

// The text of page Page (from 1), or of the part of it inside Box, in reading layout.
std::string PageText(const fs::path& Pdf, int Page, const std::optional<paper::TBox>& Box = std::nullopt)
{
    // The same number as first and last page limits the text to that one page.
    std::vector<std::string> Arguments{"-layout", "-f", std::to_string(Page), "-l", std::to_string(Page)};
    if (Box) {
        // pdftotext takes its crop area in whole numbers: a left edge of 40.6 and a width of 200.2
        // become 40 and 201, which reach to 241 where the box ends at 240.8. The box is passed on
        // unconverted, so it must be in pdftotext's units, which at its default resolution are
        // points from the page's top left corner.
        const auto Whole = [](double Value) { return std::to_string(static_cast<int>(std::floor(Value))); };
        Arguments.insert(Arguments.end(), {"-x", Whole(Box->Left), "-y", Whole(Box->Top), "-W",
                                           Whole(Box->Width + 1), "-H", Whole(Box->Height + 1)});
    }
    // The dash as the output file sends the text to standard output, where Run.Out picks it up.
    Arguments.insert(Arguments.end(), {Pdf.string(), "-"});
    const auto Run = RunProgram(SKERROW_PDFTOTEXT, Arguments);
    EXPECT_EQ(Run.Status, 0) << Run.Err;
    return Run.Out;
}

// Splits at white space, so that a comparison does not depend on how many blanks -layout puts
// between two columns.
std::vector<std::string> Words(const std::string& Text)
{
    std::istringstream In(Text);
    std::vector<std::string> All;
    for (std::string Word; In >> Word;)
        All.push_back(Word);
    return All;
}

// The totals as the page shows them, an untold one as a dash, ready to be searched for among the
// Words of a page.
std::vector<std::string> TotalWords(const std::vector<int>& Totals)
{
    std::vector<std::string> All;
    for (int Total : Totals)
        All.push_back(Total == UnknownTotal ? "-" : std::to_string(Total));
    return All;
}

// The puzzles the operands name, as the tool reads them: files, codes and names, "#k" for the
// k-th puzzle without a name.
std::vector<paper::TPaperPuzzle> Expected(const std::vector<std::string>& Operands)
{
    std::vector<paper::TPaperPuzzle> Puzzles;
    for (const std::string& Operand : Operands) {
        // An operand that exists as a file is read as one, and anything else is taken as a code or
        // a name; a file can bring several puzzles. The list's size before the push gives k, so
        // named puzzles count too: in EightPuzzles the first of mixed.skerrow comes after the two
        // of paper.skerrow and is "#3".
        const auto Defs = fs::exists(Operand) ? ReadPuzzleFile(Operand) : std::vector{PuzzleFromText(Operand)};
        for (const TPuzzleDefPtr& Def : Defs)
            Puzzles.push_back(paper::ForPaper(Def, Def->Name().empty() ? "#" + std::to_string(Puzzles.size() + 1) : Def->Name()));
    }
    return Puzzles;
}

// Two puzzles from paper.skerrow, three from mixed.skerrow and one from each of the other three
// operands make eight, which fill two pages at four to a page. Tests below rely on that count.
const std::vector<std::string> EightPuzzles = {Fixture("paper.skerrow"), Fixture("mixed.skerrow"), "Hard #48213",
                                               "10x10:2423201141/5112030512/tTzkM", "Easy #5"};

TEST_F(Print, FourToAPageHoldEveryPuzzlesNameAndTotalsWhereTheLayoutPutsThem)
{
    const fs::path Pdf = Folder / "four.pdf";
    std::vector<std::string> Arguments{"print", "--pdf", Pdf.string(), "--per-page", "4"};
    Arguments.insert(Arguments.end(), EightPuzzles.begin(), EightPuzzles.end());
    const auto Run = RunTool(Arguments);
    EXPECT_EQ(Run.Status, 1) << "two of the puzzles have no single solution";
    EXPECT_EQ(Run.Out, "");

    const auto Puzzles = Expected(EightPuzzles);
    ASSERT_EQ(Puzzles.size(), 8u);
    // The layout is computed here again from the same puzzles and the same number to a page, and
    // its frames say where to look in the PDF. A change of the layout moves both sides together.
    const auto Pages = paper::LayOut(Puzzles, {.PerPage = 4});
    // Fatal, as the loop below asks pdftotext for these pages by number.
    ASSERT_EQ(PageCount(Pdf), 2);
    ASSERT_EQ(Pages.size(), 2u);
    std::size_t Seen = 0;
    for (std::size_t Page = 0; Page < Pages.size(); ++Page) {
        // Without --solutions the heading must not turn up on any page.
        EXPECT_EQ(PageText(Pdf, static_cast<int>(Page) + 1).find("Solutions"), std::string::npos);
        for (const paper::TPuzzleFrame& Frame : Pages[Page].Frames) {
            const paper::TPaperPuzzle& Puzzle = Puzzles[Frame.Puzzle];
            // Cropped to the frame's slot, so a puzzle printed in a neighbour's place is not
            // found.
            const std::string Text = PageText(Pdf, static_cast<int>(Page) + 1, Frame.Slot);
            EXPECT_NE(Text.find(Puzzle.Title), std::string::npos) << Text;
            const auto All = Words(Text);
            const auto Columns = TotalWords(Puzzle.Def->ColTotals()), Rows = TotalWords(Puzzle.Def->RowTotals());
            const auto ColumnsAt = std::search(All.begin(), All.end(), Columns.begin(), Columns.end());
            ASSERT_NE(ColumnsAt, All.end()) << Puzzle.Title << "'s column totals are missing:\n" << Text;
            // The search for the row totals starts after the column totals, so when both are the
            // same run of numbers one printed run cannot pass for the two.
            EXPECT_NE(std::search(ColumnsAt + Columns.size(), All.end(), Rows.begin(), Rows.end()), All.end())
                << Puzzle.Title << "'s row totals are missing:\n" << Text;
            ++Seen;
        }
    }
    // Without this a layout that dropped a frame would pass, since the loop checks just the frames
    // it is given.
    EXPECT_EQ(Seen, Puzzles.size());
}

TEST_F(Print, TextBeyondAsciiAndPdfsSpecialCharactersReadsBackAsWritten)
{
    const fs::path Pdf = Folder / "name.pdf";
    ASSERT_EQ(RunTool({"print", "--pdf", Pdf.string(), Fixture("paper.skerrow")}).Status, 0);
    // In a PDF string, parentheses mark the ends and a backslash starts an escape, so these three
    // must be escaped to come back; the other signs lie outside ASCII and test the font's
    // encoding. The name belongs to the file's second puzzle, on page 2 because the default is one
    // to a page.
    EXPECT_NE(PageText(Pdf, 2).find("Ærø – (Bob's \\ “test”)"), std::string::npos) << PageText(Pdf, 2);
    EXPECT_NE(PageText(Pdf, 1).find("Grade: Medium"), std::string::npos);
    EXPECT_NE(PageText(Pdf, 2).find("×"), std::string::npos) << "the fleet's counts";
}

// One row of the paging test: the operands, how many puzzles go on a page, and the pages expected
// of each kind.
struct TPaging {
    const char* Name;
    int PerPage;
    std::vector<std::string> Operands;
    int PuzzlePages;
    int SolutionPages;
};

// GoogleTest prints a parameter with this operator when a test fails; without it the report shows
// the struct's raw bytes.
std::ostream& operator<<(std::ostream& Out, const TPaging& Paging) { return Out << Paging.Name; }

// Takes WithParamInterface rather than TestWithParam, because Print already derives from
// testing::Test and a second such base would be ambiguous.
class Paging : public Print, public testing::WithParamInterface<TPaging> {};

// Puzzle pages first, then the solutions in the same order, each solution page headed so.
TEST_P(Paging, SolutionsComeOnTheLastPagesInThePuzzlesOrder)
{
    const TPaging& Case = GetParam();
    const fs::path Pdf = Folder / "solutions.pdf";
    std::vector<std::string> Arguments{"print", "--solutions", "--per-page", std::to_string(Case.PerPage), "--pdf", Pdf.string()};
    Arguments.insert(Arguments.end(), Case.Operands.begin(), Case.Operands.end());
    const auto Run = RunTool(Arguments);
    // Status 1 is allowed, since FourToAPage and TwoToAPage include puzzles without a single
    // solution and the PDF is still written; 2 means failure.
    ASSERT_NE(Run.Status, 2) << Run.Err;
    ASSERT_EQ(PageCount(Pdf), Case.PuzzlePages + Case.SolutionPages);

    const auto Puzzles = Expected(Case.Operands);
    std::string PuzzleText, SolutionText;
    for (int Page = 1; Page <= Case.PuzzlePages + Case.SolutionPages; ++Page) {
        const std::string Text = PageText(Pdf, Page);
        const bool Solutions = Page > Case.PuzzlePages;
        // The page's first word tells the two kinds apart, and is checked both ways: a puzzle page
        // must not start with the heading either.
        EXPECT_EQ(Words(Text).at(0) == "Solutions", Solutions) << "page " << Page << ":\n" << Text;
        (Solutions ? SolutionText : PuzzleText) += Text;
    }
    std::size_t InPuzzles = 0, InSolutions = 0;
    int None = 0, Many = 0;
    for (const paper::TPaperPuzzle& Puzzle : Puzzles) {
        // Each search starts where the title before it was found, so a title that stands only
        // further up fails the order.
        InPuzzles = PuzzleText.find(Puzzle.Title, InPuzzles);
        InSolutions = SolutionText.find(Puzzle.Title, InSolutions);
        ASSERT_NE(InPuzzles, std::string::npos) << Puzzle.Title << " is not among the puzzles, in order";
        ASSERT_NE(InSolutions, std::string::npos) << Puzzle.Title << " is not among the solutions, in order";
        None += Puzzle.Solutions == 0;
        Many += Puzzle.Solutions > 1;
    }
    // Counts every place where the sentence occurs in the solutions' text.
    const auto Count = [&](const std::string& Sentence) {
        int Found = 0;
        for (auto At = SolutionText.find(Sentence); At != std::string::npos; At = SolutionText.find(Sentence, At + 1))
            ++Found;
        return Found;
    };
    // Equal counts rule out a missing reason as well as one too many. With EightPuzzles both are
    // 1, from mixed.skerrow; with OneToAPage both are 0.
    EXPECT_EQ(Count("No solution"), None) << "a solution not shown says why";
    EXPECT_EQ(Count("More than one solution"), Many);
}

// --per-page sets the puzzle pages: three puzzles at one a page, six at two and eight at four take
// 3, 3 and 2. Solutions are packed by a rule of their own, six still fitting on one page and eight
// needing two.
const TPaging Pagings[] = {
    {"OneToAPage", 1, {Fixture("paper.skerrow"), "Hard #48213"}, 3, 1},
    {"TwoToAPage", 2, {Fixture("paper.skerrow"), Fixture("mixed.skerrow"), Fixture("unique.skerrow")}, 3, 1},
    {"FourToAPage", 4, EightPuzzles, 2, 2},
};

INSTANTIATE_TEST_SUITE_P(PerPage, Paging, testing::ValuesIn(Pagings),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(Print, PuzzlesWithoutOneSolutionAreNamedAndExitOneWithTheFileWritten)
{
    const fs::path Pdf = Folder / "mixed.pdf";
    const auto Run = RunTool({"print", "--pdf", Pdf.string(), Fixture("mixed.skerrow")});
    EXPECT_EQ(Run.Status, 1);
    // The third puzzle of the file has one solution and is not mentioned, yet it gets its page
    // like the other two.
    EXPECT_EQ(Run.Err, "#1: many solutions\nNowhere: no solution\n");
    EXPECT_EQ(PageCount(Pdf), 3);
    EXPECT_NE(PageText(Pdf, 1).find("More than one solution"), std::string::npos);
    EXPECT_NE(PageText(Pdf, 2).find("No solution"), std::string::npos);
}

TEST_F(Print, DashIsStandardOutputAndGetsTheSameFile)
{
    const fs::path Pdf = Folder / "hard.pdf";
    ASSERT_EQ(RunTool({"print", "--pdf", Pdf.string(), "Hard #48213"}).Status, 0);
    const auto Run = RunTool({"print", "--pdf", "-", "Hard #48213"});
    EXPECT_EQ(Run.Status, 0) << Run.Err;
    // Two separate runs must agree byte for byte, so nothing that changes between runs, such as
    // the time of writing, may go into the PDF.
    EXPECT_EQ(Run.Out, test::FileText(Pdf.string()));
    // The dash must not be taken for the name of a file in the working folder.
    EXPECT_FALSE(fs::exists("-"));
}

TEST_F(Print, LetterPaperIsLetterSized)
{
    const fs::path Pdf = Folder / "letter.pdf";
    ASSERT_EQ(RunTool({"print", "--paper", "letter", "--pdf", Pdf.string(), "Hard #48213"}).Status, 0);
    const auto Info = RunProgram(SKERROW_PDFINFO, {Pdf.string()});
    // Letter is 8.5 by 11 inches, which at 72 points to the inch is 612 by 792.
    EXPECT_NE(Info.Out.find("612 x 792 pts (letter)"), std::string::npos) << Info.Out;
    const fs::path A4 = Folder / "a4.pdf";
    // Without --paper the sheet is A4.
    ASSERT_EQ(RunTool({"print", "--pdf", A4.string(), "Hard #48213"}).Status, 0);
    EXPECT_NE(RunProgram(SKERROW_PDFINFO, {A4.string()}).Out.find("(A4)"), std::string::npos);
}

struct TFailedWrite {
    const char* Name;
    std::string Target;            // in the test's folder
    bool OldFile;                  // Target holds a file before the run
    std::vector<std::string> Puzzles;
    // Passed on to RunProgram as the limit on what the run may write; the rows that do not test
    // the limit have -1.
    long FileSizeLimit;
    const char* Says;              // on standard error
};

std::ostream& operator<<(std::ostream& Out, const TFailedWrite& Case) { return Out << Case.Name; }

class FailedWrite : public Print, public testing::WithParamInterface<TFailedWrite> {};

TEST_P(FailedWrite, ExitsTwoSayingWhyAndLeavesTheOldFile)
{
    const TFailedWrite& Case = GetParam();
    const fs::path Target = Folder / Case.Target;
    const std::string Old = "%PDF-1.4 the old file, which must stay\n";
    if (Case.OldFile) {
        // The stream is a temporary, closed at the end of the statement, so the old text is in the
        // file before the tool starts.
        std::ofstream(Target, std::ios::binary) << Old;
    } else if (Case.Target == "folder") {
        // The target's name decides this, so a row whose target is to be missing must not call it
        // "folder".
        fs::create_directory(Target);
    }
    // Counts the folder's direct entries: 1 with an old file or a folder as target, 0 for
    // MissingFolder, where the tool must not create the folders either.
    const auto Before = std::distance(fs::directory_iterator(Folder), fs::directory_iterator());

    std::vector<std::string> Arguments{"print", "--pdf", Target.string()};
    Arguments.insert(Arguments.end(), Case.Puzzles.begin(), Case.Puzzles.end());
    const auto Run = RunProgram(SKERROW_PUZZLE_TOOL, Arguments, "", Case.FileSizeLimit);
    EXPECT_EQ(Run.Status, 2);
    EXPECT_EQ(Run.Out, "");
    EXPECT_NE(Run.Err.find(Case.Says), std::string::npos) << Run.Err;
    if (Case.OldFile) {
        EXPECT_EQ(FileText(Target.string()), Old);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), Before)
        << "a file was left beside the target";
}

// UnreadablePuzzle and UnknownPuzzle put a good puzzle before the bad one, so a tool that wrote as
// it read would already have touched the old file.
const TFailedWrite FailedWrites[] = {
    {"FileTooLarge", "old.pdf", true, {"Hard #48213"}, 4096, "old.pdf': File too large (writing)"},
    {"MissingFolder", "no/such/folder/new.pdf", false, {"Hard #48213"}, -1, "No such file or directory"},
    {"TargetIsAFolder", "folder", false, {"Hard #48213"}, -1, "folder': it is a folder"},
    {"UnreadablePuzzle", "old.pdf", true, {"Hard #48213", Fixture("bad.skerrow")}, -1, "bad.skerrow:5: row 2 has 5 squares"},
    {"UnknownPuzzle", "old.pdf", true, {"Hard #48213", "Harder #1"},
     -1, "'Harder #1': no such file, and neither a puzzle code"},
    {"BrokenCode", "old.pdf", true, {"10x10:123"}, -1, "'10x10:123': "},
};

INSTANTIATE_TEST_SUITE_P(Targets, FailedWrite, testing::ValuesIn(FailedWrites),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(Print, ASecondPrintReplacesTheFileWhole)
{
    const fs::path Pdf = Folder / "again.pdf";
    ASSERT_EQ(RunTool({"print", "--pdf", Pdf.string(), "--per-page", "1", Fixture("paper.skerrow")}).Status, 0);
    ASSERT_EQ(PageCount(Pdf), 2);
    // A mode that new files seldom get by default, so that a replacement which did not take over
    // the old file's permissions shows.
    fs::permissions(Pdf, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_EQ(RunTool({"print", "--pdf", Pdf.string(), "Hard #48213"}).Status, 0);
    // The second PDF has fewer pages than the first, and nothing of the longer one may remain.
    EXPECT_EQ(PageCount(Pdf), 1);
    EXPECT_EQ(fs::status(Pdf).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 1);
}

} // namespace
} // namespace skerrow
