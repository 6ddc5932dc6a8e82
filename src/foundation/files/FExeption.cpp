#include "foundation/files/FExeption.h"

#include "foundation/files/SafeFileWrite.h"

IMPLEMENT_DYNAMIC(CFExeption, CException)

CFExeption::CFExeption(int errorCode) : m_strMessage(ErrorNumberText(errorCode)), m_nCode(errorCode) {}

CFExeption::CFExeption(const CString& message) : m_strMessage(message) {}

BOOL CFExeption::GetErrorMessage(CString& message) const
{
    message = m_strMessage;
    return TRUE;
}
