#pragma once
// CLogManager: the in-memory log of one run of the program (start, projects loaded and saved, output files
// written). It owns its events and keeps them in the order added until the process ends; each new event is
// also handed to the registered listener, the log pane, so the pane and the status bar show it at once.
// User-interface thread only: the log takes no lock.

#include <functional>

#include "platform/ObArray.h"
#include "platform/OleDateTime.h"
#include "platform/String.h"

class CLogEvent;
class ILogListener;

class CLogManager
{
public:
    CLogManager() = default;
    CLogManager(const CLogManager&) = delete;
    CLogManager& operator=(const CLogManager&) = delete;
    virtual ~CLogManager();

    // An event of the given type stamped with the current time.
    void AddEvent(CString type, CString description);
    // An event without type.
    void AddMessage(CString description);
    void AddEventAt(COleDateTime time, CString type, CString description);

    // The log takes ownership of the event.
    void Append(CLogEvent* event);
    // Inserts before the index; an index at or past the end appends.
    void InsertAt(int index, CLogEvent* event);
    int GetCount() const { return m_events.GetSize(); }
    // Null when the index is out of range.
    CLogEvent* GetAt(int index) const;
    // FALSE for an index out of range; deletes the event when asked.
    virtual BOOL RemoveAt(int index, BOOL deleteIt);
    // Removes the first occurrence; FALSE when the event is not in the log.
    virtual BOOL Remove(CLogEvent* event, BOOL deleteIt);
    // Visits the events in order; the count is read again after every call, so events the function adds are
    // visited too.
    virtual void ForEach(const std::function<void(CLogEvent*)>& function);
    void RemoveAll(BOOL deleteIt);

private:
    CTypedPtrArray<CObArray, CLogEvent*> m_events;
};

// The one log of the process.
extern CLogManager theLog;
// The listener that receives new events; null until the main frame has created its log pane.
extern ILogListener* theLogPane;
