#pragma once
// Counts how often one file of a folder was replaced by a file renamed onto its name, as the kernel reports it
// (inotify), so a test can tell how many times a writer put the file in place without any hook in the writer.

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace qvtest
{
class FileReplacementCounter
{
public:
    // Watches the folder, which must exist, from now on.
    FileReplacementCounter(const std::filesystem::path& folder, std::string name) : m_name(std::move(name))
    {
        m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        // The kernel merges an event into an identical one still unread, so two renames onto the name in a row
        // would count once; the rename's other half, the temporary name moved away, keeps them apart.
        if (m_fd >= 0 && inotify_add_watch(m_fd, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO) < 0)
        {
            close(m_fd);
            m_fd = -1;
        }
    }
    ~FileReplacementCounter()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    FileReplacementCounter(const FileReplacementCounter&) = delete;
    FileReplacementCounter& operator=(const FileReplacementCounter&) = delete;

    bool Watching() const { return m_fd >= 0; }

    // The replacements since the counter was made; -1 when the folder could not be watched.
    int Count()
    {
        if (m_fd < 0)
            return -1;
        alignas(inotify_event) char buffer[16384];
        for (ssize_t n; (n = read(m_fd, buffer, sizeof buffer)) > 0;)
        {
            for (char* p = buffer; p < buffer + n;)
            {
                const auto* event = reinterpret_cast<const inotify_event*>(p);
                if ((event->mask & IN_MOVED_TO) && event->len > 0 && m_name == event->name)
                    ++m_count;
                p += sizeof(inotify_event) + event->len;
            }
        }
        return m_count;
    }

private:
    std::string m_name;
    int m_fd = -1;
    int m_count = 0;
};
}  // namespace qvtest
