/*
 * A CToTop request that carries a name and an int value, both settable after construction. The
 * name is also what CToTop's GetName answers.
 */
#pragma once
// Asks for the next id of a name.

#include "model/ToTop.h"

class CGetnextID : public CToTop
{
    QV_VISITOR_CLASS_ID

public:
    CGetnextID(const CString& name = CString(), int value = 0) : m_strName(name), m_nValue(value) {}

    CString GetName() const override { return m_strName; }
    virtual void SetName(const CString& value) { m_strName = value; }
    virtual int GetValue() const { return m_nValue; }
    virtual void SetValue(int value) { m_nValue = value; }

private:
    CString m_strName;
    int m_nValue;
};
