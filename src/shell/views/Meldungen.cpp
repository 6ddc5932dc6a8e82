/*
 * Builds the message pane: the list sits in a vertical layout with 8-pixel margins, and
 * ArrangeControls sizes it. AddMessage puts each message at row 0 and keeps its entry as the row
 * object, RemoveMessages deletes rows by key and entry, and ClearMessages empties the list. The
 * destructor clears theMessagePane when it still points at this pane.
 */
#include "shell/views/Meldungen.h"

#include "controls/LayoutWindows.h"
#include "controls/WxConvert.h"
#include "controls/WxWnd.h"
#include "foundation/desktop/ShellServices.h"
#include "model/TreeEntry.h"

CMeldungen::CMeldungen(wxWindow* parent) : CShellPane(parent, 0xF0F0F0)
{
    m_list.CreateList(this, kListId);
    m_layout.SetMargins(8, 8, 8, 8);
    m_layout.AddItem(NewLayoutWnd(&m_list, 140, 9999, 140, 9999));
}

CMeldungen::~CMeldungen()
{
    // A frame that published the pane must not keep a pointer to it once it is gone.
    if (theMessagePane == this)
        theMessagePane = nullptr;
}

void CMeldungen::AddMessage(const CString& key, const CString& text, CTreeEntry* entry)
{
    // Row 0 keeps the newest message on top. The entry is stored even when it is null, but the
    // label column is filled only for a real entry.
    const long row = m_list.InsertItem(0, WxFromCString(key));
    m_list.SetItem(row, 1, WxFromCString(text));
    m_list.SetRowObject(row, entry);
    if (entry)
        m_list.SetItem(row, 2, WxFromCString(entry->GetTreeLabel()));
    if (IsErrorMessageKey(key))
        ReportError(key, text, 1);
}

void CMeldungen::RemoveMessages(const CString& key, CTreeEntry* entry)
{
    // Walks from the last row upward, so deleting a row does not shift the rows still to be
    // visited.
    for (long row = m_list.GetItemCount() - 1; row >= 0; --row)
    {
        // An empty key matches every key and a null entry matches every row, so both together
        // remove all rows. For example, the key "E1" with a null entry removes every "E1" row,
        // whatever its entry.
        const bool keyMatches = key.IsEmpty() || CStringFromWx(m_list.GetItemText(row, 0)) == key;
        const bool entryMatches = !entry || m_list.GetRowObject(row) == entry;
        if (keyMatches && entryMatches)
            m_list.DeleteItem(row);
    }
}

void CMeldungen::ClearMessages()
{
    m_list.DeleteAllItems();
}

void CMeldungen::ArrangeControls(int width, int height)
{
    // The pane is wrapped as a CWxWnd for the layout, which places the list within the whole width
    // and height it is given.
    CWxWnd pane(this);
    m_layout.Arrange(&pane, 0, 0, width, height);
}
