#pragma once
// CMemoEdit: the change-notifying field for texts of several lines.

#include "controls/NotifyChangeEdit.h"

class CMemoEdit : public CNotifyChangeEdit
{
    wxDECLARE_DYNAMIC_CLASS(CMemoEdit);

public:
    CMemoEdit() = default;

    bool Create(wxWindow* parent, int controlId, long style = wxTE_MULTILINE)
    {
        return CNotifyChangeEdit::Create(parent, controlId, style);
    }
};
