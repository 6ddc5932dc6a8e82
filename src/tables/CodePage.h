#pragma once
// CCodePage: one row of the code-page table: a Windows code-page number and its English name.

#include "platform/Object.h"
#include "platform/String.h"

class CCodePage : public CObject
{
public:
    CCodePage() = default;
    CCodePage(int number, const CString& name) : m_nNumber(number), m_strName(name) {}

    virtual int GetNumber() const { return m_nNumber; }
    virtual void SetNumber(int number) { m_nNumber = number; }
    virtual CString GetName() const { return m_strName; }
    virtual void SetName(const CString& name) { m_strName = name; }

private:
    int m_nNumber = 0;
    CString m_strName;
};
