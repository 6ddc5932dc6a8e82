/*
 * Finds the user's folders by the XDG rules, the temporary folder and fresh temporary files, the
 * program's own path and environment values. Helpers in the unnamed namespace read environment
 * variables and the password database, build the XDG base folders and read user-dirs.dirs, and the
 * exported functions wrap their results in CString. Temporary files pass through GetTempFolder,
 * then PrivateTempFolder, then MakeTempFileName. PrivateTempFolder keeps per-process state behind
 * a mutex. An empty text signals failure at every layer, and each function that joins paths checks
 * for it first.
 */
#include "foundation/system/SystemFolders.h"

#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace
{
std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string HomeFolder()
{
    std::string home = Environment("HOME");
    if (!home.empty())
        return home;
    // Used only when HOME is empty: the password database entry of the effective user. The buffer
    // holds the entry's strings, and any failure, a too small buffer included, gives an empty
    // string.
    std::vector<char> buffer(16384);
    struct passwd entry
    {
    };
    struct passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return found->pw_dir;
    return std::string();
}

// An XDG base folder: the variable when it holds an absolute path (the XDG rules ignore relative ones),
// else the default below the home folder.
std::string XdgBase(const char* variable, const char* homeRelativeDefault)
{
    std::string value = Environment(variable);
    if (!value.empty() && value[0] == '/')
        return value;
    std::string home = HomeFolder();
    // With HOME=/home/u and no absolute XDG_DATA_HOME this gives "/home/u/.local/share". Without a
    // home folder the result stays empty rather than becoming a path from the root.
    return home.empty() ? std::string() : home + "/" + homeRelativeDefault;
}

std::string DataHome()
{
    return XdgBase("XDG_DATA_HOME", ".local/share");
}

std::string ConfigHome()
{
    return XdgBase("XDG_CONFIG_HOME", ".config");
}

// A user folder named in user-dirs.dirs ("XDG_DESKTOP_DIR="$HOME/Desktop""), or the default below home.
std::string UserDir(const std::string& key, const char* homeRelativeDefault)
{
    const std::string home = HomeFolder();
    std::string config = ConfigHome();
    if (!config.empty())
    {
        std::ifstream file(config + "/user-dirs.dirs");
        std::string line;
        while (std::getline(file, line))
        {
            // A line matches only when the key is followed directly by "=", so a longer key with
            // the same start, an indented line or a comment line is passed over.
            if (line.compare(0, key.size() + 1, key + "=") != 0)
                continue;
            std::string value = line.substr(key.size() + 1);
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            // Traced: "$HOME/Desktop/" with home "/home/u" becomes "/home/u/Desktop/" and then
            // loses its trailing "/". Without a home folder "$HOME" stays, the value is not
            // absolute, and the search goes on to later lines.
            if (value.compare(0, 5, "$HOME") == 0 && !home.empty())
                value = home + value.substr(5);
            if (!value.empty() && value[0] == '/')
            {
                while (value.size() > 1 && value.back() == '/')
                    value.pop_back();
                return value;
            }
        }
    }
    return home.empty() ? std::string() : home + "/" + homeRelativeDefault;
}

std::string WithSubfolder(const std::string& base, const char* name)
{
    return base.empty() ? std::string() : base + "/" + name;
}

// The folder is ours alone: a real folder (no link), owned by us, closed to everyone else.
bool IsPrivateFolder(const std::string& path)
{
    struct stat st
    {
    };
    // lstat does not follow a symbolic link, so a link to a folder fails the S_ISDIR test; 077
    // covers every group and other permission bit.
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

// The user's private folder below the temporary folder. When the usual name is taken by something that
// is not ours, this process makes a folder of its own with an unpredictable name.
std::string PrivateTempFolder()
{
    static std::mutex s_mutex;
    static std::map<std::string, std::string> s_fallbacks;
    std::lock_guard<std::mutex> lock(s_mutex);

    std::string temp = GetTempFolder().str();
    std::string usual = temp + "quorvel-" + std::to_string(::geteuid());
    // EEXIST means the name was already there, possibly made by another user or as a link.
    // IsPrivateFolder decides whether it may be used; otherwise the fallback below is taken.
    if ((::mkdir(usual.c_str(), 0700) == 0 || errno == EEXIST) && IsPrivateFolder(usual))
        return usual;

    // Fallbacks are kept per temporary folder, as TMPDIR can differ between calls. A kept one is
    // reused only while it still passes the same check.
    auto known = s_fallbacks.find(temp);
    if (known != s_fallbacks.end() && IsPrivateFolder(known->second))
        return known->second;
    std::string pattern = temp + "quorvel-XXXXXX";
    // mkdtemp replaces the six X in place and creates the folder with mode 0700; on failure the
    // empty text reaches MakeTempFileName.
    if (!::mkdtemp(pattern.data()))
        return std::string();
    s_fallbacks[temp] = pattern;
    return pattern;
}
}  // namespace

CString GetAppDataFolder()
{
    return CString(DataHome());
}

CString GetLocalAppDataFolder()
{
    return CString(DataHome());
}

CString GetDesktopFolder()
{
    return CString(UserDir("XDG_DESKTOP_DIR", "Desktop"));
}

CString GetPersonalFolder()
{
    return CString(UserDir("XDG_DOCUMENTS_DIR", "Documents"));
}

CString GetStartMenuFolder()
{
    return CString(WithSubfolder(DataHome(), "applications"));
}

CString GetProgramsFolder()
{
    return GetStartMenuFolder();
}

CString GetStartupFolder()
{
    return CString(WithSubfolder(ConfigHome(), "autostart"));
}

CString GetWindowsDir()
{
    return CString();
}

CString GetWindowsFolder()
{
    return CString();
}

CString GetSystemFolder()
{
    return CString();
}

CString GetTempFolder()
{
    std::string folder = Environment("TMPDIR");
    if (folder.empty())
        folder = "/tmp";
    if (folder.back() != '/')
        folder += '/';
    return CString(std::move(folder));
}

CString MakeTempFileName(const CString& extension)
{
    std::string suffix = extension.str();
    if (!suffix.empty() && suffix[0] != '.')
        suffix.insert(suffix.begin(), '.');
    // A "/" in the suffix would put the name outside the private folder, so such an extension
    // gives an empty text.
    if (suffix.find('/') != std::string::npos)
        return CString();
    std::string folder = PrivateTempFolder();
    if (folder.empty())
        return CString();
    std::string name = folder + "/XXXXXX" + suffix;
    // The suffix length tells mkstemps to keep the extension and replace only the six X before it.
    // The file is created exclusively, and closing the descriptor leaves it on disk.
    int fd = ::mkstemps(name.data(), static_cast<int>(suffix.size()));
    if (fd < 0)
        return CString();
    ::close(fd);
    return CString(std::move(name));
}

CString GetModulePath()
{
    std::vector<char> buffer(4096);
    ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    // readlink writes no terminating NUL, and a result that fills the whole buffer may have been
    // cut short, so it is refused.
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size())
        return CString();
    return CString(std::string(buffer.data(), static_cast<std::size_t>(length)));
}

CString GetProgramFolder()
{
    CString path = GetModulePath();
    int slash = path.ReverseFind('/');
    // "/opt/app/bin/prog" gives "/opt/app/bin/"; a path without "/", the empty failure path
    // included, gives an empty text.
    return slash < 0 ? CString() : path.Left(slash + 1);
}

CString GetEnvironmentText(const CString& name)
{
    const char* value = name.IsEmpty() ? nullptr : std::getenv(name.c_str());
    if (!value)
        return CString();
    CString text(value);
    return text.GetLength() > 8190 ? CString() : text;
}
