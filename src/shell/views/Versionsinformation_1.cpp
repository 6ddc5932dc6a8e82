/*
 * The version information pane is a two-column list that fills a CShellPane. It has one row for an
 * entry's label and one for its note's change date. The destructor clears the global
 * theVersionPane only when it points at this pane, so another pane stored there is left alone.
 */
#include "shell/views/Versionsinformation_1.h"

#include "controls/WxConvert.h"
#include "foundation/containers/ListSort.h"
#include "foundation/text/ResourceText.h"
#include "model/DataNote.h"
#include "model/TreeEntry.h"

bool CVersionsinformationListctrl::CreateList(wxWindow* parent, int controlId)
{
    if (!CPaneListctrl::CreateList(parent, controlId))
        return false;
    // Both columns get a resource caption, a width of 240 pixels and case-insensitive text
    // sorting.
    const CString captions[] = {LoadStr(19600), LoadStr(19601)};
    const int widths[] = {240, 240};
    const BYTE sortTypes[] = {kSortTextNoCase, kSortTextNoCase};
    SetupColumns(captions, widths, sortTypes, 2);
    return true;
}

CVersionsinformation_1::CVersionsinformation_1(wxWindow* parent) : CShellPane(parent, 0xF0F0F0)
{
    m_list.CreateList(this, kListId);
    // With m_pFillControl set, the base layout stretches the list over the whole pane on each size
    // change.
    m_pFillControl = &m_list;
}

CVersionsinformation_1::~CVersionsinformation_1()
{
    if (theVersionPane == this)
        theVersionPane = nullptr;
}

void CVersionsinformation_1::ShowEntry(CTreeEntry* entry, const CDataNote* note)
{
    // The rows are rebuilt from scratch, so after each call the list holds exactly two rows.
    m_list.DeleteAllItems();
    // Callers may pass no entry or no note; the rows then stay empty instead of failing.
    long row = m_list.InsertItem(0, wxString::FromUTF8("Eintrag"));
    m_list.SetItem(row, 1, entry ? WxFromCString(entry->GetTreeLabel()) : wxString());
    row = m_list.InsertItem(1, wxString::FromUTF8("geändert am"));
    m_list.SetItem(row, 1, note ? WxFromCString(VersionDateText(note->GetChangedOn())) : wxString());
}
