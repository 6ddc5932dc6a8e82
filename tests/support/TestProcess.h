#pragma once
// Test helpers beyond TestSupport.h: a program started in the background, a limit on the size of written
// files, the names in a folder and a socket file.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/TestSupport.h"

namespace qvtest
{
// Limits the size of files this process writes (RLIMIT_FSIZE) for the lifetime of the object, with SIGXFSZ
// ignored, so a write past the limit fails with EFBIG. Unlike taking away permissions this holds for root too.
class ScopedFileSizeLimit
{
public:
    explicit ScopedFileSizeLimit(unsigned long bytes);
    ~ScopedFileSizeLimit();
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    unsigned long m_savedCurrent = 0;
    void (*m_savedHandler)(int) = nullptr;
};

// A program running in the background; its output goes to files that Wait reads once it has ended.
class StartedProgram
{
public:
    StartedProgram(StartedProgram&&) noexcept;
    // Waits for the program unless Wait was called.
    ~StartedProgram();
    // The process id; -1 when the start failed or the program was waited for.
    int Pid() const { return m_pid; }
    // Whether the program has ended (it is then waited for); does not block.
    bool HasEnded();
    ProcessResult Wait();

private:
    StartedProgram();
    friend StartedProgram StartProgram(const std::string&, const std::vector<std::string>&,
                                       const std::filesystem::path&, const std::vector<std::string>&);
    std::unique_ptr<TempDir> m_capture;
    int m_pid = -1;
    bool m_ended = false;
    int m_status = 0;
    std::string m_spawnError;
};

// Starts a program with the given arguments in a working folder; environment changes are "NAME=value"
// entries or "-NAME" to remove a variable.
StartedProgram StartProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::filesystem::path& workDir, const std::vector<std::string>& envChanges = {});
// The names in a folder, sorted, so that a file left behind shows in a failure message.
std::vector<std::string> FolderNames(const std::filesystem::path& folder);
// The paths of everything below a folder relative to it, folders with a trailing "/", sorted.
std::vector<std::string> FolderTree(const std::filesystem::path& root);

// A Unix socket bound to a path for the lifetime of the object, so that the path names a socket: a file that is
// no regular file. The socket file stays when the object goes.
class SocketFile
{
public:
    explicit SocketFile(const std::filesystem::path& path);
    ~SocketFile();
    SocketFile(const SocketFile&) = delete;
    SocketFile& operator=(const SocketFile&) = delete;
    // False when the socket could not be made or bound (a path too long for a socket address, say).
    bool IsBound() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};
}  // namespace qvtest
