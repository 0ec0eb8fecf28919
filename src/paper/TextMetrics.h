// Helvetica's and Helvetica Bold's character widths over the Windows Latin set (the WinAnsi
// encoding of PDF), and the conversion of UTF-8 text to that set. The layout measures its texts
// with these, the PDF writer aligns and encodes them; any printer's Helvetica (or a face with its
// metrics, such as Liberation Sans or Nimbus Sans) sets them to the same widths.
#pragma once

#include <string>
#include <string_view>

namespace skerrow::paper {

// Heights above and below the baseline, in units of the font size.
inline constexpr double TextAscent = 0.73;   // capitals and digits
inline constexpr double TextDescent = 0.22;  // g, p, y

// The characters of Utf8; each malformed byte becomes U+FFFD.
std::u32string Characters(std::string_view Utf8);

// Text as WinAnsi bytes: each UTF-8 character the set holds becomes its byte, any other character
// (and any malformed byte, and a control character) becomes '?'.
std::string ToWinAnsi(std::string_view Utf8);

// The characters a page shows for Utf8: those of ToWinAnsi, each as its character rather than its
// byte, for a painter that draws text in any font.
std::u32string PrintedCharacters(std::string_view Utf8);

// The advance width of Utf8 in points, set at Size.
double TextWidth(std::string_view Utf8, double Size, bool Bold);
// The same for text already in WinAnsi bytes.
double WinAnsiWidth(std::string_view Bytes, double Size, bool Bold);

// The longest start of Utf8 that fits in Width, followed by an ellipsis when something was cut.
std::string FittedText(std::string_view Utf8, double Width, double Size, bool Bold);

} // namespace skerrow::paper
