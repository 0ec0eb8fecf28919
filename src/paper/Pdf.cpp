/*
 * Writes pages as the text of a PDF file. WritePdf hands numbered objects to a TPdfFile in rising
 * order: the catalog, page list, fonts and information, then a page object and its content stream
 * for each page. Each stream comes from a new TContent, which turns the page's items into drawing
 * operators and leaves out colour and pen settings already in force. TPdfFile notes the byte
 * offset of each object as it is added, and Finish writes them as the cross-reference table that
 * readers use to find the objects.
 */
#include "paper/Pdf.h"

#include "paper/TextMetrics.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace skerrow::paper {

namespace {

// A number as PDF writes it: at most two decimals, no trailing zeros, never "-0". A hundredth of a
// point is far finer than any printer.
std::string Number(double Value)
{
    // Rounding first exposes a negative zero: -0.001 becomes -0.0, which compares equal to 0 and
    // is replaced by plain 0.0.
    const double Rounded = std::round(Value * 100) / 100;
    char Buffer[32];
    const auto End = std::to_chars(Buffer, Buffer + sizeof Buffer, Rounded == 0 ? 0.0 : Rounded,
                                   std::chars_format::fixed, 2).ptr;
    std::string Text(Buffer, End);
    // The two forced decimals guarantee a point, which stops the erasing before it reaches the
    // whole part: 100 goes from "100.00" to "100." and then "100", while 12.5 stays "12.5".
    Text.erase(Text.find_last_not_of('0') + 1);
    if (Text.back() == '.')
        Text.pop_back();
    return Text;
}

std::string Colour(TColor Color)
{
    return Number(Color.R / 255.0) + ' ' + Number(Color.G / 255.0) + ' ' + Number(Color.B / 255.0);
}

// A string of WinAnsi bytes, with the three bytes that need it escaped and the rest beyond ASCII
// in octal, so the file stays plain text.
std::string LiteralString(std::string_view Bytes)
{
    std::string Text = "(";
    for (char Byte : Bytes) {
        const auto Code = static_cast<unsigned char>(Byte);
        if (Byte == '(' || Byte == ')' || Byte == '\\') {
            Text += '\\';
            Text += Byte;
        } else if (Code < 0x20 || Code > 0x7E) {
            char Octal[5];
            // Always three digits, so that a digit following in the text is not read as part of
            // the escape; byte 0xE9 becomes \351.
            std::snprintf(Octal, sizeof Octal, "\\%03o", Code);
            Text += Octal;
        } else {
            Text += Byte;
        }
    }
    return Text + ")";
}

// A text string of the document's information: UTF-16 with its byte order mark, in hex.
std::string TextString(std::string_view Utf8)
{
    std::string Text = "<FEFF";
    const auto Unit = [&](unsigned Value) {
        char Hex[5];
        std::snprintf(Hex, sizeof Hex, "%04X", Value & 0xFFFF);
        Text += Hex;
    };
    for (char32_t c : Characters(Utf8)) {
        if (c < 0x10000) {
            Unit(c);
        } else {
            // Characters beyond 16 bits take a surrogate pair: U+1F600 leaves 0xF600 after the
            // subtraction, giving D83D and DE00.
            Unit(0xD800 + ((c - 0x10000) >> 10));
            Unit(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return Text + ">";
}

// The content stream of one page. PDF's y grows upwards from the bottom; the page's from the top.
class TContent {
public:
    // Flat caps and mitred joins, as the page's pens require.
    explicit TContent(double PageHeight) : Height(PageHeight) { Out = "0 J 0 j\n"; }

    void Add(const TItem& Item) { std::visit([this](const auto& Shape) { Draw(Shape); }, Item); }
    const std::string& Text() const { return Out; }

private:
    // With a page height of 842, a y of 100 becomes 742.
    std::string Point(TPoint P) const { return Number(P.X) + ' ' + Number(Height - P.Y); }

    void StrokeWith(const TPen& Pen)
    {
        // Stroke, Fill and Width mirror the graphics state the viewer has at this point of the
        // stream, so an operator is written just when the value changes. Code that adds a colour
        // or width operator elsewhere must update them too, or later shapes take the wrong
        // setting.
        if (Pen.Color != Stroke) {
            Out += Colour(Pen.Color) + " RG\n";
            Stroke = Pen.Color;
        }
        if (!Width || Pen.Width != *Width) {
            Out += Number(Pen.Width) + " w\n";
            Width = Pen.Width;
        }
    }

    void FillWith(TColor Color)
    {
        if (Color != Fill) {
            Out += Colour(Color) + " rg\n";
            Fill = Color;
        }
    }

    // Sets the colours and names the operator that paints the path just built.
    const char* Paint(const std::optional<TColor>& Inside, const std::optional<TPen>& Pen)
    {
        if (Inside)
            FillWith(*Inside);
        if (Pen)
            StrokeWith(*Pen);
        // B fills and then strokes, f fills and S strokes, with f and B using the nonzero winding
        // rule; n ends the path without painting it.
        return Inside && Pen ? "B" : Inside ? "f" : Pen ? "S" : "n";
    }

    void Draw(const TLine& Line)
    {
        StrokeWith(Line.Pen);
        Out += Point(Line.From) + " m " + Point(Line.To) + " l S\n";
    }

    void Draw(const TRectangle& Rectangle)
    {
        const TBox& Box = Rectangle.Box;
        // Paint runs before the path is written because PDF does not allow colour or width
        // operators between a path's construction and its painting operator. The operator it names
        // goes at the end.
        const char* Operator = Paint(Rectangle.Fill, Rectangle.Pen);
        // The re operator takes the lower left corner, hence Bottom: on a page 842 high, a box
        // with top 100 and height 50 starts at 692.
        Out += Number(Box.Left) + ' ' + Number(Height - Box.Bottom()) + ' ' + Number(Box.Width) + ' ' +
               Number(Box.Height) + " re " + Operator + '\n';
    }

    void Draw(const TPath& Path)
    {
        const char* Operator = Paint(Path.Fill, Path.Pen);
        for (const TSegment& Segment : Path.Segments) {
            switch (Segment.Kind) {
            case TSegmentKind::Move: Out += Point(Segment.To) + " m "; break;
            case TSegmentKind::Line: Out += Point(Segment.To) + " l "; break;
            case TSegmentKind::Cubic:
                // PDF wants both control points before the end point, unlike the order of the
                // fields in TSegment.
                Out += Point(Segment.C1) + ' ' + Point(Segment.C2) + ' ' + Point(Segment.To) + " c ";
                break;
            case TSegmentKind::Close: Out += "h "; break;
            }
        }
        Out += std::string(Operator) + '\n';
    }

    void Draw(const TText& Text)
    {
        const std::string Bytes = ToWinAnsi(Text.Text);
        // Measured on the converted bytes, so a character replaced by '?' counts with the width of
        // the '?' that is drawn.
        const double Width = WinAnsiWidth(Bytes, Text.Size, Text.Bold);
        const double Left = Text.Align == TAlign::Left     ? Text.At.X
                            : Text.Align == TAlign::Centre ? Text.At.X - Width / 2
                                                           : Text.At.X - Width;
        FillWith(Text.Color);
        // BT resets the text position, so Td places each text from the page's origin, whatever was
        // drawn before.
        Out += std::string("BT /") + (Text.Bold ? "F2 " : "F1 ") + Number(Text.Size) + " Tf " +
               Point({Left, Text.At.Y}) + " Td " + LiteralString(Bytes) + " Tj ET\n";
    }

    double Height;
    std::string Out;
    // These must match the state in which a viewer starts a page; a first black fill therefore
    // writes no colour operator.
    TColor Stroke = Black;  // PDF's initial colours and width
    TColor Fill = Black;
    std::optional<double> Width = 1.0;
};

// The file's objects, numbered from 1, and where each starts.
class TPdfFile {
public:
    // The comment line of bytes above 127 marks the file as binary for programs that transfer it.
    TPdfFile() { Out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"; }

    void Add(int Number, const std::string& Body)
    {
        // The cross-reference table carries no object numbers, just positions, so object n must be
        // the n-th added.
        if (Number != static_cast<int>(Offsets.size()) + 1)
            throw std::logic_error("PDF objects are written in the order of their numbers");
        Offsets.push_back(Out.size());
        Out += std::to_string(Number) + " 0 obj\n" + Body + "\nendobj\n";
    }

    std::string Finish(int Root, int Info)
    {
        const std::size_t XrefAt = Out.size();
        // Object 0 is the head of the list of free objects, which the format demands; it also
        // makes the count one more than the number of objects added.
        Out += "xref\n0 " + std::to_string(Offsets.size() + 1) + "\n0000000000 65535 f \n";
        for (std::size_t Offset : Offsets) {
            // An entry is exactly 20 bytes, including the space and line feed at its end, since
            // readers compute an entry's place from its number; the 21st byte holds the
            // terminating zero.
            char Entry[21];
            std::snprintf(Entry, sizeof Entry, "%010zu 00000 n \n", Offset);
            Out += Entry;
        }
        Out += "trailer\n<< /Size " + std::to_string(Offsets.size() + 1) + " /Root " + std::to_string(Root) +
               " 0 R /Info " + std::to_string(Info) + " 0 R >>\nstartxref\n" + std::to_string(XrefAt) + "\n%%EOF\n";
        // Moves the text out instead of copying it, so the object is used up after this call.
        return std::move(Out);
    }

private:
    std::string Out;
    std::vector<std::size_t> Offsets;
};

// The dictionaries in WritePdf also spell out 2 0 R, 3 0 R and 4 0 R as text, so changing these
// numbers means changing those strings.
constexpr int CatalogObject = 1, PagesObject = 2, RegularFont = 3, BoldFont = 4, InfoObject = 5, FirstPageObject = 6;

std::string Font(const char* Name)
{
    return std::string("<< /Type /Font /Subtype /Type1 /BaseFont /") + Name + " /Encoding /WinAnsiEncoding >>";
}

} // namespace

std::string WritePdf(const std::vector<TPage>& Pages, const TPdfInfo& Info)
{
    if (Pages.empty())
        throw std::invalid_argument("a PDF document needs at least one page");
    TPdfFile File;
    File.Add(CatalogObject, "<< /Type /Catalog /Pages 2 0 R >>");
    std::string Kids;
    // Each page takes two numbers, its own and its content's: the third page is object 10 and its
    // content 11. The loop below must number them the same way.
    for (std::size_t i = 0; i < Pages.size(); ++i)
        Kids += (i > 0 ? " " : "") + std::to_string(FirstPageObject + 2 * i) + " 0 R";
    File.Add(PagesObject, "<< /Type /Pages /Kids [" + Kids + "] /Count " + std::to_string(Pages.size()) + " >>");
    File.Add(RegularFont, Font("Helvetica"));
    File.Add(BoldFont, Font("Helvetica-Bold"));
    File.Add(InfoObject, "<< /Title " + TextString(Info.Title) + " /Producer " + TextString(Info.Producer) + " >>");
    for (std::size_t i = 0; i < Pages.size(); ++i) {
        const TPage& Page = Pages[i];
        const int Object = FirstPageObject + 2 * static_cast<int>(i);
        File.Add(Object, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + Number(Page.Width) + ' ' + Number(Page.Height) +
                             "] /Resources << /Font << /F1 3 0 R /F2 4 0 R >> /ProcSet [/PDF /Text] >> /Contents " +
                             std::to_string(Object + 1) + " 0 R >>");
        TContent Content(Page.Height);
        for (const TItem& Item : Page.Items)
            Content.Add(Item);
        // Length counts the content's bytes alone, not the line feed before endstream.
        File.Add(Object + 1, "<< /Length " + std::to_string(Content.Text().size()) + " >>\nstream\n" + Content.Text() +
                                 "\nendstream");
    }
    return File.Finish(CatalogObject, InfoObject);
}

} // namespace skerrow::paper
