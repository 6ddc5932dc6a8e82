/*
 * Forwards each call of the editor pane port to the wrapped CTreeFormView; it does not delete the
 * view. SetEditedEntry comes first: it sets the host window and the entry, then runs the view's
 * initial update. After that, validation, saving, the changed flag and commands go straight to the
 * view.
 */
#include "shell/views/TreeFormViewPane.h"

#include <wx/splitter.h>

#include "controls/WxPch.h"
#include "model/views/TreeFormView.h"
#include "shell/views/ProjectTree.h"

void CTreeFormViewPane::SetEditedEntry(CTreeEntry* entry, CProjectTree* tree)
{
    // The view's change notices go to the project window, which hands them to the tree.
    if (!m_pView->GetHostWindow() && tree && tree->GetSplitter())
        m_pView->SetHostWindow(tree->GetSplitter()->GetParent());
    m_pView->SetTreeEntry(entry);
    m_pView->OnInitialUpdate();
}

BOOL CTreeFormViewPane::CanLeave()
{
    return m_pView->CanCommitEdits();
}

void CTreeFormViewPane::SaveToEntry()
{
    // TRUE makes ExchangeData move the control values into the entry.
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
