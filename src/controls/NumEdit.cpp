/*
 * Implements the number field. OnChar lets the base class type the character first, then checks
 * the resulting text and restores the old text and selection when it is rejected.
 */
#include "controls/NumEdit.h"

#include <wx/utils.h>

#include "foundation/desktop/ShellServices.h"
#include "foundation/numbers/NumberEditText.h"
#include "foundation/numbers/NumberFormat.h"

wxIMPLEMENT_DYNAMIC_CLASS(CNumEdit, CNotifyChangeEdit);

double CNumEdit::GetNumValue() const
{
    return StrToDouble(GetWindowText());
}

void CNumEdit::OnChar(wxKeyEvent& event)
{
    wxChar ch = event.GetUnicodeKey();
    if (ch == WXK_NONE || IsFormKey(ch))
    {
        event.Skip();
        return;
    }
    CString oldText = GetWindowText();
    int start = 0;
    int end = 0;
    GetCharSelection(start, end);
    CNotifyChangeEdit::OnChar(event);
    CString typed = NumberFieldText(GetWindowText());
    if (typed == "+" || typed == "-")
        return;
    if (!IsAcceptedNumberText(typed))
    {
        SetTextAndNotify(oldText);
        SetCharSelection(start, end);
        ShowPosition(end);
    }
    // Example: maximum 100 and a typed "150" rings, reports the error and restores the previous
    // text.
    if (StrToDouble(typed) > GetMaximum())
    {
        CString message = NumberTooLargeMessage(typed, GetMaximum(), GetWholeNumberFlag());
        wxBell();
        ReportError(message, CString(), 1);
        SetTextAndNotify(oldText);
    }
}

void CNumEdit::OnKillFocus(wxFocusEvent& event)
{
    // Rewritten with GetDecimals places before the base handling hides the hint.
    SetTextAndNotify(DoubleStr(StrToDouble(GetWindowText()), GetDecimals(), CString()));
    CNotifyChangeEdit::OnKillFocus(event);
}
