#pragma once
// The program an import starts before it reads its file, or an export after it has written its file.

#include "platform/String.h"

// Starts the command line (split into its arguments, never run by a shell) in the caller's folder and, with
// wait, waits for its end. A program that cannot be started is logged, and so is the exit code of one waited
// for. FALSE when it could not be started.
BOOL StartDefinitionProgram(const CString& commandLine, BOOL wait);

// The log type of the import and export runs.
extern const char* const kImportExportLogType;
