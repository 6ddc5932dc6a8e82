/*
 * Writes a file through a temporary file beside it. The bytes go into a freshly created file, are
 * flushed with fsync and closed, and only then is that file renamed or linked into the target's
 * name. WriteBeside runs this shared sequence and takes the content as a callback.
 * WriteFileAtomically fills it from memory and keeps an existing file's permission bits, while
 * CopyFileContents streams a regular source file and carries over its mode and times. Each
 * function returns an errno value, 0 on success, which ErrorNumberText turns into text.
 */
#include "foundation/SafeFileWrite.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>

namespace
{
// Owns one file descriptor and closes it on destruction unless Close already did. Copying is
// deleted so that only one owner can close the number.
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
        // m_fd is cleared before closing, so the destructor never closes the number a second time,
        // even when close fails. A descriptor that was never open returns 0.
        return fd < 0 || ::close(fd) == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

// Loops because write may take fewer bytes than asked. Interrupted calls are retried, and any
// other failure returns its errno with the rest unwritten. For example, 100000 bytes written as
// 65536 and then 34464 take two rounds.
int WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty())
    {
        ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0)
        {
            if (errno == EINTR)
                continue;
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return 0;
}

// Puts the finished temporary file in the target's place. Without replace the target must not exist; a
// hard link gives that in one step where the file system has links.
int Install(const std::string& temp, const std::string& target, bool replace)
{
    if (replace)
        return ::rename(temp.c_str(), target.c_str()) == 0 ? 0 : errno;
    // link fails with EEXIST if the target exists, so no file is overwritten. On success the
    // content now has both names, and dropping the temporary one leaves only the target.
    if (::link(temp.c_str(), target.c_str()) == 0)
    {
        ::unlink(temp.c_str());
        return 0;
    }
    int error = errno;
    if (error == EEXIST)
        return error;
    struct stat st
    {
    };
    // Reached when link fails for another reason, as on file systems without hard links. Any
    // existing target, even a dangling symbolic link, since lstat does not follow it, is refused
    // before falling back to rename.
    if (::lstat(target.c_str(), &st) == 0)
        return EEXIST;
    return ::rename(temp.c_str(), target.c_str()) == 0 ? 0 : errno;
}

// Writes through fill into a new temporary file beside the target, then installs it.
int WriteBeside(const std::string& target, bool replace, const std::function<int(int)>& fill)
{
    // An empty target gives ENOENT before any file is created.
    if (target.empty())
        return ENOENT;
    // A new file, so the usual permissions (0666 less the umask) apply until fill sets others.
    static std::atomic<unsigned> s_counter{0};
    std::string temp;
    int raw = -1;
    // Up to 100 names are tried. The process id and a counter shared by all threads vary the name,
    // and O_EXCL refuses one that exists, so only EEXIST moves on to the next try. Target a.txt in
    // process 42 gives names like a.txt.~42.7.tmp.
    for (int attempt = 0; attempt < 100 && raw < 0; ++attempt)
    {
        temp = target + ".~" + std::to_string(::getpid()) + "." + std::to_string(s_counter++) + ".tmp";
        raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (raw < 0 && errno != EEXIST)
            return errno;
    }
    if (raw < 0)
        return EEXIST;
    Descriptor fd(raw);
    // fsync runs only after fill succeeds, and close always runs. The first error is the one kept.
    int error = fill(fd.Get());
    if (error == 0 && ::fsync(fd.Get()) != 0)
        error = errno;
    int closeError = fd.Close();
    if (error == 0)
        error = closeError;
    if (error == 0)
        error = Install(temp, target, replace);
    // On any failure, including a refused install, the temporary file is removed and the target is
    // left as it was.
    if (error != 0)
        ::unlink(temp.c_str());
    return error;
}
}  // namespace

int WriteFileAtomically(const std::string& path, std::string_view bytes)
{
    struct stat existing
    {
    };
    // Only an existing regular file passes its permission bits on; otherwise the new file keeps
    // the mode it was created with.
    const bool replacing = ::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode);
    return WriteBeside(path, true,
                       [&](int fd)
                       {
                           int error = WriteAll(fd, bytes);
                           // Permissions are set on the open temporary file, so the target appears
                           // with them already in place when renamed.
                           if (error == 0 && replacing && ::fchmod(fd, existing.st_mode & 07777) != 0)
                               error = errno;
                           return error;
                       });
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
    if (!S_ISREG(st.st_mode))
        return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    // Checked before any temporary file is made, so a refused copy writes nothing. Install checks
    // again at the end.
    if (!replace)
    {
        struct stat existing
        {
        };
        if (::lstat(target.c_str(), &existing) == 0)
            return EEXIST;
    }
    return WriteBeside(target, replace,
                       [&](int out)
                       {
                           // A 64 KiB buffer on the stack. Each read is written out in full before
                           // the next read.
                           char buffer[65536];
                           for (;;)
                           {
                               ssize_t got = ::read(in.Get(), buffer, sizeof buffer);
                               if (got < 0 && errno == EINTR)
                                   continue;
                               if (got < 0)
                                   return errno;
                               if (got == 0)
                                   break;
                               int error = WriteAll(out, std::string_view(buffer, static_cast<std::size_t>(got)));
                               if (error != 0)
                                   return error;
                           }
                           // Source mode and access and modification times are applied to the copy
                           // before install, so the target never shows the creation defaults.
                           struct timespec times[2] = {st.st_atim, st.st_mtim};
                           if (::fchmod(out, st.st_mode & 07777) != 0 || ::futimens(out, times) != 0)
                               return errno;
                           return 0;
                       });
}

std::string ErrorNumberText(int error)
{
    // strerrordesc_np gives the untranslated description, or null for an unknown number. For
    // example, 9999 would give "Unknown error 9999".
    if (error == 0)
        return "Success";
    const char* name = ::strerrordesc_np(error);
    return name ? std::string(name) : "Unknown error " + std::to_string(error);
}
