#include "tables/TableReadError.h"

#include "platform/SystemErrorText.h"

IMPLEMENT_DYNAMIC(CTableReadError, CFileException)

BOOL CTableReadError::GetErrorMessage(CString& message) const
{
    message = "Die Quelldatei " + m_strFileName +
              " konnte nicht gelesen werden: " + CString(SystemErrorText(m_lOsError)) + ".";
    return TRUE;
}
