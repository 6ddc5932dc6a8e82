/*
 * Gives the invalid-argument exception its user-facing message and the helper that throws it.
 */
#include "foundation/containers/InvalidArgException.h"

IMPLEMENT_DYNAMIC(CInvalidArgException, CException)

BOOL CInvalidArgException::GetErrorMessage(CString& message) const
{
    message = "Ungültiges Argument.";
    return TRUE;
}

void ThrowInvalidArgException()
{
    throw CInvalidArgException();
}
