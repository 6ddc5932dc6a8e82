/*
 * Writes and copies files through ReplaceFileContent, which takes either the finished bytes or a
 * callback that fills the output descriptor it is handed. CopyFileContents checks the source
 * before the target is touched, then streams it in 64 KiB blocks and gives the copy the source's
 * permission bits and access and modification times.
 */
#include "foundation/files/SafeFileWrite.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/FileReplacement.h"

namespace
{
// Owns one descriptor and closes it when it leaves scope, so every early return in the copy
// releases the source; a negative value means none, and copying is deleted so the descriptor is
// closed only once.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }
    // Closes now; a failed close can mean lost data on some file systems.
    int Close()
    {
        int fd = m_fd;
        m_fd = -1;
        return fd < 0 || ::close(fd) == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

}  // namespace

int WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    return ReplaceFileContent(path, bytes).ErrorNumber();
}

int CopyFileContents(const std::string& source, const std::string& target, bool replace)
{
    // Non-blocking, so a pipe in the source's place cannot stall the copy; it is refused below.
    Descriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (in.Get() < 0)
        return errno;
    struct stat st
    {
    };
    if (::fstat(in.Get(), &st) != 0)
        return errno;
    // Only regular files are copied: a folder gives EISDIR, anything else (pipe, device, socket)
    // EINVAL.
    if (!S_ISREG(st.st_mode))
        return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    const ReplaceMode mode = replace ? ReplaceMode::Overwrite : ReplaceMode::KeepExisting;
    return ReplaceFileContent(
               target,
               [&](int out)
               {
                   char buffer[65536];
                   for (;;)
                   {
                       ssize_t got = ::read(in.Get(), buffer, sizeof buffer);
                       // A read interrupted by a signal is retried rather than reported.
                       if (got < 0 && errno == EINTR)
                           continue;
                       if (got < 0)
                           return errno;
                       if (got == 0)
                           break;
                       int error = WriteFully(out, std::string_view(buffer, static_cast<std::size_t>(got)));
                       if (error != 0)
                           return error;
                   }
                   struct timespec times[2] = {st.st_atim, st.st_mtim};
                   if (::fchmod(out, st.st_mode & 07777) != 0 || ::futimens(out, times) != 0)
                       return errno;
                   return 0;
               },
               mode)
        .ErrorNumber();
}
