#pragma once
// CDateTimeEdit: a date field whose dates always show two-digit days and months; it keeps what the user
// typed when it loses the focus.

#include "controls/NotifyChangeEdit.h"

class CDateTimeEdit : public CNotifyChangeEdit
{
    wxDECLARE_DYNAMIC_CLASS(CDateTimeEdit);

public:
    CDateTimeEdit() = default;

    int ValidateText(CString text) override;

protected:
    void OnKeyDown(wxKeyEvent& event) override;
    void OnMouseWheel(wxMouseEvent& event) override;
};
