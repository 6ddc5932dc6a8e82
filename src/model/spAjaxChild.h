#pragma once
// Lists entries as lines of a script array; it does not descend, so sent to the children of an entry it
// lists exactly the direct children.

#include "model/Spider.h"

class CspAjaxChild : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    explicit CspAjaxChild(const CString& text = CString()) : m_strText(text) {}

    virtual CString GetText() const { return m_strText; }
    virtual void SetText(const CString& value) { m_strText = value; }
    // Adds the entry's line; FALSE, so the visitor goes no deeper.
    BOOL VisitEntryFirst(CTreeEntry* entry) override;

private:
    CString m_strText;
};
