/*
 * Handles a date field's keys, wheel and focus loss, using static helpers that take any
 * CNotifyChangeEdit so other date fields can share them. Each key or wheel turn either steps the
 * date part under the caret or passes the key on to ProcessKeyDown. After that the field is
 * validated again and refreshed. Validation reads the field's error range, lets ValidateDateText
 * update it against today at midnight, and stores the range and hint back into the field.
 */
#include "controls/DateEdit.h"

#include <algorithm>

#include "foundation/dates/DateEditText.h"
#include "foundation/dates/DateFormat.h"
#include "foundation/dates/DateParse.h"

wxIMPLEMENT_DYNAMIC_CLASS(CDateEdit, CNotifyChangeEdit);

int CDateEdit::ValidateText(CString text)
{
    return ValidateDateField(*this, text);
}

int CDateEdit::ValidateDateField(CNotifyChangeEdit& field, const CString& text)
{
    CString hint;
    int errorStart = field.GetErrorStart();
    int errorEnd = field.GetErrorEnd();
    // The error range goes in and comes out by reference.
    int valid = ValidateDateText(text, TodayAtMidnight(), hint, errorStart, errorEnd);
    field.SetErrorStart(errorStart);
    field.SetErrorEnd(errorEnd);
    field.SetErrorText(hint);
    return valid;
}

void CDateEdit::OnKeyDown(wxKeyEvent& event)
{
    HandleDateKey(*this, event, false);
}

void CDateEdit::OnMouseWheel(wxMouseEvent& event)
{
    HandleDateWheel(*this, event, false);
}

void CDateEdit::OnKillFocus(wxFocusEvent& event)
{
    // The text is rewritten as the parsed date before the base class's focus handling runs.
    SetTextAndNotify(DateToString(ParseDateInput(GetWindowText())));
    CNotifyChangeEdit::OnKillFocus(event);
}

void CDateEdit::HandleDateKey(CNotifyChangeEdit& field, wxKeyEvent& event, bool fixedWidth)
{
    const int key = event.GetKeyCode();
    if (!field.IsEditable())
    {
        // Leaving the field stays possible; everything else is ignored.
        if (key == WXK_TAB || key == WXK_ESCAPE)
            event.Skip();
        return;
    }
    if (key == WXK_SPACE)
    {
        field.SetTextAndNotify(DateToString(TodayAtMidnight()));
        // The space character that follows is typed as usual.
        event.Skip();
        return;
    }
    if (key == WXK_UP || key == WXK_NUMPAD_UP || key == WXK_DOWN || key == WXK_NUMPAD_DOWN)
        StepDate(field, key == WXK_UP || key == WXK_NUMPAD_UP ? -1 : 1, fixedWidth);
    else
        field.ProcessKeyDown(event);
    // Every handled key ends with validation and a refresh, whichever branch ran.
    field.SetValid(field.ValidateText(field.GetWindowText()));
    field.RefreshField();
}

void CDateEdit::HandleDateWheel(CNotifyChangeEdit& field, wxMouseEvent& event, bool fixedWidth)
{
    if (!field.IsEditable())
        return;
    wxPoint pointer = event.GetPosition();
    if (wxRect(field.GetClientSize()).Contains(pointer))
    {
        long position = 0;
        if (field.HitTest(pointer, &position) != wxTE_HT_UNKNOWN)
        {
            // One before the character nearest the pointer, so the caret stands in the part pointed at.
            int caret = std::max(0, static_cast<int>(position) - 1);
            field.SetCharSelection(caret, caret);
            field.ShowPosition(caret);
        }
    }
    // A rotation of zero or less steps by +1, a positive one by -1. The step happens even when the
    // pointer is outside the field.
    StepDate(field, event.GetWheelRotation() <= 0 ? 1 : -1, fixedWidth);
    field.SetValid(field.ValidateText(field.GetWindowText()));
    field.RefreshField();
}

void CDateEdit::StepDate(CNotifyChangeEdit& field, int step, bool fixedWidth)
{
    COleDateTime date = ParseDateInput(field.GetWindowText());
    // Text that does not parse as a valid date is left as it is.
    if (date.GetStatus() != COleDateTime::valid)
        return;
    int start = 0;
    int end = 0;
    field.GetCharSelection(start, end);
    // The date part is chosen at the selection start.
    CString pattern = fixedWidth ? GetFixedDateStepPattern() : GetDateStepPattern(date);
    COleDateTime stepped = StepDatePart(date, DatePartAt(pattern, start), step);
    field.SetTextAndNotify(DateToString(stepped));
    // The same character positions are selected again once the text has been rewritten.
    field.SetCharSelection(start, end);
    field.ShowPosition(end);
}
