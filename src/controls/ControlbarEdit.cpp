#include "controls/ControlbarEdit.h"

#include "controls/ControlIds.h"
#include "controls/RegisteredCommand.h"

void CControlbarEdit::OnChar(wxKeyEvent& event)
{
    // The character is typed by the toolkit after this handler; the posted command arrives after that.
    CEditEx::OnChar(event);
    PostCommand(GetParent(), GetControlId());
}
