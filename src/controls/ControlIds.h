#pragma once
// The forms number their controls as they always did. wx reserves the ids 4999 to 5999 for itself, so a
// control carries its program id as its window name ("5003") and, outside that range, as its wx id too; the
// layouts find controls the same way (CWxWnd::FindChildById).

#include <wx/string.h>

class wxWindow;

// The wx id to create a control with: the program id, or wxID_ANY inside wx's reserved range.
int WxIdFromControlId(int controlId);
// The window name that carries the program id.
wxString ControlIdName(int controlId);
// The program id of a control: its name when that is a number, else its wx id.
int GetControlId(const wxWindow* window);
// The direct child of the parent with that program id, or null.
wxWindow* FindControl(wxWindow* parent, int controlId);
