/*
 * Holds the NOUPDATE flag and passes error reports on to the installed user interface.
 */
#include "foundation/desktop/ShellServices.h"

#include "platform/UserInterface.h"

int theNoUpdateFlag = 0;

int ReportError(const CString& message, const CString& detail, int kind)
{
    GetUserInterface().ReportError(message, detail, kind);
    return 1;
}
