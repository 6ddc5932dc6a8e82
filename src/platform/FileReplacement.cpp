#include "platform/FileReplacement.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "platform/SystemErrorText.h"
#include "platform/WriteFault.h"

IMPLEMENT_DYNAMIC(CNotRegularFileException, CFileException)
IMPLEMENT_DYNAMIC(CMissingFolderException, CFileException)

namespace
{
// --- temporary files removed when a signal ends the process ---------------------------------------------
// A process ended by a signal runs no destructors, so the live temporary files are listed where a signal handler
// can reach them with async-signal-safe calls only: fixed slots holding the path, each with an atomic state. The
// handler removes every listed file and raises the signal again at its default disposition, so the process still
// ends by the signal it received, as whoever started it expects.

constexpr int kSlotCount = 64;
constexpr std::size_t kPathCapacity = 4096;
enum SlotState : int
{
    kFree,
    kFilling,
    kLive
};
struct TemporarySlot
{
    std::atomic<int> state{kFree};
    char path[kPathCapacity];
};
static_assert(std::atomic<int>::is_always_lock_free, "the signal handler needs lock-free slot states");

TemporarySlot g_slots[kSlotCount];
// The signals that end a process by default without a program error: a terminal that closes (SIGHUP), the
// quit key (SIGQUIT), the interrupt key (SIGINT) and a plain kill (SIGTERM).
constexpr int kCleanedSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

extern "C" void RemoveTemporaryFilesOnSignal(int signal)
{
    const int savedErrno = errno;
    for (TemporarySlot& slot : g_slots)
        if (slot.state.load(std::memory_order_acquire) == kLive)
            ::unlink(slot.path);
    struct sigaction fallback
    {
    };
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    // Blocked while this handler runs, the signal reaches the default disposition once it returns.
    ::raise(signal);
    errno = savedErrno;
}

void InstallSignalHandler()
{
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       for (std::size_t i = 0; i < std::size(kCleanedSignals); ++i)
                       {
                           struct sigaction current
                           {
                           };
                           if (::sigaction(kCleanedSignals[i], nullptr, &current) != 0)
                               continue;
                           // A signal the process ignores (as under nohup) stays ignored.
                           if (!(current.sa_flags & SA_SIGINFO) && current.sa_handler == SIG_IGN)
                               continue;
                           struct sigaction handler
                           {
                           };
                           handler.sa_handler = RemoveTemporaryFilesOnSignal;
                           sigemptyset(&handler.sa_mask);
                           handler.sa_flags = SA_RESTART;
                           ::sigaction(kCleanedSignals[i], &handler, nullptr);
                       }
                   });
}

// Lists the path for the handler; -1 when it is too long or every slot is taken (the file is then still
// removed on every other way out).
int ListTemporaryFile(const std::string& path)
{
    InstallSignalHandler();
    if (path.size() >= kPathCapacity)
        return -1;
    for (int i = 0; i < kSlotCount; ++i)
    {
        int expected = kFree;
        if (!g_slots[i].state.compare_exchange_strong(expected, kFilling, std::memory_order_acquire))
            continue;
        std::memcpy(g_slots[i].path, path.c_str(), path.size() + 1);
        g_slots[i].state.store(kLive, std::memory_order_release);
        return i;
    }
    return -1;
}

// Holds the cleaned signals back while a temporary file is made and listed: a signal between the two would end
// the process with the file left behind. A signal that comes meanwhile is delivered when the guard goes.
class CleanedSignalsHeldBack
{
public:
    CleanedSignalsHeldBack()
    {
        InstallSignalHandler();
        sigset_t held;
        ::sigemptyset(&held);
        for (const int signal : kCleanedSignals)
            ::sigaddset(&held, signal);
        ::pthread_sigmask(SIG_BLOCK, &held, &m_previous);
    }
    ~CleanedSignalsHeldBack() { ::pthread_sigmask(SIG_SETMASK, &m_previous, nullptr); }
    CleanedSignalsHeldBack(const CleanedSignalsHeldBack&) = delete;
    CleanedSignalsHeldBack& operator=(const CleanedSignalsHeldBack&) = delete;

private:
    sigset_t m_previous{};
};

void UnlistTemporaryFile(int slot)
{
    if (slot >= 0)
        g_slots[slot].state.store(kFree, std::memory_order_release);
}

// --- paths ------------------------------------------------------------------------------------------------

