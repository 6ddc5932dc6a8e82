#pragma once
// The plumbing under every started program: command lines taken apart into argument vectors, processes
// started with posix_spawn, waits with a limit, children reaped without blocking anyone, pipe writes that
// never raise SIGPIPE. Nothing here goes through a shell unless a caller runs
// one on purpose.

#include <sys/types.h>

#include <vector>

#include "platform/String.h"

// Passed as a standard handle to SpawnChild: the child reads from or writes to /dev/null.
constexpr int kNullDevice = -2;
// Passed as a standard handle to SpawnChild: the child shares the parent's handle.
constexpr int kInheritHandle = -1;

// Splits a command line into arguments the way the program's command lines have always been read: blanks
// and tabs separate, double quotes group (and are dropped), a backslash before a double quote makes it
// literal, other backslashes stand for themselves.
std::vector<CString> SplitCommandLine(const CString& line);

// One argument for a POSIX shell script: the text in single quotes, its own single quotes escaped.
CString ShellQuote(const CString& text);

// Starts argv[0] with the arguments argv[1...]. A program name without a slash is looked up along PATH; a
// relative path is taken from the caller's current folder, even when the child gets another one. An empty
// folder keeps the caller's current folder. Returns the process id, or -1 with the errno value in *error.
pid_t SpawnChild(const std::vector<CString>& argv, const CString& folder, int stdinFd, int stdoutFd, int stderrFd,
                 int* error);

// Waits for the child to end, at most timeoutMs (negative: without limit). 1 when it ended (exit code set:
// its exit status, or 128 plus the signal that ended it), 0 when the time ran out, -1 when the id is not a
// child of this process.
int WaitForChild(pid_t pid, int timeoutMs, int* exitCode);

// A child that nobody waits for still has to be collected when it ends; a detached thread does that.
void ReapChildLater(pid_t pid);

// Writes all bytes, waiting at most timeoutMs for room in the pipe. A reader that has gone away makes this
// return FALSE instead of ending the program with SIGPIPE.
BOOL WriteToPipe(int fd, const char* data, std::size_t size, int timeoutMs);

// The executable file of that name along PATH (a name with a slash is only checked), or an empty text. The
// current folder counts only where PATH names it, so a file planted there is never started by its name.
CString FindProgramInPath(const CString& name);

// Text that a program wrote, as the library hands captured output on: every line, the last one too, ends
// with "\r\n".
CString CapturedTextLines(const CString& raw);
