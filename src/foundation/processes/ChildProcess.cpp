/*
 * Starts and tends child processes on POSIX without going through a shell. SplitCommandLine turns
 * a line into the argument vector that SpawnChild takes. SpawnChild builds posix_spawn file
 * actions and attributes, passes them to posix_spawn or posix_spawnp and frees them again. The
 * returned id then goes to WaitForChild, or to ReapChildLater when nobody will wait. WriteToPipe
 * feeds a child's input and changes the calling thread's signal mask only for the length of its
 * loop.
 */
#include "foundation/processes/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <string>
#include <thread>

extern char** environ;

namespace
{
using Clock = std::chrono::steady_clock;

int MillisecondsLeft(Clock::time_point deadline)
{
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

BOOL AddStandardHandle(posix_spawn_file_actions_t* actions, int fd, int target)
{
    // kInheritHandle adds no action, so the child keeps whatever the parent has at that number.
    // For kNullDevice, standard input opens /dev/null for reading and the outputs open it for
    // writing.
    if (fd == kInheritHandle)
        return TRUE;
    if (fd == kNullDevice)
        return posix_spawn_file_actions_addopen(actions, target, "/dev/null", target == 0 ? O_RDONLY : O_WRONLY, 0) ==
               0;
    return posix_spawn_file_actions_adddup2(actions, fd, target) == 0;
}

int ExitCodeOf(int status)
{
    // A normal exit gives its status, a child ended by signal 9 gives 137, and any other state
    // gives 0.
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return 0;
}
}  // namespace

std::vector<CString> SplitCommandLine(const CString& line)
{
    std::vector<CString> args;
    const std::string& s = line.str();
    std::string current;
    bool inArg = false;
    bool quoted = false;
    for (std::size_t i = 0; i < s.size(); ++i)
    {
        char c = s[i];
        if (c == '\\')
        {
            std::size_t n = 0;
            while (i < s.size() && s[i] == '\\')
            {
                ++n;
                ++i;
            }
            if (i < s.size() && s[i] == '"')
            {
                // 2n backslashes before a quote are n backslashes and the quote still counts; 2n+1 make it literal.
                current.append(n / 2, '\\');
                if (n % 2 == 1)
                    current += '"';
                else
                    quoted = !quoted;
            }
            else
            {
                current.append(n, '\\');
                // Steps back so that the loop's ++i lands on the character after the backslashes,
                // which is then read normally.
                --i;
            }
            inArg = true;
        }
        else if (c == '"')
        {
            // Setting inArg at a quote keeps an empty pair as an argument: a "" b gives "a", ""
            // and "b".
            quoted = !quoted;
            inArg = true;
        }
        else if ((c == ' ' || c == '\t') && !quoted)
        {
            if (inArg)
                args.emplace_back(current);
            current.clear();
            inArg = false;
        }
        else
        {
            current += c;
            inArg = true;
        }
    }
    if (inArg)
        args.emplace_back(current);
    return args;
}

CString ShellQuote(const CString& text)
{
    CString quoted(text);
    quoted.Replace("'", "'\\''");
    return "'" + quoted + "'";
}

pid_t SpawnChild(const std::vector<CString>& argv, const CString& folder, int stdinFd, int stdoutFd, int stderrFd,
                 int* error)
{
    *error = 0;
    if (argv.empty() || argv[0].IsEmpty())
    {
        *error = ENOENT;
        return -1;
    }
    std::string program = argv[0].str();
    const bool hasSlash = program.find('/') != std::string::npos;
    // The folder change runs in the child before the program is loaded, so a relative path such as
    // "bin/tool" would otherwise be looked up in the new folder. If getcwd fails, the path stays
    // relative.
    if (hasSlash && program[0] != '/' && !folder.IsEmpty())
    {
        char cwd[PATH_MAX];
        if (getcwd(cwd, sizeof cwd))
            program = std::string(cwd) + "/" + program;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);

    // The standard handles are set up in order, then the folder change. Any failed step leaves
    // prepared false, and the spawn is skipped with EINVAL.
    BOOL prepared = AddStandardHandle(&actions, stdinFd, 0) && AddStandardHandle(&actions, stdoutFd, 1) &&
                    AddStandardHandle(&actions, stderrFd, 2);
    if (prepared && !folder.IsEmpty())
        prepared = posix_spawn_file_actions_addchdir_np(&actions, folder.c_str()) == 0;

    // The child starts with no blocked signals and SIGPIPE at its default, whatever this thread had set for
    // its own pipe writes, and SIGXFSZ at its default too, which this program ignores for its own writes.
    sigset_t empty;
    sigemptyset(&empty);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    posix_spawnattr_setsigmask(&attributes, &empty);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    args.push_back(program.data());
    for (std::size_t i = 1; i < argv.size(); ++i)
        args.push_back(const_cast<char*>(argv[i].c_str()));
    args.push_back(nullptr);

    pid_t pid = -1;
    int rc = EINVAL;
    // With a slash the path is used as given; without one, posix_spawnp searches PATH. Both return
    // an error number rather than setting errno.
    if (prepared)
        rc = hasSlash ? posix_spawn(&pid, program.c_str(), &actions, &attributes, args.data(), environ)
                      : posix_spawnp(&pid, program.c_str(), &actions, &attributes, args.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
    {
        *error = rc;
        return -1;
    }
    return pid;
}

int WaitForChild(pid_t pid, int timeoutMs, int* exitCode)
{
    int status = 0;
    if (timeoutMs < 0)
    {
        pid_t r;
        while ((r = waitpid(pid, &status, 0)) < 0 && errno == EINTR)
        {
        }
        if (r != pid)
            return -1;
        *exitCode = ExitCodeOf(status);
        return 1;
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    // The pause between polls doubles from 1 ms up to 32 ms (16 is still under 20 and doubles once
    // more) and never runs past the deadline. A limit of 0 checks once and returns 0 if the child
    // still runs.
    int step = 1;
    for (;;)
    {
        pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid)
        {
            *exitCode = ExitCodeOf(status);
            return 1;
        }
        if (r < 0 && errno != EINTR)
            return -1;
        int left = MillisecondsLeft(deadline);
        if (left == 0)
            return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(step < left ? step : left));
        if (step < 20)
            step *= 2;
    }
}

void ReapChildLater(pid_t pid)
{
    // A pid of 0 or below would make waitpid collect some other child, so such values are ignored.
    if (pid <= 0)
        return;
    std::thread(
        [pid]
        {
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR)
            {
            }
        })
        .detach();
}

