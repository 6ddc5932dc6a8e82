#include "tables/TableReadError.h"

#include <cerrno>

#include "platform/FileReplacement.h"

IMPLEMENT_DYNAMIC(CTableReadError, CFileException)

CTableReadError::CTableReadError(const CString& fileName, const TableReadFailure& failure)
    : CFileException(failure.osError != 0 ? OsErrorToCause(failure.osError) : invalidFile, failure.osError, fileName),
      m_failure(failure)
{
}

BOOL CTableReadError::GetErrorMessage(CString& message) const
{
    if (IsMissingSource(m_failure))
    {
        message = "Die Quelldatei " + m_strFileName + " wurde nicht gefunden.";
        return TRUE;
    }
    // The system's text for ENOMEM speaks of the kernel's memory; here the table did not fit. Those for EINVAL and
    // EISDIR say nothing, or too little, of the pipe, device or folder that stands where a file should.
    CString reason;
    if (m_failure.osError == ENOMEM)
        reason = "Der Arbeitsspeicher reicht nicht aus";
    else if (m_failure.fileType != 0)
        reason = m_strFileName + " ist keine gewöhnliche Datei, sondern " + FileTypeName(m_failure.fileType);
    else
        reason = m_failure.Reason();
    message = "Die Quelldatei " + m_strFileName + " konnte nicht gelesen werden: " + reason + ".";
    return TRUE;
}
