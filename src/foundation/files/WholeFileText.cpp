/*
 * Whole-file text reading and writing, a newer-than copy and existence tests on POSIX calls. Reads
 * go through ReadAll, which accepts only regular files; writes build the final bytes with the
 * chosen line ends and hand them to ReplaceFileContent. FileExists turns a last path component
 * containing "*" or "?" into a folder scan matched by WildcardMatch.
 */
#include "foundation/files/WholeFileText.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "foundation/files/SafeFileWrite.h"
#include "foundation/text/FieldSplitter.h"
#include "platform/FileReplacement.h"

namespace
{
// Closes its descriptor when it leaves scope, so every early return in ReadAll releases the file;
// copying is deleted so it is closed once.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return m_fd; }
    // Closes now and tells whether that worked; a failed close can mean lost data on some file systems.
    bool Close()
    {
        int fd = m_fd;
        m_fd = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int m_fd;
};

// Reads to the end into a local string, retrying reads cut short by a signal; out is swapped in
// only on success and stays as it was after any failure.
bool ReadAll(const std::string& path, std::string& out)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0)
        return false;
    struct stat st
    {
    };
    if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    std::string data;
    data.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;)
    {
        ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (got == 0)
            break;
        data.append(buffer, static_cast<std::size_t>(got));
    }
    out.swap(data);
    return true;
}

// The text before the last "/": "/a/b" gives "/a", "/b" gives "/", and "b" gives ".".
std::string FolderOf(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Windows-style wildcards: "*" any run of characters, "?" one character; nothing else is special.
bool WildcardMatch(std::string_view pattern, std::string_view name)
{
    // Backtracking match: starP and starN remember the last "*" and where in the name it began; on
    // a mismatch the star takes one more character and matching resumes after it. For "*.txt"
    // against "a.txt" the "." first meets "a", the star takes "a", then ".txt" matches. Literal
    // characters compare byte for byte, so case counts.
    std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size())
    {
        if (p < pattern.size() && pattern[p] == '*')
        {
            starP = p++;
            starN = n;
        }
        else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n]))
        {
            if (pattern[p] == '?')
            {
                // "?" stands for one character, not one byte.
                std::size_t pos = n;
                DecodeUtf8At(name, pos);
                n = pos;
            }
            else
            {
                ++n;
            }
            ++p;
        }
        else if (starP != std::string_view::npos)
        {
            p = starP + 1;
            std::size_t pos = starN;
            DecodeUtf8At(name, pos);
            n = starN = pos;
        }
        else
        {
            return false;
        }
    }
    // Stars left at the end match the empty rest; any other leftover pattern fails.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}
}  // namespace

BOOL ReadTextFile(const CString& path, CString* text, int /*ignored*/, BOOL utf8)
{
    if (!text || !FileExists(path))
        return FALSE;
    std::string bytes;
    if (!ReadAll(path.str(), bytes))
        return FALSE;
    // The program's own text is UTF-8, so UTF-8 files need no conversion; invalid bytes in a file that claims
    // to be UTF-8 are made visible rather than passed on.
    CString result(utf8 ? SanitizeUtf8(bytes) : std::move(bytes));
    // Order matters: "\r\n" goes first so it becomes one line end, not two, then "\n\r", then a
    // lone "\r". "a\r\nb\rc" gives "a\nb\nc".
    result.Replace("\r\n", "\n");
    result.Replace("\n\r", "\n");
    result.Replace('\r', '\n');
    *text = std::move(result);
    return TRUE;
}

BOOL ReadTextFileLines(const CString& path, CStringArray* lines)
{
    CString text;
    if (!lines || !ReadTextFile(path, &text, 0, FALSE))
        return FALSE;
    SplitFields(text, lines, '\n', 65535);
    return TRUE;
}

BOOL WriteTextFile(const CString& path, const CString* text, BOOL lf, BOOL /*utf8*/)
{
    if (!text)
        return FALSE;
    CString copy(*text);
    if (lf)
    {
        copy.Replace("\r\n", "\n");
        copy.Replace('\r', '\n');
    }
    else
    {
        // Carriage returns go before "\n" becomes "\r\n", so existing "\r\n" is not doubled:
        // "a\r\nb\n" gives "a\r\nb\r\n".
        copy.Remove('\r');
        copy.Replace("\n", "\r\n");
    }
    // Text is UTF-8 inside the program, so with and without the flag the bytes are the same.
    return ReplaceFileContent(path.str(), copy.view()).Ok() ? TRUE : FALSE;
}

BOOL WriteLines(const CString& path, const CStringArray* lines)
{
    std::string bytes;
    // Null lines still write, leaving an empty file.
    if (lines)
    {
        for (const CString& line : *lines)
        {
            for (char c : line.view())
            {
                if (c == '\n')
                    bytes += '\r';
                bytes += c;
            }
            bytes += "\r\n";
        }
    }
    return ReplaceFileContent(path.str(), bytes).Ok() ? TRUE : FALSE;
}

BOOL CopyFileIfNewer(const CString& source, const CString& target)
{
    if (source == target)
        return TRUE;
    struct stat src
    {
    };
    struct stat dst
    {
    };
    bool haveSource = ::stat(source.c_str(), &src) == 0;
    // A missing target means copy. Times compare by seconds, then nanoseconds; an equal time
    // counts as not older, so nothing is copied.
    if (haveSource && ::stat(target.c_str(), &dst) == 0)
    {
        bool targetEarlier = dst.st_mtim.tv_sec < src.st_mtim.tv_sec ||
                             (dst.st_mtim.tv_sec == src.st_mtim.tv_sec && dst.st_mtim.tv_nsec < src.st_mtim.tv_nsec);
        if (!targetEarlier)
            return TRUE;
    }
    // A source that is missing, a folder or another non-regular file is refused here.
    if (!haveSource || !S_ISREG(src.st_mode))
        return FALSE;
    // The copy keeps the source's permissions and times.
    return CopyFileContents(source.str(), target.str(), true) == 0 ? TRUE : FALSE;
}

BOOL FileExists(const CString& path)
{
    const std::string& p = path.str();
    if (p.empty())
        return FALSE;
    std::size_t slash = p.rfind('/');
    std::string_view name = slash == std::string::npos ? std::string_view(p) : std::string_view(p).substr(slash + 1);
    // Without wildcards folders count too, since PathExists takes anything stat finds.
    if (name.find_first_of("*?") == std::string_view::npos)
        return PathExists(path);

    // Only the last component is a pattern; the folder part is opened as it stands.
    DIR* dir = ::opendir(FolderOf(p).c_str());
    if (!dir)
        return FALSE;
    // "*.*" means every name, also those without a dot, as the wildcard has always meant to users.
    bool everything = name == "*.*";
    BOOL found = FALSE;
    while (struct dirent* entry = ::readdir(dir))
    {
        std::string_view entryName(entry->d_name);
        if (entryName == "." || entryName == "..")
            continue;
        if (everything || WildcardMatch(name, entryName))
        {
            found = TRUE;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

BOOL PathExists(const CString& path)
{
    struct stat st
    {
    };
    return !path.IsEmpty() && ::stat(path.c_str(), &st) == 0 ? TRUE : FALSE;
}