std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows symbolic links to the path of the file they name, which need not exist yet; ELOOP after too many.
int ResolveLinks(const std::string& path, std::string& resolved)
{
    resolved = path;
    for (int hop = 0; hop < 40; ++hop)
    {
        struct stat st
        {
        };
        if (::lstat(resolved.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return 0;
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t length = ::readlink(resolved.c_str(), link.data(), link.size());
        if (length < 0)
            return errno;
        link.resize(static_cast<std::size_t>(length));
        resolved = !link.empty() && link[0] == '/' ? link : FolderOf(resolved) + "/" + link;
    }
    return ELOOP;
}

void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    // Makes the rename itself durable; some file systems refuse to sync a folder, which costs nothing else.
    ::fsync(fd);
    ::close(fd);
}

// Puts the finished temporary file at the target unless something is there by now: a hard link does that in
// one step where the file system has links.
int InstallWithoutReplacing(const std::string& temp, const std::string& target)
{
    if (::link(temp.c_str(), target.c_str()) == 0)
    {
        ::unlink(temp.c_str());
        return 0;
    }
    const int error = errno;
    if (error == EEXIST)
        return error;
    struct stat st
    {
    };
    if (::lstat(target.c_str(), &st) == 0)
        return EEXIST;
    return ::rename(temp.c_str(), target.c_str()) == 0 ? 0 : errno;
}

// The failure of a step that made or renamed a file in the folder: a name that is not found there means that the
// folder is not there, which the failure names, since "not found" would speak of the file that was to be made.
ReplaceStatus FailedInFolder(int error, const std::string& folder)
{
    ReplaceStatus status{error};
    struct stat st
    {
    };
    if (error == ENOENT && ::stat(folder.c_str(), &st) != 0 && errno == ENOENT)
        status.missingFolder = folder;
    return status;
}

}  // namespace

const char* FileTypeName(unsigned type)
{
    switch (type)
    {
        case S_IFCHR:
        case S_IFBLK:
            return "ein Gerät";
        case S_IFIFO:
            return "eine Pipe";
        case S_IFSOCK:
            return "ein Socket";
        case S_IFDIR:
            return "ein Ordner";
        default:
            return "keine Datei";
    }
}

// --- status -----------------------------------------------------------------------------------------------

int ReplaceStatus::ErrorNumber() const
{
    return notRegularFile ? EINVAL : osError;
}

std::string ReplaceStatus::Reason() const
{
    if (notRegularFile)
        return std::string("Das Ziel ist keine gewöhnliche Datei, sondern ") + FileTypeName(fileType) +
               ", und wird nicht ersetzt.";
    if (!missingFolder.empty())
        return CMissingFolderException::FolderReason(CString(missingFolder)).str();
    return SystemErrorText(osError);
}

void ReplaceStatus::Throw(const CString& fileName) const
{
    const CString name = failedPath.empty() ? fileName : CString(failedPath);
    if (notRegularFile)
        throw CNotRegularFileException(name, fileType);
    if (!missingFolder.empty())
        throw CMissingFolderException(name, CString(missingFolder));
    CFileException::ThrowWriteError(osError ? osError : EIO, name);
}

CString ReplaceStatus::FailureText(const CString& fileName) const
{
    // The words belong to the exceptions that Throw makes; a caller that reports the status instead of throwing it
    // borrows them. Only a failure comes here, so the throw costs nothing that matters.
    try
    {
        Throw(fileName);
    }
    catch (const CFileException& error)
    {
        return WriteFailureText(error);
    }
}

BOOL CNotRegularFileException::GetErrorMessage(CString& message) const
{
    message = m_strFileName + " ist keine gewöhnliche Datei, sondern " + FileTypeName(m_fileType) +
              ", und wird nicht ersetzt.";
    return TRUE;
}

CString CMissingFolderException::FolderReason(const CString& folder)
{
    return "Der Ordner " + folder + " ist nicht vorhanden";
}

CString CMissingFolderException::GetWriteReason() const
{
    return FolderReason(m_strFolder);
}

// --- the replacement --------------------------------------------------------------------------------------

FileReplacement::~FileReplacement()
{
    Discard();
}

