/*
 * Restricts an edit field to "hh:mm". OnChar filters typed characters and inserts the colon.
 * OnKeyDown and OnMouseWheel step the hour or minute part chosen by the caret through
 * StepAtSelection and StepTime.
 */
#include "controls/TimeEdit.h"

#include "foundation/dates/TimeEditText.h"

wxIMPLEMENT_DYNAMIC_CLASS(CTimeEdit, CNotifyChangeEdit);

void StepTime(CTimeEdit* field, int hours, int minutes)
{
    field->SetTextAndNotify(StepTimeText(field->GetWindowText(), hours, minutes));
}

int CTimeEdit::ValidateText(CString)
{
    return 1;
}

void CTimeEdit::OnChar(wxKeyEvent& event)
{
    // Keys without a Unicode character, and the form's own keys, go on to default handling.
    wxChar ch = event.GetUnicodeKey();
    if (ch == WXK_NONE || IsFormKey(ch))
    {
        event.Skip();
        return;
    }
    // Other non-digits are swallowed; 8 is Backspace.
    if (!(ch >= '0' && ch <= '9') && ch != 8)
        return;
    int start = 0;
    int end = 0;
    GetCharSelection(start, end);
    CString text = GetWindowText();
    const int length = CharCount(text);
    // Backspace right behind the colon would take the colon away from a complete time.
    if (ch == 8 && start == 3 && length > 3)
        return;
    // Example: after "12", typing 3 first gives "12:" with the caret at 3, and the digit then
    // yields "12:3".
    if (length == 2 && ch != 8)
    {
        SetTextAndNotify(text + ":");
        SetCharSelection(3, 3);
    }
    TypeIntoControl(event, ch);
}

void CTimeEdit::OnKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // A read-only field passes on only Tab and Escape.
    if (!IsEditable())
    {
        if (key == WXK_TAB || key == WXK_ESCAPE)
            event.Skip();
        return;
    }
    if (key == WXK_UP || key == WXK_NUMPAD_UP || key == WXK_DOWN || key == WXK_NUMPAD_DOWN)
    {
        // Up steps by -1 and Down by +1; the key is not passed to the base handler.
        StepAtSelection(key == WXK_UP || key == WXK_NUMPAD_UP ? -1 : 1);
        return;
    }
    CNotifyChangeEdit::OnKeyDown(event);
}

void CTimeEdit::OnMouseWheel(wxMouseEvent& event)
{
    // The wheel steps only while the pointer is over the field, and the event is passed on in
    // every case.
    if (IsEditable() && wxRect(GetClientSize()).Contains(event.GetPosition()))
        StepAtSelection(event.GetWheelRotation() > 0 ? 1 : -1);
    event.Skip();
}

bool CTimeEdit::StepAtSelection(int step)
{
    int start = 0;
    int end = 0;
    GetCharSelection(start, end);
    // Caret positions 0 to 2 step hours and 4 or 5 step minutes; position 3 steps nothing.
    if (start >= 0 && start <= 2)
        StepTime(this, step, 0);
    else if (start == 4 || start == 5)
        StepTime(this, 0, step);
    else
        return false;
    // The selection is restored after the text has been replaced.
    SetCharSelection(start, end);
    ShowPosition(end);
    return true;
}
