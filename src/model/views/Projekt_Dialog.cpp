/*
 * Implements the project's editor view: the name row and two link buttons whose clicks create a
 * first input or export table. UpdateButtons, run as the view's RecalculateView and after a stored
 * rename, decides which buttons show.
 */
#include "model/views/Projekt_Dialog.h"

#include "controls/AktionButton.h"
#include "controls/ControlIds.h"
#include "controls/DataExchange.h"
#include "controls/FormExchange.h"
#include "controls/NotifyChangeEdit.h"
#include "controls/TransparentStatic.h"
#include "controls/WindowHelpers.h"
#include "layout/LayoutLayout.h"
#include "model/NewChildEntry.h"
#include "model/Projekt.h"
#include "model/views/EditorViewList.h"

void CProjekt_Dialog::CreateControls()
{
    m_pLabel = new CTransparentStatic(this, WxIdFromControlId(kNameLabel), "Projektname", wxDefaultPosition,
                                      wxDefaultSize, ControlIdName(kNameLabel));
    m_pEdit = new CNotifyChangeEdit;
    m_pEdit->Create(this, kNameEdit);
    m_pNewSource = new CAktionButton;
    m_pNewSource->Create(this, kNewSourceButton, "Neue Quelldatei");
    m_pNewTarget = new CAktionButton;
    m_pNewTarget->Create(this, kNewTargetButton, "Neue Zieldatei");
    m_pNewSource->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNewSourceFile(); });
    m_pNewTarget->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNewTargetFile(); });
    SetFocusControl(m_pEdit);
}

void CProjekt_Dialog::BuildLayout(CVerticalLayout& root)
{
    auto* grid = new CGridLayout;
    grid->SetMargins(2, 0, 32, 0);
    AddLabeledRow(*grid, m_pLabel, m_pEdit);
    root.AddItem(new CLayoutLayout(grid));
    // Each button is exactly as wide as its caption and 20 pixels high, placed outside the grid.
    const int sourceWidth = GetCaptionWidth(m_pNewSource);
    const int targetWidth = GetCaptionWidth(m_pNewTarget);
    root.AddItem(NewLayoutWnd(m_pNewSource, sourceWidth, sourceWidth, 20, 20));
    root.AddItem(NewLayoutWnd(m_pNewTarget, targetWidth, targetWidth, 20, 20));
}

void CProjekt_Dialog::EnableControls(BOOL enable)
{
    if (m_pEdit)
        m_pEdit->SetEditable(enable != FALSE);
}

void CProjekt_Dialog::LoadFromEntry()
{
    if (GetEntry() && IsLiveTreeEntry(GetEntry()))
        m_strName = GetEntry()->GetName();
}

void CProjekt_Dialog::SaveToEntry()
{
    if (!GetEntry())
        return;
    StoreField(m_strName, &CProjekt::GetName, &CProjekt::SetName);
    if (IsModified())
        UpdateButtons();
}

void CProjekt_Dialog::DoDataExchange(CDataExchange* pDX)
{
    RunFieldExchange(m_pEdit != nullptr, [&] { ExchangeEditText(pDX, kNameEdit, m_strName); });
}

void CProjekt_Dialog::UpdateButtons()
{
    // Does nothing before the buttons exist.
    if (!GetEntry() || !m_pNewSource || !m_pNewTarget)
        return;
    const bool folders = GetEntry()->HasFolders() != FALSE;
    // Example: a project with two input tables, no export tables and no folders hides Neue
    // Quelldatei and shows Neue Zieldatei; any folder hides both.
    const bool showSource = !GetEntry()->HasInputTables() && !folders;
    const bool showTarget = !GetEntry()->HasExportTables() && !folders;
    // changed is passed to both SetWindowVisible calls; the layout runs again only when it comes
    // back nonzero.
    int changed = 0;
    SetWindowVisible(m_pNewSource, showSource, &changed);
    SetWindowVisible(m_pNewTarget, showTarget, &changed);
    if (changed)
        RecalcLayout();
}

void CProjekt_Dialog::NewTable(const char* listName)
{
    if (!GetEntry())
        return;
    // Without a child list of that name no table is made.
    CObArray* list = GetEntry()->GetChildList(listName);
    if (!list)
        return;
    // NewChildEntry gets the project, the list's address and its name; SetSelect(1) is set on it
    // before the object goes out of scope at the end of this method.
    NewChildEntry scope(GetEntry(), &list, listName, TRUE);
    scope.SetSelect(1);
}

void CProjekt_Dialog::OnNewSourceFile()
{
    // The input button uses the child list named AsciiTable, the export button AsciiExportTable.
    NewTable("AsciiTable");
}

void CProjekt_Dialog::OnNewTargetFile()
{
    NewTable("AsciiExportTable");
}

REGISTER_EDITOR_VIEW(CProjekt_Dialog);
