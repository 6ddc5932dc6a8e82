/*
 * A CToTop request that carries two HTML texts and one int, each with a virtual getter and setter.
 * The constructor takes them in that order, the int last, and all default to empty or zero.
 */
#pragma once
// An HTML menu request.

#include "model/ToTop.h"

class CHTML_MENU : public CToTop
{
    QV_VISITOR_CLASS_ID

public:
    CHTML_MENU(const CString& html = CString(), const CString& secondHtml = CString(), int firstValue = 0)
        : m_strHtml(html), m_strSecondHtml(secondHtml), m_nFirstValue(firstValue)
    {
    }

    virtual CString GetHtml() const { return m_strHtml; }
    virtual void SetHtml(const CString& value) { m_strHtml = value; }
    virtual CString GetSecondHtml() const { return m_strSecondHtml; }
    virtual void SetSecondHtml(const CString& value) { m_strSecondHtml = value; }
    virtual int GetFirstValue() const { return m_nFirstValue; }
    virtual void SetFirstValue(int value) { m_nFirstValue = value; }

private:
    CString m_strHtml;
    CString m_strSecondHtml;
    int m_nFirstValue;
};
