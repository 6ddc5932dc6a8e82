#pragma once
// CMissingDataException: thrown when a value the program needs has not been entered. Whoever catches it tells
// the user; the exception's own report shows nothing.

#include "platform/Exception.h"

class CMissingDataException : public CException
{
    DECLARE_DYNAMIC(CMissingDataException)

public:
    explicit CMissingDataException(const CString& text = CString()) : m_text(text) {}

    // Shows nothing and answers 0: the catcher decides how to tell the user.
    int ReportError(UINT type = 0) const override;
    BOOL GetErrorMessage(CString& message) const override;

    virtual CString GetText() const { return m_text; }
    virtual void SetText(const CString& text) { m_text = text; }

private:
    CString m_text;
};
