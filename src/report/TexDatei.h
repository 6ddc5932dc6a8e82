#pragma once
// CTexDatei: three texts kept together for the LaTeX side of the report engine. The constructor takes them in the
// order first, third, second.

#include "platform/String.h"

class CTexDatei
{
public:
    CTexDatei(const CString& first, const CString& third, const CString& second)
        : m_first(first), m_second(second), m_third(third)
    {
    }
    virtual ~CTexDatei() = default;

    virtual CString GetFirst() const { return m_first; }
    virtual void SetFirst(const CString& text) { m_first = text; }
    virtual CString GetSecond() const { return m_second; }
    virtual void SetSecond(const CString& text) { m_second = text; }
    virtual CString GetThird() const { return m_third; }
    virtual void SetThird(const CString& text) { m_third = text; }

private:
    CString m_first;
    CString m_second;
    CString m_third;
};
