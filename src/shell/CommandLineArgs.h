#pragma once
// A first look at the command line, before anything else starts: it decides whether the program may
// open windows at all. The unattended conversion ("r") never does; the self-tests ("Test") run without
// windows when there is no display.

#include <vector>

#include "foundation/system/CommandLine.h"
#include "platform/String.h"

class CCommandLineArgs
{
public:
    CCommandLineArgs(int argc, char** argv);
    // True when a switch "/name" or "-name" is present (names compare without regard to case).
    bool HasSwitch(const char* name) const;
    const std::vector<CString>& Tokens() const { return m_tokens; }
    // The arguments as the program's one command line.
    const CCommandLine& Line() const { return m_line; }

private:
    std::vector<CString> m_tokens;
    CCommandLine m_line;
};

// Runs the modes that never touch a display: the unattended conversion, and the self-tests when no
// display is available. Returns the process exit code, or -1 when the program should start its windows.
// The running program's command line (SetCommandLine) must be the same as args'.
int RunWithoutWindows(const CCommandLineArgs& args, bool displayAvailable);

// The sentence of a run without windows that ran out of memory before it knew its project, with its line feed.
inline constexpr char kNoMemoryForTheRun[] = "Für den Programmlauf reicht der Arbeitsspeicher nicht aus.\n";

// Ends a run without windows that ran out of memory outside the conversion's own steps (the start-up, the end):
// one sentence on standard error, naming the project when the first argument is one, the program's state put
// away as far as that still works, and the exit code of the unattended run for memory. Allocates nothing itself.
int EndWithoutMemory(const char* project);
