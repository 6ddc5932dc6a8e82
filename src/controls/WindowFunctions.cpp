/*
 * Window utilities on wx. Repainting, validity and font setting check for a null window, and list
 * sorting goes from the wx sort callback through CompareListItems to the texts of the list's
 * cells.
 */
#include "controls/WindowFunctions.h"

#include <wx/listctrl.h>
#include <wx/settings.h>
#include <wx/window.h>

#include "controls/CompareParameter.h"
#include "foundation/containers/ListSort.h"

void InvalidateWithChildren(wxWindow* window)
{
    if (!window)
        return;
    window->Refresh(true);
    for (wxWindow* child : window->GetChildren())
        child->Refresh(true);
}

int IsValidWindow(const wxWindow* window)
{
    // A window counts as valid only while it is not being deleted and has a native handle.
    return window && !window->IsBeingDeleted() && window->GetHandle() ? 1 : 0;
}

void SetMessageFont(wxWindow* window)
{
    if (window)
        window->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
}

int CompareListItems(wxIntPtr itemData1, wxIntPtr itemData2, CCompareParameter* parameter)
{
    wxListCtrl* list = parameter ? parameter->GetList() : nullptr;
    if (!list)
        return 0;
    // Rows are found by their item data; data that matches no row gives row -1, which compares as
    // an empty text.
    const long row1 = list->FindItem(-1, static_cast<wxUIntPtr>(itemData1));
    const long row2 = list->FindItem(-1, static_cast<wxUIntPtr>(itemData2));
    const auto cell = [&](long row)
    { return row < 0 ? CString() : CString(list->GetItemText(row, parameter->GetColumn()).utf8_string()); };
    return CompareListTexts(cell(row1), cell(row2));
}

int wxCALLBACK CompareListItemsCallback(wxIntPtr itemData1, wxIntPtr itemData2, wxIntPtr sortData)
{
    return CompareListItems(itemData1, itemData2, reinterpret_cast<CCompareParameter*>(sortData));
}
