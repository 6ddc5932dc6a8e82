#pragma once
// CDateEdit: a date field. While it has the focus it shows the weekday of the date it will store and the
// distance in days from today above itself; Up and Down (and the mouse wheel) step the day, month or year
// under the caret, Space puts in today, and leaving the field writes the date out in full.

#include "controls/NotifyChangeEdit.h"
#include "platform/OleDateTime.h"

class CDateEdit : public CNotifyChangeEdit
{
    wxDECLARE_DYNAMIC_CLASS(CDateEdit);

public:
    CDateEdit() = default;

    int ValidateText(CString text) override;

    // The date fields' shared handling, given whether the field shows two-digit days and months always.
    static void HandleDateKey(CNotifyChangeEdit& field, wxKeyEvent& event, bool fixedWidth);
    static void HandleDateWheel(CNotifyChangeEdit& field, wxMouseEvent& event, bool fixedWidth);
    static int ValidateDateField(CNotifyChangeEdit& field, const CString& text);

protected:
    void OnKeyDown(wxKeyEvent& event) override;
    void OnKillFocus(wxFocusEvent& event) override;
    void OnMouseWheel(wxMouseEvent& event) override;

private:
    static void StepDate(CNotifyChangeEdit& field, int step, bool fixedWidth);
};
