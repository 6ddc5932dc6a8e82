#pragma once
// Starting other programs from a command line, with or without waiting for their exit code, and running a
// command to capture what it printed. Command lines are split into argument vectors (SplitCommandLine); only
// the capture of a command runs a shell, because running that command line is what the caller asks for.
// Programs have no windows of their own here: a hidden program reads from and writes to /dev/null, a shown
// one shares this program's standard handles.

#include "platform/String.h"

// Starts the command line in the work folder (empty: the caller's current folder). *started tells whether
// the program could be started. With wait the result is the program's exit code (128 plus the signal when a
// signal ended it), without wait 0.
int RunProcess(bool* started, const CString* commandLine, CString workFolder, int show, BOOL wait);
// RunProcess with the program hidden.
int RunProcessHidden(bool* started, const CString* commandLine, CString workFolder, BOOL wait);

// The program part of a command line: the text between the leading double quotes, or up to the first blank.
CString ParseCommandProgram(const CString& commandLine);

// The three start the program in the folder of its program part unless a work folder is given.
// TRUE when the program started; with wait, once it has ended. FALSE for an empty command line.
BOOL RunCommandLine(CString commandLine, BOOL wait, CString workFolder);
// Waits for the program and gives its exit code; 0 for an empty command line or one that cannot start.
int RunCommandLineShown(CString commandLine, CString workFolder);
// Whether the program started, hidden.
bool RunCommandLineHidden(CString commandLine, CString workFolder, BOOL wait);

// Runs the command line with /bin/sh and gives everything it wrote to standard output once it has ended,
// each line ending with "\r\n".
CString RunCommandCaptureOutput(CString command);
// Runs the program with the arguments (each one passed as it stands, never read by a shell) in the
// program's folder and gives its complete standard output once it has ended, each line ending with "\r\n".
CString RunBatchCaptureOutput(CString program, CString arguments);
