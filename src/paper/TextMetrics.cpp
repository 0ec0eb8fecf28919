/*
 * Decodes UTF-8, maps it to the WinAnsi bytes a PDF font uses, and adds up character widths from
 * two tables. Decoding goes through NextCharacter and mapping through WinAnsiByte, so measuring,
 * encoding and shortening a text agree on where characters begin and which of them turn into '?'.
 * The functions keep no state between calls.
 */
#include "paper/TextMetrics.h"

#include <array>
#include <cstdint>

namespace skerrow::paper {

namespace {

// Advance widths in thousandths of the font size for the bytes 0x20..0xFF; 0 where WinAnsi has no
// character. From the font metrics of Nimbus Sans, whose widths are Helvetica's.
constexpr std::array<std::uint16_t, 224> RegularWidths = {
    278,  278,  355,  556,  556,  889,  667,  191,  333,  333,  389,  584,  278,  333,  278,  278,  // 0x20
    556,  556,  556,  556,  556,  556,  556,  556,  556,  556,  278,  278,  584,  584,  584,  556,  // 0x30
    1015, 667,  667,  722,  722,  667,  611,  778,  722,  278,  500,  667,  556,  833,  722,  778,  // 0x40
    667,  778,  722,  667,  611,  722,  667,  944,  667,  667,  611,  278,  278,  278,  469,  556,  // 0x50
    333,  556,  556,  500,  556,  556,  278,  556,  556,  222,  222,  500,  222,  833,  556,  556,  // 0x60
    556,  556,  333,  500,  278,  556,  500,  722,  500,  500,  500,  334,  260,  334,  584,  0,    // 0x70
    556,  0,    222,  556,  333,  1000, 556,  556,  333,  1000, 667,  333,  1000, 0,    611,  0,    // 0x80
    0,    222,  222,  333,  333,  350,  556,  1000, 333,  1000, 500,  333,  944,  0,    500,  667,  // 0x90
    278,  333,  556,  556,  556,  556,  260,  556,  333,  737,  370,  556,  584,  333,  737,  333,  // 0xa0
    400,  584,  333,  333,  333,  556,  537,  278,  333,  333,  365,  556,  834,  834,  834,  611,  // 0xb0
    667,  667,  667,  667,  667,  667,  1000, 722,  667,  667,  667,  667,  278,  278,  278,  278,  // 0xc0
    722,  722,  778,  778,  778,  778,  778,  584,  778,  722,  722,  722,  722,  667,  667,  611,  // 0xd0
    556,  556,  556,  556,  556,  556,  889,  500,  556,  556,  556,  556,  278,  278,  278,  278,  // 0xe0
    556,  556,  556,  556,  556,  556,  556,  584,  611,  556,  556,  556,  556,  500,  556,  500,  // 0xf0
};

// Laid out like RegularWidths, so one index serves both: 'A' is at 0x41 - 0x20 = 33, with 667 in
// regular and 722 in bold.
constexpr std::array<std::uint16_t, 224> BoldWidths = {
    278,  333,  474,  556,  556,  889,  722,  238,  333,  333,  389,  584,  278,  333,  278,  278,  // 0x20
    556,  556,  556,  556,  556,  556,  556,  556,  556,  556,  333,  333,  584,  584,  584,  611,  // 0x30
    975,  722,  722,  722,  722,  667,  611,  778,  722,  278,  556,  722,  611,  833,  722,  778,  // 0x40
    667,  778,  722,  667,  611,  722,  667,  944,  667,  667,  611,  333,  278,  333,  584,  556,  // 0x50
    333,  556,  611,  556,  611,  556,  333,  611,  611,  278,  278,  556,  278,  889,  611,  611,  // 0x60
    611,  611,  389,  556,  333,  611,  556,  778,  556,  556,  500,  389,  280,  389,  584,  0,    // 0x70
    556,  0,    278,  556,  500,  1000, 556,  556,  333,  1000, 667,  333,  1000, 0,    611,  0,    // 0x80
    0,    278,  278,  500,  500,  350,  556,  1000, 333,  1000, 556,  333,  944,  0,    500,  667,  // 0x90
    278,  333,  556,  556,  556,  556,  280,  556,  333,  737,  370,  556,  584,  333,  737,  333,  // 0xa0
    400,  584,  333,  333,  333,  611,  556,  278,  333,  333,  365,  556,  834,  834,  834,  611,  // 0xb0
    722,  722,  722,  722,  722,  722,  1000, 722,  667,  667,  667,  667,  278,  278,  278,  278,  // 0xc0
    722,  722,  778,  778,  778,  778,  778,  584,  778,  722,  722,  722,  722,  667,  667,  611,  // 0xd0
    556,  556,  556,  556,  556,  556,  889,  556,  556,  556,  556,  556,  278,  278,  278,  278,  // 0xe0
    611,  611,  611,  611,  611,  611,  611,  584,  611,  611,  611,  611,  611,  556,  611,  556,  // 0xf0
};

// The characters of 0x80..0x9F, the part where WinAnsi differs from Latin-1; 0 for a hole.
constexpr std::array<char32_t, 32> WinAnsiHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Stands both for a character outside the set and for a real question mark; callers cannot tell
// them apart, and need not, since both are shown as '?'.
constexpr char Unknown = '?';

char WinAnsiByte(char32_t c)
{
    // In these two ranges the byte equals the code point. Control characters, including U+007F to
    // U+009F, match neither and end up as '?'.
    if ((c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // The position in the table gives the byte: the euro sign is at 0 and becomes 0x80. The test
    // for 0 keeps a NUL character from matching a hole.
    for (std::size_t i = 0; i < WinAnsiHigh.size(); ++i)
        if (WinAnsiHigh[i] != 0 && WinAnsiHigh[i] == c)
            return static_cast<char>(0x80 + i);
    return Unknown;
}

// The character at the start of Text and how many bytes it takes; a malformed sequence counts as
// one byte standing for nothing printable.
std::pair<char32_t, std::size_t> NextCharacter(std::string_view Text)
{
    // Text must not be empty; both callers check that bytes remain.
    const auto Lead = static_cast<unsigned char>(Text[0]);
    if (Lead < 0x80)
        return {Lead, 1};
    // Leads 0xC0 and 0xC1 could start nothing but overlong forms, and those from 0xF5 lie beyond
    // Unicode, so they get length 0, as does a stray continuation byte.
    const std::size_t Length = Lead >= 0xC2 && Lead < 0xE0 ? 2 : Lead >= 0xE0 && Lead < 0xF0 ? 3 : Lead >= 0xF0 && Lead < 0xF5 ? 4 : 0;
    if (Length == 0 || Text.size() < Length)
        return {0xFFFD, 1};
    // The mask strips the length marker from the lead byte. For C3 A9 it leaves 3, and the loop
    // adds six bits from the second byte to give 0xE9.
    char32_t c = Lead & (0x7F >> Length);
    for (std::size_t i = 1; i < Length; ++i) {
        const auto Next = static_cast<unsigned char>(Text[i]);
        // Just the lead byte is given up, so decoding resumes at the next one: E2 82 41 yields two
        // U+FFFD and then 'A'.
        if ((Next & 0xC0) != 0x80)
            return {0xFFFD, 1};
        c = (c << 6) | (Next & 0x3F);
    }
    // The least code point that needs each length, indexed by length. Smaller values are overlong
    // forms, such as E0 80 80 for 0; surrogates are refused as well.
    const char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < Least[Length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return {0xFFFD, 1};
    return {c, Length};
}

double ByteWidth(char Byte, double Size, bool Bold)
{
    const auto Code = static_cast<unsigned char>(Byte);
    // The tables start at 0x20; without this check a lower byte would index outside them.
    if (Code < 0x20)
        return 0;
    return (Bold ? BoldWidths : RegularWidths)[Code - 0x20] * Size / 1000.0;
}

} // namespace

std::u32string Characters(std::string_view Utf8)
{
    std::u32string Text;
    while (!Utf8.empty()) {
        const auto [c, Length] = NextCharacter(Utf8);
        Text += c;
        // Length is at least 1 even for malformed input, so the loop ends.
        Utf8.remove_prefix(Length);
    }
    return Text;
}

std::string ToWinAnsi(std::string_view Utf8)
{
    std::string Bytes;
    for (char32_t c : Characters(Utf8))
        Bytes += WinAnsiByte(c);
    return Bytes;
}

std::u32string PrintedCharacters(std::string_view Utf8)
{
    std::u32string Text = Characters(Utf8);
    // Replaces in place, one for one, so the result has as many characters as ToWinAnsi has bytes.
    for (char32_t& c : Text)
        if (WinAnsiByte(c) == Unknown)
            c = U'?';
    return Text;
}

double WinAnsiWidth(std::string_view Bytes, double Size, bool Bold)
{
    double Width = 0;
    for (char Byte : Bytes)
        Width += ByteWidth(Byte, Size, Bold);
    return Width;
}

double TextWidth(std::string_view Utf8, double Size, bool Bold) { return WinAnsiWidth(ToWinAnsi(Utf8), Size, Bold); }

std::string FittedText(std::string_view Utf8, double Width, double Size, bool Bold)
{
    // A text that fits comes back unchanged, with malformed bytes and characters outside the set
    // still in it.
    if (TextWidth(Utf8, Size, Bold) <= Width)
        return std::string(Utf8);
    const std::string Ellipsis = "\u2026";
    // Negative when Width is less than the ellipsis itself; the loop then stops at the first
    // character of nonzero width.
    const double Room = Width - TextWidth(Ellipsis, Size, Bold);
    double Used = 0;
    std::size_t Kept = 0;
    // Kept grows by whole characters, so the cut does not split a UTF-8 sequence. For "AAAAA" in
    // regular at size 10 and Width 30, Room is 20: two letters use 13.34, a third would make
    // 20.01, and the result is "AA" with the ellipsis.
    while (Kept < Utf8.size()) {
        const auto [c, Length] = NextCharacter(Utf8.substr(Kept));
        Used += ByteWidth(WinAnsiByte(c), Size, Bold);
        if (Used > Room)
            break;
        Kept += Length;
    }
    return std::string(Utf8.substr(0, Kept)) + Ellipsis;
}

} // namespace skerrow::paper
