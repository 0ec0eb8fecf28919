// Running the tool in a child process, its three streams through temporary files.
#include "ToolRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Runs a program with posix_spawn and collects what it wrote and how it ended. RunProgram saves
// the given input to a temporary file, starts the child with its three streams redirected to
// files, waits for it, then reads the output back and removes the files. RunTool is the same call
// with the puzzle tool's path filled in.
extern char** environ;

namespace skerrow::test {

namespace {

// A file that cannot be opened leaves Text empty, so the caller gets an empty string and no error.
std::string Slurp(const std::filesystem::path& Path)
{
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

} // namespace

TToolRun RunTool(const std::vector<std::string>& Arguments, const std::string& In)
{
    return RunProgram(SKERROW_PUZZLE_TOOL, Arguments, In);
}

TToolRun RunProgram(const std::string& Program, const std::vector<std::string>& Arguments, const std::string& In,
                    long FileSizeLimit)
{
    static int Runs = 0;
    // The process id and the counter keep parallel test processes, and runs within one process,
    // off each other's files.
    const auto Base = std::filesystem::path(testing::TempDir()) /
                      ("skerrow-tool-" + std::to_string(::getpid()) + "-" + std::to_string(++Runs));
    const std::string InPath = Base.string() + ".in", OutPath = Base.string() + ".out",
                      ErrPath = Base.string() + ".err";
    // The unnamed stream closes at the semicolon, so the input is written out before the child
    // opens it.
    std::ofstream(InPath, std::ios::binary) << In;

    posix_spawn_file_actions_t Files;
    posix_spawn_file_actions_init(&Files);
    posix_spawn_file_actions_addopen(&Files, 0, InPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&Files, 1, OutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&Files, 2, ErrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> Words{Program};
    Words.insert(Words.end(), Arguments.begin(), Arguments.end());
    std::vector<char*> Argv;
    // Argv points into the strings of Words, so Words must not change until the child is started.
    for (std::string& Word : Words)
        Argv.push_back(Word.data());
    Argv.push_back(nullptr);
    // The child inherits the limit; this process has it only while it starts the child.
    rlimit Before{};
    ::getrlimit(RLIMIT_FSIZE, &Before);
    // Only the soft limit is lowered. The hard limit stays, so Before can be put back afterwards.
    if (FileSizeLimit >= 0) {
        const rlimit Limit{static_cast<rlim_t>(FileSizeLimit), Before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &Limit);
    }
    pid_t Child = 0;
    const int Failed = posix_spawn(&Child, Argv[0], &Files, nullptr, Argv.data(), environ);
    if (FileSizeLimit >= 0)
        ::setrlimit(RLIMIT_FSIZE, &Before);
    posix_spawn_file_actions_destroy(&Files);
    if (Failed != 0)
        throw std::runtime_error("cannot start " + Words[0]);
    int Wait = 0;
    ::waitpid(Child, &Wait, 0);

    // A child killed by a signal reports 128 plus the signal's number, as shells do: signal 9
    // gives 137.
    TToolRun Run{Slurp(OutPath), Slurp(ErrPath), WIFEXITED(Wait) ? WEXITSTATUS(Wait) : 128 + WTERMSIG(Wait)};
    for (const auto& Path : {InPath, OutPath, ErrPath})
        std::filesystem::remove(Path);
    return Run;
}

std::string FileText(const std::string& Path) { return Slurp(Path); }

std::string Fixture(const std::string& Name) { return std::string(SKERROW_TOOL_FIXTURES) + "/" + Name; }

} // namespace skerrow::test
