/*
 * Builds the user pane around a read-only, multiline, centred text control whose text SetUserText
 * replaces.
 */
#include "shell/views/NetUser_1.h"

#include "controls/ControlIds.h"
#include "controls/WxConvert.h"

CNetUser_1::CNetUser_1(wxWindow* parent) : CShellPane(parent, 0xF0F0F0)
{
    m_edit.Create(this, WxIdFromControlId(kEditId), wxString(), wxDefaultPosition, wxDefaultSize,
                  wxTE_READONLY | wxTE_MULTILINE | wxTE_CENTRE);
    m_pFillControl = &m_edit;
}

void CNetUser_1::SetUserText(const CString& text)
{
    // ChangeValue sets the text without sending a text-changed event.
    m_edit.ChangeValue(WxFromCString(text));
}
