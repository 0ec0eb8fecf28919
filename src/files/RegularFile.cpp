/*
 * Reads a size-limited regular file into a string, and names what stands at a path when it is
 * something else. Both public functions decide by the mode that stat reports and share KindName
 * for the wording. Each failed check in ReadRegularFile ends in Refuse, directly or through
 * RefuseErrno, which sorts system errors into missing and unreadable.
 */
#include "files/RegularFile.h"

#include "model/Words.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skerrow {

namespace {

// Expects a mode already found not to be a regular file; the last line takes whatever the tests
// before it leave over.
std::string KindName(mode_t Mode)
{
    if (S_ISDIR(Mode))
        return WordsNoop("File kinds", "a folder");
    if (S_ISFIFO(Mode))
        return WordsNoop("File kinds", "a named pipe (FIFO)");
    if (S_ISCHR(Mode) || S_ISBLK(Mode))
        return WordsNoop("File kinds", "a device");
    if (S_ISSOCK(Mode))
        return WordsNoop("File kinds", "a socket");
    return WordsNoop("File kinds", "no regular file");
}

[[noreturn]] void Refuse(TFileReadError::TKind Kind, std::string Reason, std::uint64_t Size = 0)
{
    throw TFileReadError(Kind, std::move(Reason), Size);
}

[[noreturn]] void RefuseErrno(int Error)
{
    // ENOTDIR counts as missing too: for a path a/b it is the error when a is a plain file.
    const bool Missing = Error == ENOENT || Error == ENOTDIR;
    Refuse(Missing ? TFileReadError::TKind::Missing : TFileReadError::TKind::Unreadable, std::strerror(Error));
}

// Closes the descriptor however the reading ends.
class TOpenFile {
public:
    explicit TOpenFile(int Descriptor) : Fd(Descriptor) {}
    ~TOpenFile() { ::close(Fd); }
    TOpenFile(const TOpenFile&) = delete;
    TOpenFile& operator=(const TOpenFile&) = delete;
    int Fd;
};

} // namespace

TFileReadError::TFileReadError(TKind Kind, std::string Reason, std::uint64_t Size)
    : std::runtime_error(Reason), FKind(Kind), FReason(std::move(Reason)), FSize(Size)
{
}

// Every stat failure gives the empty string, not only a missing file, so an empty result does not
// prove that the file can be read.
std::string NonRegularKind(const std::string& Path)
{
    struct stat Info {};
    if (::stat(Path.c_str(), &Info) != 0 || S_ISREG(Info.st_mode))
        return {};
    return KindName(Info.st_mode);
}

std::string ReadRegularFile(const std::string& Path, std::uint64_t MaxBytes)
{
    struct stat Info {};
    if (::stat(Path.c_str(), &Info) != 0)
        RefuseErrno(errno);
    if (!S_ISREG(Info.st_mode))
        Refuse(TFileReadError::TKind::NotRegular, KindName(Info.st_mode));
    if (static_cast<std::uint64_t>(Info.st_size) > MaxBytes)
        Refuse(TFileReadError::TKind::TooLarge, "too large", static_cast<std::uint64_t>(Info.st_size));

    const TOpenFile File(::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // errno is read into the argument before the throw destroys File, whose close of -1 would
    // overwrite it.
    if (File.Fd < 0)
        RefuseErrno(errno);
    // The file opened may not be the one looked at: it can have been replaced meanwhile.
    if (::fstat(File.Fd, &Info) != 0)
        RefuseErrno(errno);
    if (!S_ISREG(Info.st_mode))
        Refuse(TFileReadError::TKind::NotRegular, KindName(Info.st_mode));

    std::string Bytes;
    char Chunk[1 << 16];
    for (;;) {
        const ssize_t Count = ::read(File.Fd, Chunk, sizeof Chunk);
        if (Count < 0 && errno == EINTR)
            continue;
        if (Count < 0)
            RefuseErrno(errno);
        if (Count == 0)
            return Bytes;
        // The limit is tested after each chunk, so Bytes passes MaxBytes by at most 65536 bytes,
        // and the size reported is what was read so far.
        Bytes.append(Chunk, static_cast<std::size_t>(Count));
        if (Bytes.size() > MaxBytes)  // it grew while it was read
            Refuse(TFileReadError::TKind::TooLarge, "too large", Bytes.size());
    }
}

} // namespace skerrow
