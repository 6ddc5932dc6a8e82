/*
 * Implements the folder's editor view: one labelled name edit, with the name kept in m_strName
 * between the edit and the folder. The base view calls CreateControls before BuildLayout, which
 * places the controls made there.
 */
#include "model/views/Folder_Dialog.h"

#include "controls/ControlIds.h"
#include "controls/DataExchange.h"
#include "controls/FormExchange.h"
#include "controls/NotifyChangeEdit.h"
#include "controls/TransparentStatic.h"
#include "layout/LayoutLayout.h"
#include "layout/LayoutStretch.h"
#include "model/Folder.h"
#include "model/views/EditorViewList.h"

void CFolder_Dialog::CreateControls()
{
    m_pLabel = new CTransparentStatic(this, WxIdFromControlId(kNameLabel), "Name", wxDefaultPosition, wxDefaultSize,
                                      ControlIdName(kNameLabel));
    m_pEdit = new CNotifyChangeEdit;
    m_pEdit->Create(this, kNameEdit);
    SetFocusControl(m_pEdit);
}

void CFolder_Dialog::BuildLayout(CVerticalLayout& root)
{
    auto* grid = new CGridLayout;
    AddLabeledRow(*grid, m_pLabel, m_pEdit);
    root.AddItem(new CLayoutLayout(grid));
    // The stretch keeps the fields at the top.
    root.AddItem(new CLayoutStretch);
}

void CFolder_Dialog::EnableControls(BOOL enable)
{
    if (m_pEdit)
        m_pEdit->SetEditable(enable != FALSE);
}

void CFolder_Dialog::LoadFromEntry()
{
    // A deleted folder leaves m_strName as it was.
    if (GetEntry() && IsLiveTreeEntry(GetEntry()))
        m_strName = GetEntry()->GetName();
}

void CFolder_Dialog::SaveToEntry()
{
    if (!GetEntry())
        return;
    StoreField(m_strName, &CFolder::GetName, &CFolder::SetName);
    // StoreField marks the view modified when the name differed; the view is then recalculated.
    if (IsModified())
        RecalculateView();
}

void CFolder_Dialog::DoDataExchange(CDataExchange* pDX)
{
    // Without the edit, as before CreateControls, the exchange is skipped.
    RunFieldExchange(m_pEdit != nullptr, [&] { ExchangeEditText(pDX, kNameEdit, m_strName); });
}

REGISTER_EDITOR_VIEW(CFolder_Dialog);
