/*
 * Starts external programs without pipes and optionally waits for them; it also opens files or
 * URLs with xdg-open. A started process is either kept in m_pid for WaitForEnd or handed to
 * ReapChildLater at once. Release and the destructor hand over a kept process unless a wait is
 * under way, which m_bWaiting tells other threads; only WaitForEnd sets it. Failed steps leave
 * their errno value in m_dwLastError for GetErrorCode.
 */
#include "foundation/processes/ExecProg.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <thread>

#include "foundation/processes/ChildProcess.h"

IMPLEMENT_DYNAMIC(CExecProg, CObject)

namespace
{
constexpr int kFileNotFound = 2;
constexpr int kNoAssociation = 31;
constexpr int kOpened = 42;
}  // namespace

CExecProg::CExecProg(const CString& program, const CString& parameters, BOOL wait, BOOL keep, const CString& title,
                     BOOL keepStartupInfo)
{
    // m_nResult takes the TRUE or FALSE of Execute in place of its initial 1.
    m_nResult = Execute(program, parameters, wait, keep, title, keepStartupInfo, 100);
}

CExecProg::~CExecProg()
{
    if (!m_bWaiting.load())
        Release();
}

BOOL CExecProg::Execute(const CString& program, const CString& parameters, BOOL wait, BOOL keep, const CString& title,
                        BOOL keepStartupInfo, DWORD timeoutMs)
{
    (void)keepStartupInfo;
    // Any process kept from an earlier call is handed over first; this also refuses the call while
    // another thread is waiting on this object.
    if (!Release())
        return FALSE;
    m_dwLastError = 0;
    m_strProgram = program;
    m_strParameters = parameters;
    m_strTitle = title;
    if (!StartProcess(program, parameters, CString()))
        return FALSE;
    if (wait)
        return WaitForEnd(timeoutMs);
    if (!keep)
    {
        // When the process is not kept, it is collected in the background once it ends, so the
        // object holds no pid.
        ReapChildLater(m_pid);
        m_pid = -1;
    }
    return TRUE;
}

BOOL CExecProg::StartProcess(const CString& program, const CString& parameters, const CString& folder)
{
    std::vector<CString> argv{program};
    for (const CString& parameter : SplitCommandLine(parameters))
        argv.push_back(parameter);
    int error = 0;
    m_pid = SpawnChild(argv, folder, kInheritHandle, kInheritHandle, kInheritHandle, &error);
    if (m_pid < 0)
    {
        m_dwLastError = static_cast<DWORD>(error);
        return FALSE;
    }
    return TRUE;
}

BOOL CExecProg::Release()
{
    if (m_bWaiting.load())
        return FALSE;
    // The program runs on; it is only collected once it ends.
    ReapChildLater(m_pid);
    m_pid = -1;
    return TRUE;
}

BOOL CExecProg::WaitForEnd(DWORD timeoutMs)
{
    if (m_pid <= 0)
        return FALSE;
    m_bWaiting.store(TRUE);
    // A time-out of 0 would make each step return at once, so it becomes a 1 ms step.
    const int step = timeoutMs == 0 ? 1 : static_cast<int>(timeoutMs);
    BOOL result = FALSE;
    for (;;)
    {
        int exitCode = 0;
        int ended = WaitForChild(m_pid, step, &exitCode);
        // WaitForChild gives 1 once the child has ended and a value below 0 when it can no longer
        // be waited for. Anything else means the step passed, so the loop waits again with no
        // overall limit.
        if (ended == 1)
        {
            result = TRUE;
            break;
        }
        if (ended < 0)
        {
            m_dwLastError = ECHILD;
            break;
        }
        std::this_thread::yield();
    }
    // Either way the process is gone or cannot be waited for, so no pid is kept.
    m_pid = -1;
    m_bWaiting.store(FALSE);
    return result;
}

BOOL CExecProg::ShellOpen(const CString& folder, const CString& file, const CString& parameters,
                          const CString& workingFolder, int showCommand, int* resultCode)
{
    (void)parameters;
    (void)showCommand;
    m_dwLastError = 0;
    CString path = folder;
    // Folder "docs" and file "a.txt" give "docs/a.txt", which becomes "/work/docs/a.txt" when the
    // current folder is "/work".
    if (!path.IsEmpty() && path[path.GetLength() - 1] != '/')
        path += '/';
    path += file;
    // URLs skip both the current-folder prefix and the existence check.
    const bool isUrl = path.Find("://") >= 0;
    // A relative name means this program's current folder, whatever folder the opener runs in; as an
    // absolute path it can no longer be taken for one of the opener's options either.
    char cwd[PATH_MAX];
    if (!isUrl && (path.IsEmpty() || path[0] != '/') && getcwd(cwd, sizeof cwd))
        path = CString(cwd) + "/" + path;

    int code = kOpened;
    struct stat info;
    if (!isUrl && stat(path.c_str(), &info) != 0)
    {
        m_dwLastError = static_cast<DWORD>(errno);
        code = kFileNotFound;
    }
    else
    {
        int error = 0;
        // The opener gets the null device as its input, so it cannot read this program's standard
        // input.
        pid_t pid = SpawnChild({"xdg-open", path}, workingFolder, kNullDevice, kInheritHandle, kInheritHandle, &error);
        if (pid < 0)
        {
            m_dwLastError = static_cast<DWORD>(error);
            code = kNoAssociation;
        }
        else
        {
            ReapChildLater(pid);
        }
    }
    if (resultCode)
        *resultCode = code;
    // Of the three codes, only 42 gives TRUE; 2 and 31 give FALSE.
    return code > 32;
}
