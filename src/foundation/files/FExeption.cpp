/*
 * Builds the file-operation error either from a system error number, whose text it looks up, or
 * from a given text. GetErrorMessage always answers TRUE.
 */
#include "foundation/files/FExeption.h"

#include "platform/SystemErrorText.h"

IMPLEMENT_DYNAMIC(CFExeption, CException)

CFExeption::CFExeption(int errorCode) : m_strMessage(SystemErrorText(errorCode)), m_nCode(errorCode) {}

CFExeption::CFExeption(const CString& message) : m_strMessage(message) {}

BOOL CFExeption::GetErrorMessage(CString& message) const
{
    message = m_strMessage;
    return TRUE;
}
