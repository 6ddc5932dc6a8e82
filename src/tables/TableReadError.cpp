#include "tables/TableReadError.h"

#include <cerrno>

IMPLEMENT_DYNAMIC(CTableReadError, CFileException)

BOOL CTableReadError::GetErrorMessage(CString& message) const
{
    // The system's text for ENOMEM speaks of the kernel's memory; here the table did not fit.
    const CString reason =
        m_failure.osError == ENOMEM ? CString("Der Arbeitsspeicher reicht nicht aus") : m_failure.Reason();
    message = "Die Quelldatei " + m_strFileName + " konnte nicht gelesen werden: " + reason + ".";
    return TRUE;
}
