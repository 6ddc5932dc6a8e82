#pragma once
// Starting an external program of its own, optionally waiting until it has ended, and opening a file with
// the program the desktop associates with it (xdg-open). Unlike the piped child processes, the program's
// output is not captured.

#include <sys/types.h>

#include <atomic>

#include "platform/Object.h"
#include "platform/String.h"

class CExecProg : public CObject
{
    DECLARE_DYNAMIC(CExecProg)

public:
    CExecProg() = default;
    // Runs Execute with these values and a wait step of 100 ms; GetResult tells how it went.
    CExecProg(const CString& program, const CString& parameters, BOOL wait, BOOL keep, const CString& title,
              BOOL keepStartupInfo);
    CExecProg(const CExecProg&) = delete;
    CExecProg& operator=(const CExecProg&) = delete;
    ~CExecProg() override;

    // Starts the program (looked up along PATH when it names no folder) with the parameters, split like a
    // command line. With wait it returns once the program has ended: the time-out is only the step of that
    // wait. With keep alone it returns at once and keeps the process for WaitForEnd. FALSE when the program
    // cannot start, or at once while another thread waits on this object. The title and the start-up values
    // belonged to console windows, which programs here do not get.
    virtual BOOL Execute(const CString& program, const CString& parameters, BOOL wait, BOOL keep, const CString& title,
                         BOOL keepStartupInfo, DWORD timeoutMs);
    // Starts the program in the folder (empty: the current one); records the error when it cannot.
    virtual BOOL StartProcess(const CString& program, const CString& parameters, const CString& folder);

    // Lets go of a kept process without ending it; FALSE while a wait is under way.
    BOOL Release();
    // Waits in steps of the time-out until the kept process has ended; TRUE when it ended normally or not.
    BOOL WaitForEnd(DWORD timeoutMs);
    // Opens folder/file with xdg-open in the working folder. The parameters and the show command have no
    // counterpart there. The result code is above 32 on success; 2 when the file does not exist, 31 when no
    // opener could be started.
    BOOL ShellOpen(const CString& folder, const CString& file, const CString& parameters, const CString& workingFolder,
                   int showCommand, int* resultCode);
    // The errno value of the last failed step; 0 when none failed.
    void GetErrorCode(DWORD* code) const { *code = m_dwLastError; }

    int GetResult() const { return m_nResult; }
    BOOL IsWaiting() const { return m_bWaiting.load(); }
    // The kept process, or -1.
    pid_t GetProcessId() const { return m_pid; }

private:
    CString m_strTitle;
    pid_t m_pid = -1;
    int m_nResult = 1;
    CString m_strProgram;
    CString m_strParameters;
    std::atomic<BOOL> m_bWaiting{FALSE};
    DWORD m_dwLastError = 0;
};
