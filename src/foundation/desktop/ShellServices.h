#pragma once
// What the foundation and the controls use of the application shell: showing an error to the user, and the
// flag of the command-line switch "NOUPDATE".

#include "platform/String.h"

// Shows one error (the message, or the detail when the message is empty) through the installed user
// interface and returns once the user has seen it. Always 1.
int ReportError(const CString& message, const CString& detail, int kind);

// 1 while objects read from an archive keep the version found there as the version they write back; 0 at
// start-up, set by the shell from the command line.
extern int theNoUpdateFlag;
