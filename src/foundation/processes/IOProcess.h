#pragma once
// A console program run as a child whose standard input, output and error output are pipes. The caller's
// thread writes lines to the child and waits; a reader thread of its own reads both output pipes, hands the
// bytes to AnalyseOutput and signals the completion event. Everything the two threads share is guarded by
// one lock, and every wait has a limit.
//
// The command sessions built on it (CDosCmd, CPowershellCmd) send an end marker after each command and take
// the command as finished once the marker has come back on both output pipes, since a shell reading from a
// pipe prints no prompt to tell.

#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "foundation/runtime/Thread.h"
#include "platform/String.h"

class CIOProcess : public CThread
{
    DECLARE_DYNAMIC(CIOProcess)

public:
    // Created, reading, stop requested, stopped.
    enum State
    {
        kCreated = 0,
        kReading = 1,
        kStopRequested = 2,
        kStopped = 3
    };

    CIOProcess();
    ~CIOProcess() override;

    // The reader thread's body.
    void Run() override;

    // Starts the program (looked up along PATH when it names no folder) with the arguments, split like a
    // command line, in the folder (empty: the caller's current folder), and the reader thread. When the
    // program cannot start, the error text says so and the reader stays stopped.
    void Start(const CString& program, const CString& arguments, const CString& folder);
    // FALSE when the child is gone or does not take the text within the time-out.
    BOOL WriteInput(const CString& text);

    CString GetOutput(BOOL clear);
    BOOL HasOutput() const;
    CString GetErrorText(BOOL clear);
    int GetLineCount() const;
    // "" for an index outside the lines.
    CString GetLine(int index) const;
    int GetState() const { return m_nState.load(); }
    // TRUE while the child runs and its output pipe is open.
    BOOL IsChildRunning() const;

    // Limit of each wait for a command's answer, in milliseconds; 60 seconds at first.
    DWORD GetTimeout() const { return m_dwTimeoutMs; }
    void SetTimeout(DWORD timeoutMs) { m_dwTimeoutMs = timeoutMs; }

    virtual void AppendOutput(const CString& text);
    virtual void AppendError(const CString& text);
    // Appends the text as the start of a line that the next appended text continues.
    virtual void AppendPartial(const CString& text);
    // Called by the reader for each read (the bytes in the read buffer), and once with no bytes when the
    // child's output has ended.
    virtual void AnalyseOutput() = 0;

    // Cuts the output at "\r\r" when that occurs after its first character.
    void CutAtBlankLine();

    // Runs the program to its end without the reader thread, reading its pipes while it runs so that any
    // amount of output gets through. Waits at most timeoutMs (0: without limit); a child still running then
    // is left to run and the error text says it did not end. Gives the output, or "" when the program cannot
    // start; its error output goes to errorText. Only for an object whose reader was never started.
    CString RunAndWait(const CString& program, const CString& arguments, const CString& folder, CString& errorText,
                       DWORD timeoutMs);

protected:
    BOOL CreateChild();
    // Reads whatever both pipes hold now.
    void ReadAvailable();
    // Stops the reader before anything it calls is destroyed; each session's destructor calls it first.
    void StopReader();

    // The text of the last read: its bytes up to the first zero byte.
    CString GetReadText() const;
    void SignalCompletion();
    // Waits at most the milliseconds for the completion event and resets it. TRUE when it was signalled.
    BOOL WaitCompletion(DWORD timeoutMs);
    void DiscardCompletion();

    // Clears the last command's texts, writes the line and the end-marker commands (the pattern, "%1" standing
    // for the marker), and waits until the marker has come back on both pipes, the child has ended or the
    // time-out has passed. FALSE when the answer is incomplete; the error text then says why.
    BOOL SendAndWait(const CString& line, const CString& markerPattern);
    // Appends received text (without carriage returns) to pending. Once pending holds the current end-marker
    // line, the text before it goes to text (without the late answer of an earlier command that timed out),
    // what follows stays in pending, and the result is TRUE.
    BOOL TakeMarkedText(CString& pending, const CString& received, CString& text) const;
    // Removes the line feeds at the end of the output.
    void TrimOutputLineFeeds();

    // Replaces the lines by the lines of the text (line feeds at its end start none).
    void SetLines(const CString& text);
    void RemoveLines();
    void SetErrorText(const CString& text);
    // Makes the next appended text continue the output's last line.
    void SetLineOpen(BOOL open);

    // Guards every text, the lines and the flags that the reader and the caller share.
    mutable std::recursive_mutex m_lock;
    // Set by the session's analysis once the output's end marker has arrived.
    BOOL m_bEndSeen = FALSE;
    // The current command's end marker.
    CString m_strMarker;
    // Why the child could not start; kept for every later command.
    CString m_strStartError;

    DWORD m_dwBytesRead = 0;
    char m_readBuffer[4096] = {};
    // What the reader received in its current poll.
    CString m_strReceived;

private:
    void ClosePipes();
    void ReadPipe(int fd, bool isError, bool& readAny, bool& ended);
    void EndChild();

    CStringArray m_lines;
    std::atomic<int> m_nState{kCreated};
    BOOL m_bLineOpen = FALSE;
    CString m_strError;
    int m_errorPipe[2] = {-1, -1};
    int m_inputPipe[2] = {-1, -1};
    int m_outputPipe[2] = {-1, -1};
    CString m_strArguments;
    pid_t m_pid = -1;
    CString m_strProgram;
    CString m_strOutput;
    CString m_strFolder;

    std::mutex m_eventLock;
    std::condition_variable m_event;
    bool m_bSignalled = false;

    BOOL m_bReaderStarted = FALSE;
    BOOL m_bOutputEnded = FALSE;
    BOOL m_bErrorEnded = FALSE;
    BOOL m_bPauseDue = FALSE;
    DWORD m_dwTimeoutMs = 60000;
    CString m_strMarkerBase;
    int m_nMarker = 0;
};
