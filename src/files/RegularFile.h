// Reading a file that must be a regular file: anything else (a folder, a named pipe, a device, a
// socket) is refused without being opened, since opening a named pipe for reading waits for a
// writer, and opening a device may have effects of its own.
//
// The file is looked at first (stat, which follows symbolic links) and refused there; a regular
// file is then opened without waiting (O_NONBLOCK) and looked at again through the open file
// (fstat), so that a file swapped for a pipe between the two looks is refused too, at once.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace skerrow {

class TFileReadError : public std::runtime_error {
public:
    enum class TKind {
        Missing,     // no such file, or a folder on its way missing
        NotRegular,  // a folder, a named pipe, a device or a socket: Reason() says which
        TooLarge,    // Size() bytes, more than the reader takes
        Unreadable,  // it is there, but cannot be opened or read: Reason() says why
    };
    TFileReadError(TKind Kind, std::string Reason, std::uint64_t Size = 0);

    TKind Kind() const { return FKind; }
    // "No such file or directory", "a folder", "a named pipe (FIFO)", "Permission denied", ...
    const std::string& Reason() const { return FReason; }
    std::uint64_t Size() const { return FSize; }

private:
    TKind FKind;
    std::string FReason;
    std::uint64_t FSize;
};

// The whole content of the regular file at Path, at most MaxBytes of it; throws TFileReadError.
std::string ReadRegularFile(const std::string& Path, std::uint64_t MaxBytes);

// What kind of file is at Path when it is no regular file ("a named pipe (FIFO)", "a folder"), or
// empty for a regular file and for nothing there. Looks at the file without opening it.
std::string NonRegularKind(const std::string& Path);

} // namespace skerrow
