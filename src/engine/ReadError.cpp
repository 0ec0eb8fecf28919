/*
 * Builds the error that readers of puzzle text throw, and the printable form of a character for
 * its message.
 */
#include "engine/ReadError.h"

#include <cstdio>
#include <utility>

namespace skerrow {

std::string QuotedChar(char c)
{
    const auto Byte = static_cast<unsigned char>(c);
    if (Byte >= ' ' && Byte < 0x7f)
        return std::string("'") + c + "'";
    char Buffer[16];
    std::snprintf(Buffer, sizeof Buffer, "byte 0x%02X", Byte);
    return Buffer;
}

// The base class is initialised first, so the message copies Source and Fault before they are
// moved into the fields.
TReadError::TReadError(std::string Source, int Line, std::string Fault)
    : std::runtime_error(Source + (Line > 0 ? ":" + std::to_string(Line) : std::string()) + ": " + Fault),
      FSource(std::move(Source)), FLine(Line), FFault(std::move(Fault))
{
}

} // namespace skerrow