ReplaceStatus FileReplacement::Begin(const std::string& target, ReplaceMode mode)
{
    Discard();
    m_mode = mode;
    if (target.empty())
        return {ENOENT};
    struct stat st
    {
    };
    if (mode == ReplaceMode::KeepExisting && ::lstat(target.c_str(), &st) == 0)
        return {EEXIST};
    std::string resolved;
    if (const int error = ResolveLinks(target, resolved))
        return {error};
    const bool exists = ::stat(resolved.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode))
        return {0, true, static_cast<unsigned>(st.st_mode & S_IFMT)};
    const std::string name = NameOf(resolved);
    if (name.empty() || name == "." || name == "..")
        return {EISDIR};

    // A name of our own beside the target; O_EXCL makes sure it is a new file, and 0666 lets the umask give
    // the usual permissions to a new target.
    static std::atomic<unsigned> s_counter{0};
    const std::string prefix = FolderOf(resolved) + "/." + name + ".";
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt)
    {
        const auto now = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
        const unsigned long long mix =
            (now ^ (static_cast<unsigned long long>(::getpid()) << 20) ^ (s_counter++ * 0x9E3779B97F4A7C15ull));
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%06llx", (mix ^ (mix >> 29)) & 0xFFFFFFull);
        const std::string temp = prefix + suffix;
        const CleanedSignalsHeldBack heldBack;
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0)
        {
            if (errno == EEXIST)
                continue;
            return FailedInFolder(errno, FolderOf(resolved));
        }
        m_fd = fd;
        m_temp = temp;
        m_slot = ListTemporaryFile(temp);
    }
    if (m_fd < 0)
        return {EEXIST};
    m_target = resolved;
    if (exists && ::fchmod(m_fd, st.st_mode & 07777) != 0)
    {
        const int error = errno;
        Discard();
        return {error};
    }
    return {};
}

int FileReplacement::Write(std::string_view bytes)
{
    return m_fd < 0 ? EBADF : WriteFully(m_fd, bytes);
}

ReplaceStatus FileReplacement::Commit(const std::string& backupPath)
{
    if (m_fd < 0)
        return {EBADF};
    if (const int fault = InjectedWriteFault())
    {
        Discard();
        return {fault};
    }
    int error = ::fsync(m_fd) == 0 ? 0 : errno;
    // A failed close can mean lost data on some file systems; the descriptor is gone either way.
    if (::close(m_fd) != 0 && error == 0)
        error = errno;
    m_fd = -1;
    if (error != 0)
    {
        Discard();
        return {error};
    }
    struct stat st
    {
    };
    const bool keepBackup =
        !backupPath.empty() && m_mode == ReplaceMode::Overwrite && ::lstat(m_target.c_str(), &st) == 0;
    if (keepBackup && ::rename(m_target.c_str(), backupPath.c_str()) != 0)
    {
        error = errno;
        Discard();
        return {.osError = error, .failedPath = backupPath};
    }
    if (m_mode == ReplaceMode::KeepExisting)
        error = InstallWithoutReplacing(m_temp, m_target);
    else if (::rename(m_temp.c_str(), m_target.c_str()) != 0)
        error = errno;
    if (error != 0)
    {
        if (keepBackup)
            ::rename(backupPath.c_str(), m_target.c_str());
        Discard();
        return FailedInFolder(error, FolderOf(m_target));
    }
    UnlistTemporaryFile(m_slot);
    m_slot = -1;
    m_temp.clear();
    SyncFolder(FolderOf(m_target));
    return {};
}

void FileReplacement::Discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temp.empty())
        ::unlink(m_temp.c_str());
    // Unlisted only now, so that a signal on the way still finds the file.
    UnlistTemporaryFile(m_slot);
    m_slot = -1;
    m_temp.clear();
}

int WriteFully(int fd, std::string_view bytes)
{
    while (!bytes.empty())
    {
        if (const int fault = InjectedWriteFault())
            return fault;
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

ReplaceStatus ReplaceFileContent(const std::string& target, std::string_view bytes, ReplaceMode mode)
{
    FileReplacement file;
    ReplaceStatus status = file.Begin(target, mode);
    if (!status.Ok())
        return status;
    if (const int error = file.Write(bytes))
        return {error};
    return file.Commit();
}

ReplaceStatus ReplaceFileContent(const std::string& target, const std::function<int(int fd)>& write, ReplaceMode mode)
{
    FileReplacement file;
    ReplaceStatus status = file.Begin(target, mode);
    if (!status.Ok())
        return status;
    if (const int error = write(file.Descriptor()))
        return {error};
    return file.Commit();
}
