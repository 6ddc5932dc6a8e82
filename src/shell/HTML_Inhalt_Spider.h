#pragma once
// A visitor that collects the HTML table of contents of a subtree.

#include "model/Spider.h"

class CHTML_Inhalt_Spider : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    CHTML_Inhalt_Spider(const CString& text, int number) : m_strText(text), m_nNumber(number) {}

    CString GetText() const { return m_strText; }
    int GetNumber() const { return m_nNumber; }

private:
    CString m_strText;
    int m_nNumber;
};
