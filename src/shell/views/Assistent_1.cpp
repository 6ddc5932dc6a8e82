/*
 * Builds the assistant pane, a list with a single column, and records it in theAssistantPane while
 * it exists. Rows are appended with an object attached. Selecting a row whose entry is live hands
 * a CDok request to that entry's AcceptToTop.
 */
#include "shell/views/Assistent_1.h"

#include "controls/WxConvert.h"
#include "foundation/containers/ListSort.h"
#include "foundation/text/ResourceText.h"
#include "model/Dok.h"
#include "model/TreeEntry.h"

bool CAssistentListctrl::CreateList(wxWindow* parent, int controlId)
{
    if (!CPaneListctrl::CreateList(parent, controlId))
        return false;
    // The single column takes its caption from string 10169, is 1136 wide and sorts as text
    // without case.
    const CString captions[] = {LoadStr(10169)};
    const int widths[] = {1136};
    const BYTE sortTypes[] = {kSortTextNoCase};
    SetupColumns(captions, widths, sortTypes, 1);
    return true;
}

void CAssistentListctrl::OnSelectionChanged()
{
    // The rows usually hold actions, not entries: only a live entry is asked.
    if (CTreeEntry* entry = GetSelectedLiveEntry())
    {
        CDok request;
        entry->AcceptToTop(&request);
    }
}

CAssistent_1::CAssistent_1(wxWindow* parent) : CShellPane(parent, 0x000000)
{
    theAssistantPane = this;
    m_list.CreateList(this, kListId);
    m_pFillControl = &m_list;
}

CAssistent_1::~CAssistent_1()
{
    // The global is cleared only while it still points here, so a pane registered later keeps its
    // registration.
    if (theAssistantPane == this)
        theAssistantPane = nullptr;
}

void CAssistent_1::AppendRow(const CString& text, CObject* item)
{
    // Rows always go to the end, and the object is attached to the index that InsertItem returned.
    const long row = m_list.InsertItem(m_list.GetItemCount(), WxFromCString(text));
    m_list.SetRowObject(row, item);
}
