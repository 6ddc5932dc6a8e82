/*
 * ReportError shows nothing; GetErrorMessage hands out the stored text and answers FALSE when it
 * is empty.
 */
#include "foundation/desktop/MissingDataException.h"

IMPLEMENT_DYNAMIC(CMissingDataException, CException)

int CMissingDataException::ReportError(UINT /*type*/) const
{
    return 0;
}

BOOL CMissingDataException::GetErrorMessage(CString& message) const
{
    message = m_text;
    return m_text.IsEmpty() ? FALSE : TRUE;
}
