// The PDF writer's file structure (every offset of its cross-reference table, every stream's
// length), what it writes for each shape, its text in the Latin set of the standard fonts, and the
// whole-file write.
#include "paper/Pdf.h"
#include "paper/TextMetrics.h"
#include "files/WholeFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

namespace skerrow::paper {
namespace {

namespace fs = std::filesystem;

// A page of each kind of shape.
TPage Sampler()
{
    // The order of the items matters: a test below compares the page's whole content with what
    // each of them writes, one after another.
    TPage Page{200, 100, {}};
    Page.Items.push_back(TLine{{10, 20}, {30, 40}, {{255, 0, 0}, 0.5}});
    Page.Items.push_back(TRectangle{{5, 10, 20, 30}, TColor{0, 0, 255}, std::nullopt});
    Page.Items.push_back(TRectangle{{5, 10, 20, 30}, std::nullopt, TPen{Black, 2}});
    Page.Items.push_back(TPathBuilder().MoveTo({0, 0}).LineTo({10, 0}).Close().Filled({128, 128, 128}, TPen{}));
    Page.Items.push_back(TText{{100, 50}, "a(b)c\\d \u00c6r\u00f8 \u20ac", 12, true, TAlign::Left});
    return Page;
}

// The object each entry of the cross-reference table points at, by number, and the contents of
// each of the Pages.
void ExpectSoundStructure(const std::string& Pdf, int Pages)
{
    // Searching backwards from position 0 can match only at the start, so this tests a prefix. A
    // failed ASSERT in this function ends this function alone; the calling test goes on.
    ASSERT_EQ(Pdf.rfind("%PDF-1.4\n", 0), 0u);
    const std::string Tail = "\n%%EOF\n";
    ASSERT_EQ(Pdf.compare(Pdf.size() - Tail.size(), Tail.size(), Tail), 0);
    const std::size_t StartXref = Pdf.rfind("startxref\n");
    ASSERT_NE(StartXref, std::string::npos);
    const std::size_t Xref = std::stoul(Pdf.substr(StartXref + 10));
    ASSERT_EQ(Pdf.compare(Xref, 5, "xref\n"), 0) << "startxref does not point at the table";
    std::istringstream Table(Pdf.substr(Xref + 5));
    int First = -1, Count = 0;
    Table >> First >> Count;
    ASSERT_EQ(First, 0);
    std::string Line;
    // Takes the rest of the "0 N" line, so that the next read begins at the first byte of the
    // first entry.
    std::getline(Table, Line);
    for (int Number = 0; Number < Count; ++Number) {
        char Entry[21] = {};
        Table.read(Entry, 20);
        // An entry is ten digits of offset, a space, five digits of generation, a space, the type
        // letter and two bytes of line end, so the letter is at 10 + 1 + 5 + 1 = 17. Entry 0 heads
        // the list of free objects and points at none.
        ASSERT_EQ(std::string(Entry + 17, 3), Number == 0 ? "f \n" : "n \n") << "entries are 20 bytes each";
        if (Number == 0)
            continue;
        const std::size_t Offset = std::stoul(std::string(Entry, 10));
        const std::string Head = std::to_string(Number) + " 0 obj\n";
        EXPECT_EQ(Pdf.compare(Offset, Head.size(), Head), 0) << "object " << Number << " is not at " << Offset;
    }
    EXPECT_NE(Pdf.find("trailer\n<< /Size " + std::to_string(Count) + " /Root 1 0 R"), std::string::npos);

    int Streams = 0;
    for (auto At = Pdf.find("/Length "); At != std::string::npos; At = Pdf.find("/Length ", At + 1)) {
        const std::size_t Length = std::stoul(Pdf.substr(At + 8));
        // " >>\nstream\n" is 11 characters long, so Start is the first byte of the stream, and
        // Start + Length must fall exactly on "\nendstream\n".
        const std::size_t Start = Pdf.find(" >>\nstream\n", At) + 11;
        EXPECT_EQ(Pdf.compare(Start + Length, 11, "\nendstream\n"), 0) << "a stream's length is wrong";
        ++Streams;
    }
    EXPECT_EQ(Streams, Pages) << "one stream for each page";
    // The first 16 bytes are left out: the nine of "%PDF-1.4\n" and seven more after them.
    for (char c : Pdf.substr(16))
        EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << "the file is plain text after its header";
}

TEST(Pdf, EveryOffsetAndLengthIsRightAndEachPageHasItsOwnContents)
{
    const std::string Pdf = WritePdf({Sampler(), Sampler(), TPage{612, 792, {}}}, {"Puzzles \u00e0 la carte", "Skerrow"});
    ExpectSoundStructure(Pdf, 3);
    EXPECT_NE(Pdf.find("/Type /Pages /Kids [6 0 R 8 0 R 10 0 R] /Count 3"), std::string::npos);
    EXPECT_NE(Pdf.find("/MediaBox [0 0 612 792]"), std::string::npos);
    EXPECT_NE(Pdf.find("/BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding"), std::string::npos);
    // FEFF marks the title as UTF-16, high byte first. Four hex digits follow for each letter:
    // 0050 for 'P', 0075 for 'u'.
    EXPECT_NE(Pdf.find("/Title <FEFF00500075007A007A006C0065007300200"), std::string::npos);
    EXPECT_NE(Pdf.find("00E0"), std::string::npos) << "the title's letter beyond ASCII, in UTF-16";
    EXPECT_THROW(WritePdf({}, {}), std::invalid_argument);
}

// y turned upwards from the page's bottom (100 high); colours and widths set only when they change.
TEST(Pdf, ShapesAreWrittenInThePagesOwnCoordinates)
{
    const std::string Pdf = WritePdf({Sampler()}, {});
    const std::size_t Start = Pdf.find("stream\n") + 7;
    const std::string Content = Pdf.substr(Start, Pdf.find("\nendstream") - Start);
    // Heights are taken from 100: the line's start at 20 is written as 80, and the rectangle from
    // 10 down to 40 has its lower edge at 60. Grey 128 / 255 is written as 0.5. The last pen is
    // black like the one before it, so only its width is set. Letters beyond ASCII are octal
    // escapes: 0xC6 is \306.
    EXPECT_EQ(Content, "0 J 0 j\n"
                       "1 0 0 RG\n0.5 w\n10 80 m 30 60 l S\n"
                       "0 0 1 rg\n5 60 20 30 re f\n"
                       "0 0 0 RG\n2 w\n5 60 20 30 re S\n"
                       "0.5 0.5 0.5 rg\n1 w\n0 100 m 10 100 l h B\n"
                       "0 0 0 rg\nBT /F2 12 Tf 100 50 Td (a\\(b\\)c\\\\d \\306r\\370 \\200) Tj ET\n");
}

TEST(Pdf, CentredAndRightAlignedTextIsPlacedByItsWidth)
{
    TPage Page{100, 100, {}};
    Page.Items.push_back(TText{{50, 10}, "Hello", 10, false, TAlign::Centre});
    Page.Items.push_back(TText{{50, 20}, "Hello", 10, false, TAlign::Right});
    const std::string Pdf = WritePdf({Page}, {});
    // "Hello" is 722 + 556 + 222 + 222 + 556 = 2278 thousandths of 10 points wide.
    EXPECT_NE(Pdf.find("38.61 90 Td (Hello)"), std::string::npos);
    // Right-aligned text starts its full width before the point, 50 - 22.78 = 27.22; the centred
    // text above starts half of it before, 50 - 11.39 = 38.61.
    EXPECT_NE(Pdf.find("27.22 80 Td (Hello)"), std::string::npos);
}

struct TEncoding {
    const char* Utf8;
    const char* WinAnsi;
};

TEST(TextMetrics, UnicodeBecomesTheStandardFontsLatinSetAndTheRestAQuestionMark)
{
    // A valid letter outside the set becomes one '?' however many bytes it takes, as the four-byte
    // one does. In malformed text each byte becomes its own '?', so "\xe2\x82" gives two.
    const TEncoding Cases[] = {
        {"Puzzle 202", "Puzzle 202"},
        {"\u00c6r\u00f8 \u00d7 \u00e9", "\xc6r\xf8 \xd7 \xe9"},     // Latin-1
        {"\u20ac \u2013 \u2014 \u201c\u201d \u2026", "\x80 \x96 \x97 \x93\x94 \x85"},  // WinAnsi's own
        {"\u4e2d\u6587 \U0001F6A2", "?? ?"},                          // no such letters
        {"a\tb\x7f", "a?b?"},                                         // control characters
        {"\xff\xc3 \xc0\xaf \xed\xa0\x80", "?? ?? ???"},              // malformed, overlong, a surrogate
        {"\xe2\x82", "??"},                                           // cut short
    };
    for (const TEncoding& Case : Cases)
        EXPECT_EQ(ToWinAnsi(Case.Utf8), Case.WinAnsi) << Case.Utf8;
}

TEST(TextMetrics, WidthsAreHelveticasAndLongTextIsCutOnALetterWithAnEllipsis)
{
    EXPECT_NEAR(TextWidth("Hello", 10, false), 22.78, 1e-9);
    // The bold letters have widths of their own: 722 + 556 + 278 + 278 + 611 = 2445 thousandths of
    // 10 points.
    EXPECT_NEAR(TextWidth("Hello", 10, true), 24.45, 1e-9);
    EXPECT_NEAR(TextWidth("\u00d7 10", 1000, false), 584 + 278 + 556 + 556, 1e-9);

    EXPECT_EQ(FittedText("Short", 100, 10, false), "Short");
    // In bold, this letter and the ellipsis are each 1000 thousandths wide, 10 points here. Three
    // letters and the ellipsis fill the 40 points exactly, which still counts as fitting.
    const std::string Cut = FittedText("\u00c6\u00c6\u00c6\u00c6\u00c6\u00c6\u00c6\u00c6", 40, 10, true);
    EXPECT_EQ(Cut, "\u00c6\u00c6\u00c6\u2026") << "whole letters, then the ellipsis";
    EXPECT_LE(TextWidth(Cut, 10, true), 40);
    // The ellipsis comes back even where it is wider than the room given.
    EXPECT_EQ(FittedText("Anything", 1, 10, false), "\u2026");
}

class WholeFile : public testing::Test {
protected:
    void SetUp() override
    {
        // Each test has a folder named after it, so tests do not meet each other's files. It is
        // emptied first in case an earlier run ended before TearDown.
        Folder = fs::path(testing::TempDir()) /
                 ("skerrow-whole-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(Folder);
        fs::create_directories(Folder);
    }
    void TearDown() override { fs::remove_all(Folder); }

    std::size_t Files() const { return std::distance(fs::directory_iterator(Folder), fs::directory_iterator()); }
    static std::string Read(const fs::path& Path)
    {
        std::ifstream In(Path, std::ios::binary);
        return {std::istreambuf_iterator<char>(In), {}};
    }

    fs::path Folder;
};

TEST_F(WholeFile, ANewFileAndAReplacedOneHoldExactlyTheBytesAndNothingIsLeftBeside)
{
    const fs::path Target = Folder / "out.pdf";
    // The length is given because a string made from the literal alone would stop at its zero
    // byte.
    WriteWholeFile(Target.string(), std::string("first\0file", 10));
    EXPECT_EQ(Read(Target), std::string("first\0file", 10));
    // These are narrower than the permissions a new file commonly gets, so a replacement that lost
    // the old ones would show.
    fs::permissions(Target, fs::perms::owner_read | fs::perms::owner_write);
    WriteWholeFile(Target.string(), "second");
    EXPECT_EQ(Read(Target), "second");
    EXPECT_EQ(fs::status(Target).permissions(), fs::perms::owner_read | fs::perms::owner_write)
        << "a replaced file keeps its permissions";
    EXPECT_EQ(Files(), 1u);
}

TEST_F(WholeFile, AFileThatCannotBeWrittenSaysWhyAndLeavesTheFolderAsItWas)
{
    const struct {
        fs::path Target;
        const char* Reason;
    } Cases[] = {
        {Folder / "missing" / "out.pdf", "No such file or directory"},
        {Folder, "it is a folder"},
        {Folder / "sub" / "", "it is a folder"},
        {Folder / "pipe", "it is a named pipe (FIFO)"},  // replaced, it would be a pipe no more
        {"", "no file named"},
    };
    // The paths above are only names until here. The folder and the pipe must exist before the
    // first write, and they are the two entries counted after each case.
    fs::create_directory(Folder / "sub");
    ASSERT_EQ(::mkfifo((Folder / "pipe").c_str(), 0600), 0);
    for (const auto& Case : Cases) {
        try {
            WriteWholeFile(Case.Target.string(), "bytes");
            ADD_FAILURE() << Case.Target << " was written";
        } catch (const TWriteError& Error) {
            EXPECT_EQ(std::string(Error.what()), "cannot write '" + Case.Target.string() + "': " + Case.Reason);
        }
        EXPECT_EQ(Files(), 2u) << Case.Target;
        EXPECT_TRUE(fs::is_fifo(Folder / "pipe")) << Case.Target;
    }
}

} // namespace
} // namespace skerrow::paper
