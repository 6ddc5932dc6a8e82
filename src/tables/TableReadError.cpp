#include "tables/TableReadError.h"

#include <cerrno>

#include "platform/SystemErrorText.h"

IMPLEMENT_DYNAMIC(CTableReadError, CFileException)

BOOL CTableReadError::GetErrorMessage(CString& message) const
{
    // The system's text for ENOMEM speaks of the kernel's memory; here the table did not fit.
    const CString reason =
        m_lOsError == ENOMEM ? CString("Der Arbeitsspeicher reicht nicht aus") : CString(SystemErrorText(m_lOsError));
    message = "Die Quelldatei " + m_strFileName + " konnte nicht gelesen werden: " + reason + ".";
    return TRUE;
}
