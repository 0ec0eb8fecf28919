#include "files/WholeFile.h"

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

// Why Path cannot be replaced by a new file when something other than a file or a folder is there
// (a pipe or a device stays what it is); null when nothing stops it.
const char* NotReplaceable(const std::string& Path)
{
    struct stat Info {};
    if (::stat(Path.c_str(), &Info) != 0 || S_ISREG(Info.st_mode) || S_ISDIR(Info.st_mode))
        return nullptr;
    if (S_ISFIFO(Info.st_mode))
        return WordsNoop("Writing", "it is a named pipe (FIFO)");
    if (S_ISCHR(Info.st_mode) || S_ISBLK(Info.st_mode))
        return WordsNoop("Writing", "it is a device");
    if (S_ISSOCK(Info.st_mode))
        return WordsNoop("Writing", "it is a socket");
    return WordsNoop("Writing", "it is no regular file");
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

TWriteError::TWriteError(const std::string& Path, std::string Cause, const std::string& Step)
    : std::runtime_error("cannot write '" + Path + "': " + Cause + (Step.empty() ? "" : " (" + Step + ")")),
      FCause(std::move(Cause)), FStep(Step)
{
}

void WriteWholeFile(const std::string& Path, std::string_view Bytes)
{
    const std::filesystem::path Target(Path);
    std::error_code Ignored;
    if (Path.empty())
        Fail(Path, WordsNoop("Writing", "no file named"));
    if (!Target.has_filename() || std::filesystem::is_directory(Target, Ignored))
        Fail(Path, WordsNoop("Writing", "it is a folder"));
    if (const char* Why = NotReplaceable(Path))
        Fail(Path, Why);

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
