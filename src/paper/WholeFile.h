// Writing a file whole or not at all: the bytes go to a new file beside it, every write checked
// and flushed to the disk, and only then does the new file take the old one's name. A failure at
// any point removes the new file and leaves the old one as it was.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace skerrow::paper {

// what(): "cannot write 'PATH': <reason>".
class TWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws TWriteError when Path cannot be written (a folder missing or not writable, Path a
// folder itself, the disk full, ...).
void WriteWholeFile(const std::string& Path, std::string_view Bytes);

} // namespace skerrow::paper
