#pragma once
// CException: base of the program's own error objects (file, archive and the foundation's errors), so a
// caller can catch every one of them at once and ask it for the text the user reads. Exceptions are thrown
// by value and caught by reference.

#include <exception>
#include <string>

#include "platform/Object.h"
#include "platform/String.h"

class CException : public CObject, public std::exception
{
    DECLARE_DYNAMIC(CException)

public:
    CException() = default;
    CException(const CException& other) : CObject(other), std::exception(other) {}
    CException& operator=(const CException&) { return *this; }

    // Fills the user's text; FALSE when the exception has none.
    virtual BOOL GetErrorMessage(CString& message) const;
    // The user's text, or an empty text.
    CString GetErrorText() const;
    const char* what() const noexcept override;
    // Shows the user's text in a message box of the given type (MB_... flags; 0 is MB_OK) and returns the
    // button pressed.
    virtual int ReportError(UINT type = 0) const;

private:
    mutable std::string m_what;
};
