/*
 * Passes the date-and-time field's validation, key presses and wheel turns to CDateEdit's shared
 * date handling, with true for keys and wheel.
 */
#include "controls/DateTimeEdit.h"

#include "controls/DateEdit.h"

wxIMPLEMENT_DYNAMIC_CLASS(CDateTimeEdit, CNotifyChangeEdit);

int CDateTimeEdit::ValidateText(CString text)
{
    return CDateEdit::ValidateDateField(*this, text);
}

void CDateTimeEdit::OnKeyDown(wxKeyEvent& event)
{
    CDateEdit::HandleDateKey(*this, event, true);
}

void CDateTimeEdit::OnMouseWheel(wxMouseEvent& event)
{
    CDateEdit::HandleDateWheel(*this, event, true);
}
