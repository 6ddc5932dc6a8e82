#pragma once
// An id check with a text and an id.

#include "model/Spider.h"

class CspCheckId : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    CspCheckId(const CString& text = CString(), int id = 0) : m_strText(text), m_nId(id) {}

    virtual CString GetText() const { return m_strText; }
    virtual void SetText(const CString& value) { m_strText = value; }
    virtual int GetId() const { return m_nId; }
    virtual void SetId(int value) { m_nId = value; }

private:
    CString m_strText;
    int m_nId;
};
