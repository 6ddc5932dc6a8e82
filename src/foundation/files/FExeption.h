#pragma once
// CFExeption: the error of the file operations (CFileOperation). It carries a text for the user and the
// system's error number; errors built from a text of their own (a missing source, an impossible
// combination) carry the number 0.

#include "platform/Exception.h"

class CFExeption : public CException
{
    DECLARE_DYNAMIC(CFExeption)

public:
    // From an error number: the system's text for it.
    explicit CFExeption(int errorCode);
    // From a text; the error number is 0.
    explicit CFExeption(const CString& message);

    BOOL GetErrorMessage(CString& message) const override;
    const CString& GetMessage() const { return m_strMessage; }
    int GetErrorCode() const { return m_nCode; }

private:
    CString m_strMessage;
    int m_nCode = 0;
};
