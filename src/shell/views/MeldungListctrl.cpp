/*
 * Sets up the message pane's list: three text columns, each sorted case-insensitively, plus a
 * context menu with two commands. CreateList builds the base list, adds the columns, then binds
 * the context-menu event and the two command ids to handlers on this list, so a choice made in the
 * menu from ShowContextMenu comes back to the same list. The go-to command calls OnGotoEntry and
 * the clear command empties the list.
 */
#include "shell/views/MeldungListctrl.h"

#include <wx/menu.h>

#include "foundation/containers/ListSort.h"
#include "foundation/text/ResourceText.h"
#include "model/TreeEntry.h"

bool CMeldungListctrl::CreateList(wxWindow* parent, int controlId)
{
    // When the base list cannot be created, no columns or handlers are set up.
    if (!CPaneListctrl::CreateList(parent, controlId))
        return false;
    InitColumns();
    Bind(wxEVT_CONTEXT_MENU, &CMeldungListctrl::OnContextMenu, this);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnGotoEntry(); }, kGotoEntryCommand);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnClearList(); }, kClearListCommand);
    return true;
}

void CMeldungListctrl::InitColumns()
{
    const CString captions[] = {LoadStr(19550), LoadStr(19551), LoadStr(19552)};
    const int widths[] = {160, 432, 160};
    const BYTE sortTypes[] = {kSortTextNoCase, kSortTextNoCase, kSortTextNoCase};
    SetupColumns(captions, widths, sortTypes, 3);
}

void CMeldungListctrl::OnGotoEntry()
{
    // The entry is marked only while it still finds its document.
    if (CTreeEntry* entry = GetSelectedLiveEntry())
        if (entry->FindDocument())
            entry->MarkInViews(0);
}

void CMeldungListctrl::ShowContextMenu(const wxPoint& position)
{
    wxMenu menu;
    // These ids are the ones bound in CreateList, so the choice returns to this list.
    menu.Append(kGotoEntryCommand, wxString::FromUTF8("Gehe zum Projektbaumeintrag"));
    menu.Append(kClearListCommand, wxString::FromUTF8("Meldungsfenster leeren"));
    // PopupMenu takes client coordinates; the position arrives in screen coordinates.
    PopupMenu(&menu, ScreenToClient(position));
}

void CMeldungListctrl::OnContextMenu(wxContextMenuEvent& event)
{
    wxPoint position = event.GetPosition();
    // A context menu opened from the keyboard carries wxDefaultPosition, so the menu then opens at
    // the mouse pointer.
    if (position == wxDefaultPosition)
        position = wxGetMousePosition();
    ShowContextMenu(position);
}
