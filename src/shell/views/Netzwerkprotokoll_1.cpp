/*
 * Builds the network log pane: a list with three text columns, each sorted case-insensitively,
 * whose rows are appended at the bottom and scrolled into view. AddLine writes only the text, into
 * the third column. AddEntry also fills in a name and the current time. Both go through AppendRow.
 * The destructor clears theNetworkLogPane when it still points at this pane.
 */
#include "shell/views/Netzwerkprotokoll_1.h"

#include "controls/WxConvert.h"
#include "foundation/containers/ListSort.h"
#include "foundation/dates/DateFormat.h"
#include "foundation/text/ResourceText.h"

bool CNetzwerkprotokollListctrl::CreateList(wxWindow* parent, int controlId)
{
    // When the base list cannot be created, no columns are set up.
    if (!CPaneListctrl::CreateList(parent, controlId))
        return false;
    const CString captions[] = {LoadStr(19651), LoadStr(19652), LoadStr(19653)};
    const int widths[] = {160, 160, 160};
    const BYTE sortTypes[] = {kSortTextNoCase, kSortTextNoCase, kSortTextNoCase};
    SetupColumns(captions, widths, sortTypes, 3);
    return true;
}

CNetzwerkprotokoll_1::CNetzwerkprotokoll_1(wxWindow* parent) : CShellPane(parent, 0xF0F0F0)
{
    m_list.CreateList(this, kListId);
    m_pFillControl = &m_list;
}

CNetzwerkprotokoll_1::~CNetzwerkprotokoll_1()
{
    if (theNetworkLogPane == this)
        theNetworkLogPane = nullptr;
}

void CNetzwerkprotokoll_1::AddLine(const CString& text)
{
    AppendRow(CString(), CString(), text);
}

void CNetzwerkprotokoll_1::AddEntry(const CString& name, const CString& detail)
{
    AppendRow(name, GetCurrentTimeText(), detail);
}

void CNetzwerkprotokoll_1::AppendRow(const CString& name, const CString& time, const CString& detail)
{
    // Inserting at the item count appends the row: with 3 rows, the new one becomes row 3.
    // EnsureVisible then scrolls the list so that this newest row shows.
    const long row = m_list.InsertItem(m_list.GetItemCount(), WxFromCString(name));
    m_list.SetItem(row, 1, WxFromCString(time));
    m_list.SetItem(row, 2, WxFromCString(detail));
    m_list.EnsureVisible(row);
}
