#include "model/views/Folder_Dialog.h"

#include "controls/ControlIds.h"
#include "controls/DataExchange.h"
#include "controls/FormExchange.h"
#include "controls/LayoutWindows.h"
#include "controls/NotifyChangeEdit.h"
#include "controls/TransparentStatic.h"
#include "layout/GridLayout.h"
#include "layout/LayoutLayout.h"
#include "layout/LayoutStretch.h"
#include "model/Folder.h"

CFolder_Dialog::~CFolder_Dialog()
{
    delete m_pOwnedObject;
}

void CFolder_Dialog::SetTreeEntry(CTreeEntry* entry)
{
    CTreeFormView::SetTreeEntry(entry);
    m_pFolder = dynamic_cast<CFolder*>(entry);
}

CTreeEntry* CFolder_Dialog::GetEditedEntry() const
{
    return m_pFolder;
}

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
    grid->AddItem(NewLayoutWnd(m_pLabel, 140, 140, 20, 20));
    grid->AddItem(NewLayoutWnd(m_pEdit, 140, 9999, 20, 20));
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
    if (m_pFolder && IsLiveTreeEntry(m_pFolder))
        m_strName = m_pFolder->GetName();
}

void CFolder_Dialog::SaveToEntry()
{
    if (!m_pFolder)
        return;
    if (m_strName != m_pFolder->GetName())
    {
        SetModified(TRUE);
        m_pFolder->SetName(m_strName);
    }
    if (IsModified())
        RecalculateView();
}

void CFolder_Dialog::DoDataExchange(CDataExchange* pDX)
{
    RunFieldExchange(m_pEdit != nullptr, [&] { ExchangeEditText(pDX, kNameEdit, m_strName); });
}
