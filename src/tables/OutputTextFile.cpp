#include "tables/OutputTextFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "platform/CodePageConv.h"
#include "platform/File.h"

namespace
{
std::string FolderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}
}  // namespace

COutputTextFile::COutputTextFile(const CString& target, int codePage) : m_target(target), m_nCodePage(codePage)
{
    if (target.IsEmpty())
        CFileException::Throw(CFileException::badPath, ENOENT, target);
    const std::string path = target.str();
    const auto slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string pattern = FolderOf(path) + "/." + name + ".XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        CFileException::ThrowOsError(errno, target);
    m_tempPath = pattern;
    // A replaced file keeps its permissions; a new one gets the usual ones.
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) == 0)
        ::fchmod(fd, info.st_mode & 07777);
    else
    {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    m_file = ::fdopen(fd, "wb");
    if (!m_file)
    {
        const int error = errno;
        ::close(fd);
        ::unlink(m_tempPath.c_str());
        CFileException::ThrowOsError(error, target);
    }
    m_pending.reserve(kBlock + 4096);
}

COutputTextFile::~COutputTextFile()
{
    if (m_file)
        std::fclose(m_file);
    if (!m_tempPath.empty())
        ::unlink(m_tempPath.c_str());
}

void COutputTextFile::Fail(int osError)
{
    std::fclose(m_file);
    m_file = nullptr;
    ::unlink(m_tempPath.c_str());
    m_tempPath.clear();
    CFileException::ThrowOsError(osError ? osError : EIO, m_target);
}

void COutputTextFile::Flush(bool all)
{
    if (!m_bStarted)
    {
        m_bStarted = true;
        if (m_nCodePage == 65001 && std::fwrite("\xEF\xBB\xBF", 1, 3, m_file) != 3)
            Fail(errno);
    }
    std::size_t cut = m_pending.size();
    if (!all)
    {
        // Stateful code pages start each block afresh, so blocks end after a line feed.
        const auto feed = m_pending.rfind('\n');
        if (feed == std::string::npos)
            return;
        cut = feed + 1;
    }
    if (cut == 0)
        return;
    const std::string_view text(m_pending.data(), cut);
    if (m_nCodePage == 65001)
    {
        if (std::fwrite(text.data(), 1, text.size(), m_file) != text.size())
            Fail(errno);
    }
    else
    {
        const std::string bytes = EncodeToCodePage(m_nCodePage, text);
        if (std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size())
            Fail(errno);
    }
    m_pending.erase(0, cut);
}

void COutputTextFile::Commit()
{
    Flush(true);
    if (std::fflush(m_file) != 0)
        Fail(errno);
    if (std::fclose(m_file) != 0)
    {
        m_file = nullptr;
        const int error = errno;
        ::unlink(m_tempPath.c_str());
        m_tempPath.clear();
        CFileException::ThrowOsError(error, m_target);
    }
    m_file = nullptr;
    if (std::rename(m_tempPath.c_str(), m_target.c_str()) != 0)
    {
        const int error = errno;
        ::unlink(m_tempPath.c_str());
        m_tempPath.clear();
        CFileException::ThrowOsError(error, m_target);
    }
    m_tempPath.clear();
}
