/*
 * Builds the German message naming the file whose work ran out of memory.
 */
#include "platform/MemoryException.h"

IMPLEMENT_DYNAMIC(CMemoryException, CException)

BOOL CMemoryException::GetErrorMessage(CString& message) const
{
    message = "Für die Datei " + m_strFileName + " reicht der Arbeitsspeicher nicht aus.";
    return TRUE;
}
