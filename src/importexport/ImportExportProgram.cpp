/*
 * Starts a definition's program through RunProcess and logs the outcome under the import/export
 * log type. A failed start returns FALSE, and the exit code is logged only when the call waited
 * for the program.
 */
#include "importexport/ImportExportProgram.h"

#include "foundation/numbers/NumberFormat.h"
#include "foundation/processes/ProcessStart.h"
#include "foundation/text/Placeholders.h"
#include "model/ModelLog.h"

const char* const kImportExportLogType = "Import/Export";

BOOL StartDefinitionProgram(const CString& commandLine, BOOL wait)
{
    bool started = false;
    const int exitCode = RunProcess(&started, &commandLine, CString(), 1, wait);
    if (!started)
    {
        LogModelEvent(kImportExportLogType, FormatStr("Das Programm %1 konnte nicht gestartet werden.", commandLine));
        return FALSE;
    }
    if (wait)
        LogModelEvent(kImportExportLogType,
                      FormatStr("Das Programm %1 endete mit dem Code %2.", commandLine, IntToStr(exitCode)));
    return TRUE;
}
