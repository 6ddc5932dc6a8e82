/*
 * A CToTop request that carries one HTML text and two ints, each with a virtual getter and setter.
 * All three default to empty or zero.
 */
#pragma once
// An HTML hierarchy-menu request.

#include "model/ToTop.h"

class CHTML_HIERARCHIEMENU : public CToTop
{
    QV_VISITOR_CLASS_ID

public:
    // The values are stored as given; nothing here checks them.
    CHTML_HIERARCHIEMENU(const CString& html = CString(), int firstValue = 0, int secondValue = 0)
        : m_strHtml(html), m_nFirstValue(firstValue), m_nSecondValue(secondValue)
    {
    }

    virtual CString GetHtml() const { return m_strHtml; }
    virtual void SetHtml(const CString& value) { m_strHtml = value; }
    virtual int GetFirstValue() const { return m_nFirstValue; }
    virtual void SetFirstValue(int value) { m_nFirstValue = value; }
    virtual int GetSecondValue() const { return m_nSecondValue; }
    virtual void SetSecondValue(int value) { m_nSecondValue = value; }

private:
    CString m_strHtml;
    int m_nFirstValue;
    int m_nSecondValue;
};
