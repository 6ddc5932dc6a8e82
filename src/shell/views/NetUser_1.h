#pragma once
// CNetUser_1: the user pane, one read-only text (the name of the user at work).

#include <wx/textctrl.h>

#include "platform/String.h"
#include "shell/views/ShellPane.h"

class CNetUser_1 : public CShellPane
{
public:
    static constexpr int kEditId = 100;

    explicit CNetUser_1(wxWindow* parent);

    virtual void SetUserText(const CString& text);

    wxTextCtrl& GetEdit() { return m_edit; }

private:
    wxTextCtrl m_edit;
};
