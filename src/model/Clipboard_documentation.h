#pragma once
// Collects the RTF documentation of a copied entry.

#include "model/ToTop.h"

class CClipboard_documentation : public CToTop
{
    QV_VISITOR_CLASS_ID

public:
    explicit CClipboard_documentation(const CString& text = CString()) : m_strText(text) {}

    virtual CString GetText() const { return m_strText; }
    virtual void SetText(const CString& value) { m_strText = value; }

private:
    CString m_strText;
};
