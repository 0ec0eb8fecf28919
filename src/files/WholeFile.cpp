#include "files/WholeFile.h"

#include "files/RegularFile.h"
#include "model/Words.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skerrow {

namespace {

[[noreturn]] void Fail(const std::string& Path, const std::string& Cause, const std::string& Step = {})
{
    throw TWriteError(Path, Cause, Step);
}

// Refuses to write where something other than a file is: a folder, a pipe or a device stays
// what it is. Kind as NonRegularKind words it ("a folder").
[[noreturn]] void FailKind(const std::string& Path, const std::string& Kind)
{
    throw TWriteError(Path, "it is " + Kind, {}, Kind);
}

// A new file beside Path, only ours: its name and its descriptor.
std::pair<std::string, int> CreateBeside(const std::filesystem::path& Target, const std::string& Path)
{
    static std::atomic<unsigned> Count{0};
    const std::filesystem::path Folder = Target.parent_path().empty() ? std::filesystem::path(".") : Target.parent_path();
    for (int Try = 0; Try < 100; ++Try) {
        const std::string Name = (Folder / ("." + Target.filename().string() + "." + std::to_string(::getpid()) + "." +
                                            std::to_string(Count++) + ".part"))
                                     .string();
        const int File = ::open(Name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (File >= 0)
            return {Name, File};
        if (errno != EEXIST)
            Fail(Path, std::strerror(errno));
    }
    Fail(Path, WordsNoop("Writing", "no name is free for a new file beside it"));
}

} // namespace

TWriteError::TWriteError(const std::string& Path, std::string Cause, const std::string& Step, std::string Kind)
    : std::runtime_error("cannot write '" + Path + "': " + Cause + (Step.empty() ? "" : " (" + Step + ")")),
      FCause(std::move(Cause)), FStep(Step), FKind(std::move(Kind))
{
}

void WriteWholeFile(const std::string& Path, std::string_view Bytes)
{
    const std::filesystem::path Target(Path);
    if (Path.empty())
        Fail(Path, WordsNoop("Writing", "no file named"));
    if (!Target.has_filename())
        FailKind(Path, WordsNoop("File kinds", "a folder"));
    if (const std::string Kind = NonRegularKind(Path); !Kind.empty())
        FailKind(Path, Kind);

    const auto [Temporary, File] = CreateBeside(Target, Path);
    // Says why, with errno as the step that failed left it, after removing the new file.
    const auto Abandon = [&, Temporary = Temporary, File = File](const char* Step, bool Open = true) {
        const std::string Reason = std::strerror(errno);
        if (Open)
            ::close(File);
        ::unlink(Temporary.c_str());
        Fail(Path, Reason, Step);
    };
    // A file replaced keeps its permissions; a new one gets the usual ones (0666 less the umask).
    struct stat Old {};
    if (::stat(Path.c_str(), &Old) == 0 && ::fchmod(File, Old.st_mode & 07777) != 0)
        Abandon(WordsNoop("Writing", "setting its permissions"));
    std::size_t Written = 0;
    while (Written < Bytes.size()) {
        const ssize_t Count = ::write(File, Bytes.data() + Written, Bytes.size() - Written);
        if (Count < 0 && errno == EINTR)
            continue;
        if (Count <= 0) {
            if (Count == 0)
                errno = EIO;
            Abandon(WordsNoop("Writing", "writing"));
        }
        Written += static_cast<std::size_t>(Count);
    }
    if (::fsync(File) != 0)
        Abandon(WordsNoop("Writing", "flushing to the disk"));
    if (::close(File) != 0)
        Abandon(WordsNoop("Writing", "closing"), false);
    if (::rename(Temporary.c_str(), Path.c_str()) != 0)
        Abandon(WordsNoop("Writing", "replacing the old file"), false);
}

} // namespace skerrow
