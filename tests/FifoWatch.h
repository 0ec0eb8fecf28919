// A named pipe that notices when it is opened for reading. A reader's open() of a pipe waits for
// a writer; a thread here keeps trying to open the pipe for writing without waiting, which works
// only while someone has it open for reading, and closes it again at once. So a reader that
// should have refused the pipe is seen, and gets an empty file instead of hanging the test.
#pragma once

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skerrow::test {

class TFifoWatch {
public:
    explicit TFifoWatch(std::string FifoPath) : Path(std::move(FifoPath))
    {
        if (::mkfifo(Path.c_str(), 0600) != 0)
            throw std::runtime_error("cannot make the named pipe " + Path);
        Watcher = std::thread([this] {
            while (!Stop) {
                const int Writer = ::open(Path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (Writer >= 0) {
                    struct stat Info {};
                    // The pipe, and not a file that took its name once it was moved away.
                    if (::fstat(Writer, &Info) == 0 && S_ISFIFO(Info.st_mode))
                        Opened = true;
                    ::close(Writer);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));  // a poll, not a wait for time
            }
        });
    }
    ~TFifoWatch()
    {
        Stop = true;
        Watcher.join();
    }
    TFifoWatch(const TFifoWatch&) = delete;
    TFifoWatch& operator=(const TFifoWatch&) = delete;

    const std::string& File() const { return Path; }
    // Someone opened the pipe for reading since the watch began.
    bool OpenedForReading() const { return Opened; }

private:
    std::string Path;
    std::atomic<bool> Stop{false};
    std::atomic<bool> Opened{false};
    std::thread Watcher;
};

} // namespace skerrow::test
