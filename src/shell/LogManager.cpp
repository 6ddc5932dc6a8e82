/*
 * Keeps the process-wide event log. AddEvent and AddMessage stamp the current time and pass
 * through AddEventAt, which builds the event, appends it and then hands it to theLogPane when one
 * is set. The container methods check the index against m_events and return null or FALSE instead
 * of failing, and they delete an event only when the caller asks. A static initializer routes the
 * model's log sink into theLog.
 */
#include "shell/LogManager.h"

#include "model/ModelLog.h"
#include "shell/LogEvent.h"
#include "shell/LogListener.h"

CLogManager theLog;
ILogListener* theLogPane = nullptr;

CLogManager::~CLogManager()
{
    // Deletes every remaining event, since the log owns them.
    RemoveAll(TRUE);
}

void CLogManager::AddEvent(CString type, CString description)
{
    AddEventAt(COleDateTime::GetCurrentTime(), std::move(type), std::move(description));
}

void CLogManager::AddMessage(CString description)
{
    AddEventAt(COleDateTime::GetCurrentTime(), CString(), std::move(description));
}

void CLogManager::AddEventAt(COleDateTime time, CString type, CString description)
{
    auto* event = new CLogEvent;
    event->SetTime(time);
    event->SetType(std::move(type));
    event->SetDescription(std::move(description));
    // Appended before the listener is told, so the listener already finds the event in the log.
    Append(event);
    // The unattended conversion and the tests run without a main frame, so without a pane.
    if (theLogPane)
        theLogPane->OnLogEvent(event);
}

void CLogManager::Append(CLogEvent* event)
{
    m_events.Add(event);
}

void CLogManager::InsertAt(int index, CLogEvent* event)
{
    // A negative index is clamped to the front, so the event is inserted first.
    if (index < 0)
        index = 0;
    if (index >= GetCount())
        m_events.Add(event);
    else
        m_events.InsertAt(index, event);
}

CLogEvent* CLogManager::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_events.GetAt(index);
}

BOOL CLogManager::RemoveAt(int index, BOOL deleteIt)
{
    if (index < 0 || index >= GetCount())
        return FALSE;
    CLogEvent* event = m_events.GetAt(index);
    m_events.RemoveAt(index);
    if (deleteIt)
        delete event;
    return TRUE;
}

BOOL CLogManager::Remove(CLogEvent* event, BOOL deleteIt)
{
    // Linear search by pointer identity; once the first match is removed the search stops.
    for (int i = 0; i < GetCount(); ++i)
    {
        if (m_events.GetAt(i) == event)
            return RemoveAt(i, deleteIt);
    }
    return FALSE;
}

void CLogManager::ForEach(const std::function<void(CLogEvent*)>& function)
{
    for (int i = 0; i < GetCount(); ++i)
        function(m_events.GetAt(i));
}

void CLogManager::RemoveAll(BOOL deleteIt)
{
    if (deleteIt)
    {
        for (CLogEvent* event : m_events)
            delete event;
    }
    m_events.RemoveAll();
}

namespace
{
// The model reports loaded and saved projects through its log sink; they belong in this log.
const bool s_modelLogInstalled = []
{
    // theLog is defined above in this file, so it is constructed before this initializer installs
    // the sink.
    SetModelLogSink([](const CString& type, const CString& text) { theLog.AddEvent(type, text); });
    return true;
}();
}  // namespace
