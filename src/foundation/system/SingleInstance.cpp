#include "foundation/system/SingleInstance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "foundation/text/ResourceText.h"
#include "platform/UserInterface.h"

IMPLEMENT_DYNAMIC(CSingleInstance, CObject)

namespace
{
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
std::string LockFileName(const CString& name)
{
    std::string file = name.str();
    for (char& ch : file)
    {
        if (ch == '/' || ch == '\0')
            ch = '_';
    }
    return file + ".lock";
}
}  // namespace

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
    int fd = ::open((folder / LockFileName(m_strName)).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
    {
        GetUserInterface().MessageBox("Failed to register window class!", "Quorvel", MB_OK | MB_ICONERROR);
        return FALSE;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    {
        ::close(fd);
        m_hMutex = 0;
        return FALSE;
    }
    // Left open on purpose: the lock lives as long as the process.
    m_hMutex = fd;
    return TRUE;
}
