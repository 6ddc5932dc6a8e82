#pragma once
// Takes a text up to the root; every entry on the way replaces its placeholders in it.

#include "model/ToTop.h"
#include "model/TreeEntry.h"

class CToTopReplaceProperty : public CToTop
{
    QV_VISITOR_CLASS_ID

public:
    explicit CToTopReplaceProperty(const CString& text = CString()) : m_strText(text) {}

    virtual CString GetText() const { return m_strText; }
    virtual void SetText(const CString& value) { m_strText = value; }
    std::optional<BOOL> VisitEntry(CTreeEntry* entry) override
    {
        CString text = GetText();
        entry->ReplacePlaceholders(text);
        SetText(text);
        return std::nullopt;
    }

private:
    CString m_strText;
};
