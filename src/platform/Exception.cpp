/*
 * Gives program errors a user text: subclasses override GetErrorMessage, and GetErrorText, what()
 * and ReportError all build on it.
 */
#include "platform/Exception.h"

#include "platform/UserInterface.h"

IMPLEMENT_DYNAMIC(CException, CObject)

BOOL CException::GetErrorMessage(CString& message) const
{
    message.Empty();
    return FALSE;
}

CString CException::GetErrorText() const
{
    CString message;
    GetErrorMessage(message);
    return message;
}

const char* CException::what() const noexcept
{
    try
    {
        // The text is kept in m_what so the returned pointer outlives the call; an empty text
        // falls back to the class name.
        m_what = GetErrorText().str();
        if (m_what.empty())
            m_what = GetRuntimeClass()->m_lpszClassName;
    }
    catch (...)
    {
        return "CException";
    }
    return m_what.c_str();
}

int CException::ReportError(UINT type) const
{
    CString text = GetErrorText();
    if (text.IsEmpty())
        text = "Es ist ein unbekannter Fehler aufgetreten.";
    // The error icon is added only when the caller chose no icon.
    if ((type & MB_ICONMASK) == 0)
        type |= MB_ICONERROR;
    return GetUserInterface().MessageBox(text, CString(), type);
}
