/*
 * A CToTop request that carries one HTML text and one int, each with a virtual getter and setter
 * and defaulting to empty or zero.
 */
#pragma once
// An HTML info request.

#include "model/ToTop.h"

class CHTML_INFO : public CToTop
{
    QV_VISITOR_CLASS_ID

public:
    CHTML_INFO(const CString& html = CString(), int firstValue = 0) : m_strHtml(html), m_nFirstValue(firstValue) {}

    virtual CString GetHtml() const { return m_strHtml; }
    virtual void SetHtml(const CString& value) { m_strHtml = value; }
    virtual int GetFirstValue() const { return m_nFirstValue; }
    virtual void SetFirstValue(int value) { m_nFirstValue = value; }

private:
    CString m_strHtml;
    int m_nFirstValue;
};
