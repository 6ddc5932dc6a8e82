#pragma once
// The unattended conversion of the switch "r": the named project is opened, its first input table directly
// below the project reads the "s" file, its first export table writes the "d" file (or its own output
// name), the line "<s>-><d>" goes to standard output, and the program ends. Every failure is one German
// sentence naming the file and the reason, and a non-zero exit code; the run never turns interactive.

#include <iosfwd>

#include "platform/String.h"

class CCommandLine;

struct UnattendedRequest
{
    CString project;      // the first argument, double quotes removed
    CString source;       // the value of "s", as given
    CString destination;  // the value of "d", as given; may be empty
};

// Exit codes of the run.
enum UnattendedExit
{
    kUnattendedOk = 0,
    kUnattendedNoProject = 2,   // none named, missing or unreadable
    kUnattendedNoSource = 3,    // none named, missing or unreadable
    kUnattendedNoTables = 4,    // no input or no export table directly below the project
    kUnattendedNotWritten = 5,  // the output file could not be written
    kUnattendedOutOfMemory = 7  // the memory did not suffice for the project file or the conversion
};

UnattendedRequest ReadUnattendedRequest(const CCommandLine& line);
// Runs the conversion; out receives the result line, err the failure. Returns an UnattendedExit code.
int RunUnattendedConversion(const UnattendedRequest& request, std::ostream& out, std::ostream& err);
