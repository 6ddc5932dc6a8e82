#pragma once
// CLogSignalParameter: what the log pane emits with every row it adds, so the main frame can show the
// event's text in its status bar. Built on the stack for one emission.

#include "foundation/runtime/Signal.h"
#include "platform/OleDateTime.h"
#include "platform/String.h"

class CLogSignalParameter : public CSignalParameter
{
public:
    CLogSignalParameter(CString description, CString type, COleDateTime time)
        : m_strDescription(std::move(description)), m_time(time), m_strType(std::move(type))
    {
    }
    virtual CString GetDescription() const { return m_strDescription; }
    virtual void SetDescription(CString description) { m_strDescription = std::move(description); }
    virtual COleDateTime GetTime() const { return m_time; }
    virtual void SetTime(COleDateTime time) { m_time = time; }
    virtual CString GetType() const { return m_strType; }
    virtual void SetType(CString type) { m_strType = std::move(type); }

private:
    CString m_strDescription;
    COleDateTime m_time;
    CString m_strType;
};
