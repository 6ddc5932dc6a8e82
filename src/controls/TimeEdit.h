#pragma once
// CTimeEdit: a time-of-day field "hh:mm" (hours at characters 0 and 1, the colon at 2, minutes at 3 and 4).
// Only digits and Backspace are typed, the colon comes by itself after the hours, and Up, Down and the mouse
// wheel step the hours or minutes under the caret.

#include "controls/NotifyChangeEdit.h"

class CTimeEdit : public CNotifyChangeEdit
{
    wxDECLARE_DYNAMIC_CLASS(CTimeEdit);

public:
    CTimeEdit() = default;

    // Every text is accepted; the error text stays as it is.
    int ValidateText(CString text) override;

protected:
    void OnChar(wxKeyEvent& event) override;
    void OnKeyDown(wxKeyEvent& event) override;
    void OnMouseWheel(wxMouseEvent& event) override;

private:
    // Steps the part under the selection start; false when the caret stands on neither part.
    bool StepAtSelection(int step);
};

// Moves the field's time by whole hours and minutes; the text is set through SetTextAndNotify.
void StepTime(CTimeEdit* field, int hours, int minutes);
