// Writing a file whole or not at all: the bytes go to a new file beside it, every write checked
// and flushed to the disk, and only then does the new file take the old one's name. A failure at
// any point removes the new file and leaves the old one as it was. A symbolic link at the name is
// replaced by the new file, never written through: its target stays as it was. A named pipe, a
// device or a socket at the name (or where a link there leads) is refused, as a folder is.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace skerrow {

// what(): "cannot write 'PATH': <cause> (<step>)", such as "cannot write 'out.pdf': No space left on
// device (writing)"; Cause(): the cause alone.
class TWriteError : public std::runtime_error {
public:
    TWriteError(const std::string& Path, std::string Cause, const std::string& Step = {}, std::string Kind = {});
    // Why, in English: the system's reason, or one of this writer's own, which the window looks up
    // in the player's language (context "Writing"); the step it failed at, or empty; and what is
    // at the name when that is no file ("a folder", as NonRegularKind words it), or empty.
    const std::string& Cause() const { return FCause; }
    const std::string& Step() const { return FStep; }
    const std::string& Kind() const { return FKind; }

private:
    std::string FCause;
    std::string FStep;
    std::string FKind;
};

// Throws TWriteError when Path cannot be written (a folder missing or not writable, Path a
// folder itself, the disk full, ...).
void WriteWholeFile(const std::string& Path, std::string_view Bytes);

} // namespace skerrow
