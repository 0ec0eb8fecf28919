// What a reader of puzzle text throws when it cannot take its input whole, and the limits every
// reader of puzzle text keeps to.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace skerrow {

// what(): "<source>:<line>: <fault>", or "<source>: <fault>" for a fault of the whole input
// (Line 0: it cannot be opened, it is too large).
class TReadError : public std::runtime_error {
public:
    TReadError(std::string Source, int Line, std::string Fault);

    const std::string& Source() const { return FSource; }
    int Line() const { return FLine; }
    const std::string& Fault() const { return FFault; }

private:
    std::string FSource;
    int FLine;
    std::string FFault;
};

// A character of the input as a message shows it: 'x' when printable, else "byte 0x01".
std::string QuotedChar(char c);

// Far more than any file of puzzles needs (tens of thousands of 10 x 10 puzzles); larger input is
// refused before it is read.
inline constexpr std::size_t MaxPuzzleTextBytes = std::size_t{16} << 20;
// Longer than any line of a puzzle, comments and names included.
inline constexpr std::size_t MaxPuzzleLineBytes = 4096;

} // namespace skerrow
