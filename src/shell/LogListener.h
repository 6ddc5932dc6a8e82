#pragma once
// ILogListener: what the log hands every new event to. The log pane implements it in the GUI; without a GUI
// nothing listens and events are only kept.

class CLogEvent;

class ILogListener
{
public:
    virtual ~ILogListener() = default;
    // The event stays owned by the log.
    virtual void OnLogEvent(CLogEvent* event) = 0;
};
