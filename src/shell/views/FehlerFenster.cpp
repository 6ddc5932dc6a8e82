#include "shell/views/FehlerFenster.h"

#include "controls/WxUserInterface.h"
#include "foundation/dates/DateFormat.h"
#include "platform/OleDateTime.h"
#include "shell/views/FehlerFenster_Dialog.h"

BOOL CFehlerFenster::ShowModal(wxWindow* parent)
{
    CFehlerFenster_Dialog dialog(parent, this);
    dialog.SetTimeText(m_strTime);
    dialog.SetDescription(m_strDescription);
    if (dialog.ShowModal() != wxID_OK)
        return FALSE;
    m_strTime = dialog.GetTimeText();
    m_strDescription = dialog.GetDescription();
    return TRUE;
}

void CFehlerFenster::Clear()
{
    m_strTitle.Empty();
    m_strTime.Empty();
    m_strDescription.Empty();
    m_nAutoClose = 0;
    m_nCountdown = 0;
}

void CFehlerFenster::Fill(CFehlerFenster& record, const CString& message, const CString& title, int autoClose)
{
    if (message.IsEmpty())
    {
        record.SetDescription(title);
        record.SetTitle(CString());
    }
    else
    {
        record.SetDescription(message);
        record.SetTitle(title);
    }
    record.SetAutoClose(autoClose);
    record.SetCountdown(5);
    record.SetTime(DateToString(COleDateTime::GetCurrentTime()) + " " + TimeToString(COleDateTime::GetCurrentTime()));
}

int ShowErrorWindow(const CString& message, const CString& title, int autoClose)
{
    CFehlerFenster record;
    CFehlerFenster::Fill(record, message, title, autoClose);
    record.ShowModal(nullptr);
    return 1;
}

namespace
{
// Every error the user interface reports is shown in this window; the controls below the shell know it only
// through the function installed here while the static objects are built.
const bool s_errorWindowInstalled = []
{
    CWxUserInterface::SetErrorWindow(&ShowErrorWindow);
    return true;
}();
}  // namespace