BOOL WriteToPipe(int fd, const char* data, std::size_t size, int timeoutMs)
{
    if (fd < 0)
        return FALSE;
    // SIGPIPE is blocked around the write; one that the write raises is taken back before the mask returns.
    sigset_t pipeSet;
    sigemptyset(&pipeSet);
    sigaddset(&pipeSet, SIGPIPE);
    sigset_t oldMask;
    pthread_sigmask(SIG_BLOCK, &pipeSet, &oldMask);
    sigset_t pending;
    sigpending(&pending);
    // A SIGPIPE already pending beforehand is left in place, so the clean-up below does not
    // swallow a signal this call did not raise.
    const bool wasPending = sigismember(&pending, SIGPIPE) == 1;

    // A negative limit means no waiting for room at all. The limit only matters for a non-blocking
    // descriptor, since only then does write return EAGAIN.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    BOOL ok = TRUE;
    bool brokenPipe = false;
    std::size_t done = 0;
    while (done < size)
    {
        ssize_t n = write(fd, data + done, size - done);
        if (n > 0)
        {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        {
            int left = MillisecondsLeft(deadline);
            pollfd p{fd, POLLOUT, 0};
            // A poll that times out returns 0 and the loop tries again; the next EAGAIN then finds
            // no time left and ends with FALSE. A write of 0 bytes also ends the loop with FALSE.
            if (left > 0 && poll(&p, 1, left) >= 0)
                continue;
        }
        brokenPipe = n < 0 && errno == EPIPE;
        ok = FALSE;
        break;
    }
    if (brokenPipe && !wasPending)
    {
        timespec zero{0, 0};
        // The zero wait takes the pending SIGPIPE without blocking, before the old mask would let
        // it through.
        sigtimedwait(&pipeSet, nullptr, &zero);
    }
    pthread_sigmask(SIG_SETMASK, &oldMask, nullptr);
    return ok;
}

CString FindProgramInPath(const CString& name)
{
    auto isProgram = [](const std::string& path)
    {
        struct stat info;
        return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
    };
    if (name.IsEmpty())
        return CString();
    if (name.Find('/') >= 0)
        return isProgram(name.str()) ? name : CString();
    const char* path = std::getenv("PATH");
    if (!path)
        return CString();
    std::string folders = path;
    std::size_t start = 0;
    for (;;)
    {
        std::size_t end = folders.find(':', start);
        // A PATH of "/bin::/usr/bin" tries /bin/name, then ./name, then /usr/bin/name; the first
        // match wins.
        std::string folder = folders.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // An empty entry is the current folder, as the shells read PATH.
        std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + name.str();
        if (isProgram(candidate))
            return CString(candidate);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return CString();
}

CString CapturedTextLines(const CString& raw)
{
    std::string out;
    const std::string& s = raw.str();
    std::size_t start = 0;
    while (start < s.size())
    {
        std::size_t end = s.find('\n', start);
        std::size_t stop = end == std::string::npos ? s.size() : end;
        std::size_t length = stop - start;
        // A "\r" before the "\n" is dropped so that "\r\n" input is not doubled: "a\r\nb" gives
        // "a\r\nb\r\n". A text ending in "\n" gets no extra empty line, and the empty text stays
        // empty.
        if (length > 0 && s[stop - 1] == '\r')
            --length;
        out.append(s, start, length);
        out += "\r\n";
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return CString(out);
}
