#include "foundation/system/SingleInstance.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "foundation/runtime/Job.h"
#include "foundation/runtime/JobList.h"
#include "foundation/text/ResourceText.h"
#include "platform/UserInterface.h"

IMPLEMENT_DYNAMIC(CSingleInstance, CObject)

namespace
{
// The whole of what a later copy may say. Nothing else that arrives is looked at.
constexpr char kBringToFront[] = "bring to front\n";
constexpr std::size_t kRequestLength = sizeof kBringToFront - 1;
// How long the first copy waits for a connected copy to say its request.
constexpr int kRequestWaitMs = 1000;

std::filesystem::path LockFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime)
        return runtime;
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && *config)
        return std::filesystem::path(config) / "quorvel";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".config" / "quorvel";
}

// The name becomes a file name; a separator in it must not lead out of the folder.
std::string SafeFileName(const CString& name)
{
    std::string file = name.str();
    for (char& ch : file)
    {
        if (ch == '/' || ch == '\0')
            ch = '_';
    }
    return file;
}

// FALSE when the path does not fit a socket address.
bool SocketAddress(const std::filesystem::path& path, sockaddr_un& address)
{
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    const std::string text = path.string();
    if (text.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return true;
}

// Only a copy started by the same user may ask.
bool FromThisUser(int connection)
{
    ucred peer{};
    socklen_t length = sizeof peer;
    return ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::geteuid();
}

// Reads what the connected copy says, up to one request's length, until it closes, the wait ends or the guard
// stops. TRUE when it said exactly the request.
bool ReadsRequest(int connection, int stop)
{
    char received[kRequestLength + 1];
    std::size_t count = 0;
    while (count <= kRequestLength)
    {
        pollfd fds[2] = {{connection, POLLIN, 0}, {stop, POLLIN, 0}};
        if (::poll(fds, 2, kRequestWaitMs) <= 0 || fds[1].revents != 0)
            return false;
        const ssize_t got = ::recv(connection, received + count, sizeof received - count, MSG_DONTWAIT);
        if (got == 0)
            break;
        if (got < 0)
        {
            if (errno == EAGAIN || errno == EINTR)
                continue;
            return false;
        }
        count += static_cast<std::size_t>(got);
    }
    return count == kRequestLength && std::memcmp(received, kBringToFront, kRequestLength) == 0;
}

// Asks the copy that listens at the path to come to the front; nothing is waited for.
void AskToComeToFront(const std::filesystem::path& path)
{
    sockaddr_un address;
    if (!SocketAddress(path, address))
        return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        ::send(fd, kBringToFront, kRequestLength, MSG_NOSIGNAL);
    ::close(fd);
}
}  // namespace

// The socket of the copy that holds the lock and the thread that waits on it. Each request is handed to the
// user-interface thread as a job.
class CSingleInstance::CListener
{
public:
    ~CListener()
    {
        if (m_thread.joinable())
        {
            const std::uint64_t one = 1;
            [[maybe_unused]] const ssize_t written = ::write(m_stop, &one, sizeof one);
            m_thread.join();
        }
        SetBringToFront({});
        if (m_socket >= 0)
        {
            ::close(m_socket);
            ::unlink(m_path.c_str());
        }
        if (m_stop >= 0)
            ::close(m_stop);
    }

    // Binds the socket at the path. Only the holder of the lock calls this, so a socket left there by a copy that
    // ended without cleaning up is its own to replace; anything else at the path is left alone and nobody listens.
    bool Listen(const std::filesystem::path& path)
    {
        sockaddr_un address;
        if (!SocketAddress(path, address))
            return false;
        struct stat existing;
        if (::lstat(path.c_str(), &existing) == 0)
        {
            if (!S_ISSOCK(existing.st_mode) || ::unlink(path.c_str()) != 0)
                return false;
        }
        m_socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_socket < 0)
            return false;
        if (::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        {
            ::close(m_socket);
            m_socket = -1;
            return false;
        }
        m_path = path;
        ::chmod(path.c_str(), 0600);
        m_stop = ::eventfd(0, EFD_CLOEXEC);
        if (m_stop < 0 || ::listen(m_socket, 4) != 0)
            return false;
        m_thread = std::thread([this] { Serve(); });
        return true;
    }

    void SetBringToFront(std::function<void()> bringToFront)
    {
        std::lock_guard<std::mutex> lock(m_handler->mutex);
        m_handler->bringToFront = std::move(bringToFront);
    }

private:
    struct Handler
    {
        std::mutex mutex;
        std::function<void()> bringToFront;
    };

    void Serve()
    {
        for (;;)
        {
            pollfd fds[2] = {{m_socket, POLLIN, 0}, {m_stop, POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0)
            {
                if (errno == EINTR)
                    continue;
                return;
            }
            if (fds[1].revents != 0 || (fds[0].revents & (POLLERR | POLLNVAL)) != 0)
                return;
            const int connection = ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0)
                continue;
            if (FromThisUser(connection) && ReadsRequest(connection, m_stop))
                Post();
            ::close(connection);
        }
    }

    // The job holds the handler, not the listener, which may be gone by the time the job runs. Jobs are only
    // appended from here: the list leaves everything else to the user-interface thread.
    void Post()
    {
        auto* job = new COJob(0, kBringToFrontJob,
                              [handler = m_handler]
                              {
                                  std::function<void()> bringToFront;
                                  {
                                      std::lock_guard<std::mutex> lock(handler->mutex);
                                      bringToFront = handler->bringToFront;
                                  }
                                  if (bringToFront)
                                      bringToFront();
                              });
        if (!theJobList.AppendJob(job))
            delete job;
    }

    std::shared_ptr<Handler> m_handler = std::make_shared<Handler>();
    std::filesystem::path m_path;
    int m_socket = -1;
    int m_stop = -1;
    std::thread m_thread;
};

CSingleInstance::CSingleInstance() = default;

CSingleInstance::~CSingleInstance()
{
    m_listener.reset();
    if (m_lockFile >= 0)
        ::close(m_lockFile);
}

BOOL CSingleInstance::Register(UINT resourceId)
{
    CString text = LoadStr(resourceId);
    if (!text.IsEmpty())
    {
        int lineEnd = text.Find('\n');
        m_strName = lineEnd >= 0 ? text.Left(lineEnd) : text;
    }
    m_strName += " Class";

    std::filesystem::path folder = LockFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string fileName = SafeFileName(m_strName);
    const std::filesystem::path socketPath = folder / (fileName + ".sock");
    int fd = ::open((folder / (fileName + ".lock")).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
    {
        GetUserInterface().MessageBox("Failed to register window class!", "Quorvel", MB_OK | MB_ICONERROR);
        return FALSE;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        ::close(fd);
        m_hMutex = 0;
        m_heldElsewhere = TRUE;
        AskToComeToFront(socketPath);
        return FALSE;
    }
    m_lockFile = fd;
    m_hMutex = fd;
    // A copy that cannot listen still holds the lock; later copies then only find it taken.
    auto listener = std::make_unique<CListener>();
    if (listener->Listen(socketPath))
    {
        listener->SetBringToFront(m_bringToFront);
        m_listener = std::move(listener);
    }
    return TRUE;
}

void CSingleInstance::SetBringToFront(std::function<void()> bringToFront)
{
    m_bringToFront = std::move(bringToFront);
    if (m_listener)
        m_listener->SetBringToFront(m_bringToFront);
}
