#include "shell/views/TreeFormViewPane.h"

#include "controls/WxPch.h"
#include "model/views/TreeFormView.h"

void CTreeFormViewPane::SetEditedEntry(CTreeEntry* entry, CProjectTree*)
{
    m_pView->SetTreeEntry(entry);
    m_pView->OnInitialUpdate();
}

BOOL CTreeFormViewPane::CanLeave()
{
    return m_pView->CanCommitEdits();
}

void CTreeFormViewPane::SaveToEntry()
{
    m_pView->ExchangeData(TRUE);
}

BOOL CTreeFormViewPane::IsChanged() const
{
    return m_pView->IsModified();
}

void CTreeFormViewPane::SetChanged(BOOL changed)
{
    m_pView->SetModified(changed);
}

void CTreeFormViewPane::EnableControls(BOOL enable)
{
    m_pView->EnableControls(enable);
}

BOOL CTreeFormViewPane::OnPaneCommand(UINT commandId)
{
    return m_pView->OnCommand(static_cast<int>(commandId));
}
