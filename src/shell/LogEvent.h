#pragma once
// CLogEvent: one event of the run's log, with the time it was added, a short category ("Export", or empty for
// plain messages) and its text.

#include "platform/Object.h"
#include "platform/OleDateTime.h"
#include "platform/String.h"

class CLogEvent : public CObject
{
public:
    // The time starts as an invalid date until the log stamps the event.
    CLogEvent();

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
