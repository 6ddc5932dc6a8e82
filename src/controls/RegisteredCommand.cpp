/*
 * Turns a registered message name or a plain id into a menu command event and queues it on the
 * target's event handler, or on the application's when no target is given.
 */
#include "controls/RegisteredCommand.h"

#include <wx/app.h>
#include <wx/event.h>
#include <wx/window.h>

#include "platform/WindowMessages.h"

void PostRegisteredCommand(wxWindow* target, const char* messageName)
{
    PostCommand(target, static_cast<int>(RegisterWindowMessage(messageName)));
}

void PostCommand(wxWindow* target, int id)
{
    auto* event = new wxCommandEvent(wxEVT_MENU, id);
    event->SetExtraLong(0);
    wxEvtHandler* handler = target ? target->GetEventHandler() : static_cast<wxEvtHandler*>(wxTheApp);
    if (handler)
        wxQueueEvent(handler, event);
    else
        delete event;
}
