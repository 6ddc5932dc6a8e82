/*
 * Implements the shared test helpers: a temporary folder removed on destruction, scoped changes to
 * environment variables and to the file size limit, and programs started with posix_spawn.
 * StartProgram builds the child's environment and arguments, sends its standard output and error
 * to files in a TempDir owned by the returned StartedProgram, and Wait (or the destructor) reaps
 * the child and reads those files back. The remaining functions write and read files, list folders
 * in sorted order and bind a Unix socket to a path.
 */
#include "support/TestSupport.h"
#include "support/TestProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>

// The process's own environment, which StartProgram copies as the base of the child's environment.
extern char** environ;

namespace qvtest
{
TempDir::TempDir()
{
    // mkdtemp replaces the trailing XXXXXX in place, which needs the writable buffer from
    // pattern.data(), and creates the folder with mode 0700.
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
}

TempDir::~TempDir()
{
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing when the folder is already gone
    // or cannot be fully removed.
    std::filesystem::remove_all(m_path, ec);
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : m_name(name)
{
    // The old value is saved before anything changes so the destructor can put it back; a null
    // value removes the variable instead of setting it.
    if (const char* old = std::getenv(name))
    {
        m_hadOld = true;
        m_old = old;
    }
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

ScopedEnv::~ScopedEnv()
{
    // A variable that did not exist before is removed again rather than left behind with the
    // scoped value.
    if (m_hadOld)
        setenv(m_name.c_str(), m_old.c_str(), 1);
    else
        unsetenv(m_name.c_str());
}

ScopedFileSizeLimit::ScopedFileSizeLimit(unsigned long bytes)
{
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("getrlimit failed");
    // Only the soft limit is changed and the hard limit stays, so a byte count above the hard
    // limit makes setrlimit fail and the constructor throw.
    m_savedCurrent = limit.rlim_cur;
    // SIGXFSZ is ignored so that a write past the limit returns EFBIG instead of ending the test
    // process.
    m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = bytes;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("setrlimit failed");
}

ScopedFileSizeLimit::~ScopedFileSizeLimit()
{
    rlimit limit{};
    // The limits are read again so that the hard limit now in effect is kept and only the soft
    // limit goes back to its saved value.
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_savedCurrent;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_savedHandler);
}

StartedProgram::StartedProgram() : m_capture(std::make_unique<TempDir>()) {}

// The pid is exchanged for -1 so the moved-from object's destructor does not wait for the same
// child a second time.
StartedProgram::StartedProgram(StartedProgram&& other) noexcept
    : m_capture(std::move(other.m_capture)),
      m_pid(std::exchange(other.m_pid, -1)),
      m_ended(other.m_ended),
      m_status(other.m_status),
      m_spawnError(std::move(other.m_spawnError))
{
}

StartedProgram::~StartedProgram()
{
    if (m_pid > 0)
        Wait();
}

bool StartedProgram::HasEnded()
{
    // WNOHANG returns at once; when the child has ended, waitpid reaps it and fills m_status,
    // which Wait then uses instead of waiting again.
    if (m_pid > 0 && !m_ended && waitpid(m_pid, &m_status, WNOHANG) == m_pid)
        m_ended = true;
    return m_pid <= 0 || m_ended;
}

ProcessResult StartedProgram::Wait()
{
    ProcessResult result;
    result.err = m_spawnError;
    // A failed spawn, or a second call after a wait, returns here with exitCode -1 and err holding
    // the spawn error, which is empty after a successful start.
    if (m_pid <= 0)
        return result;
    if (!m_ended)
        waitpid(m_pid, &m_status, 0);
    m_pid = -1;
    const int status = m_status;
    // A child ended by a signal reports 128 plus the signal number, as a shell does: SIGKILL (9)
    // gives 137.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = ReadFile(*m_capture / "out");
    result.err = ReadFile(*m_capture / "err");
    return result;
}

StartedProgram StartProgram(const std::string& program, const std::vector<std::string>& args,
                            const std::filesystem::path& workDir, const std::vector<std::string>& envChanges)
{
    // The map keeps one value per name, so a change replaces an inherited value, and the child
    // gets its entries sorted by name.
    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e)
    {
        std::string entry(*e);
        auto eq = entry.find('=');
        if (eq != std::string::npos)
            env[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    for (const auto& change : envChanges)
    {
        // "-HOME" removes HOME; an entry without '=' such as "DEBUG" sets DEBUG to an empty value.
        if (!change.empty() && change[0] == '-')
            env.erase(change.substr(1));
        else
        {
            auto eq = change.find('=');
            env[change.substr(0, eq)] = eq == std::string::npos ? "" : change.substr(eq + 1);
        }
    }
    std::vector<std::string> envStrings;
    for (const auto& [k, v] : env)
        envStrings.push_back(k + "=" + v);
    // envp and argv hold pointers into envStrings and argStrings, which therefore must stay alive
    // until posix_spawn has returned.
    std::vector<char*> envp;
    for (auto& s : envStrings)
        envp.push_back(s.data());
    envp.push_back(nullptr);

    // The program path also serves as argv[0]; posix_spawn does not search PATH, so program has to
    // name the file itself.
    std::vector<std::string> argStrings{program};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& s : argStrings)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    // Output goes to files rather than pipes, so a chatty child can never block on a full pipe.
    StartedProgram started;
    std::string outPath = (*started.m_capture / "out").string();
    std::string errPath = (*started.m_capture / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard input comes from /dev/null so a child that reads it gets end of file at once
    // instead of waiting.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());

    // The program starts with SIGXFSZ at its default, as from a shell, even while this test ignores it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    int rc = posix_spawn(&started.m_pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // On failure no child exists; m_pid goes back to -1 so Wait and the destructor skip waitpid
    // and report the spawn error.
    if (rc != 0)
    {
        started.m_pid = -1;
        started.m_spawnError = std::string("spawn failed: ") + std::strerror(rc);
    }
    return started;
}

ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& args,
                         const std::filesystem::path& workDir, const std::vector<std::string>& envChanges)
{
    return StartProgram(program, args, workDir, envChanges).Wait();
}

// A file that cannot be opened yields an empty string, because no characters come from its buffer.
std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> FolderNames(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    // directory_iterator gives no defined order, hence the sort; it throws when the folder cannot
    // be read.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> FolderTree(const std::filesystem::path& root)
{
    std::vector<std::string> paths;
    // A root holding a/b.txt gives "a/" and "a/b.txt"; generic_string uses "/" as the separator on
    // every platform.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        paths.push_back(std::filesystem::relative(entry.path(), root).generic_string() +
                        (entry.is_directory() ? "/" : ""));
    std::sort(paths.begin(), paths.end());
    return paths;
}

SocketFile::SocketFile(const std::filesystem::path& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string text = path.string();
    // sun_path also needs room for the terminating null, so a path exactly its size is refused
    // too, and m_fd then stays -1.
    if (text.size() >= sizeof address.sun_path)
        return;
    std::strcpy(address.sun_path, text.c_str());
    m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // A failed bind closes the socket so IsBound reports false; the socket file is never unlinked,
    // so it stays after the object goes.
    if (m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
    {
        ::close(m_fd);
        m_fd = -1;
    }
}

SocketFile::~SocketFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void WriteFile(const std::filesystem::path& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

void WriteFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes)
{
    WriteFile(path, std::string(bytes.begin(), bytes.end()));
}

void PutFile(const std::filesystem::path& path, const std::string& content)
{
    std::filesystem::create_directories(path.parent_path());
    WriteFile(path, content);
}

void WriteExecutable(const std::filesystem::path& path, const std::string& content)
{
    // The content is written first and the mode set to 0755 afterwards, so the file exists when
    // chmod runs.
    WriteFile(path, content);
    ::chmod(path.c_str(), 0755);
}

CString PathString(const std::filesystem::path& path)
{
    return CString(path.string());
}
}  // namespace qvtest
