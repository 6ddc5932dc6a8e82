#pragma once
// CPaneListctrl: the entry list of the shell's panes. Rows may also carry other objects (the assistant's
// actions); a double-click selects the row's entry in the project tree, and Return does only what the list says.

#include "model/views/TreeEntryListctrl.h"

class CObject;
class CTreeEntry;

class CPaneListctrl : public CTreeEntryListctrl
{
public:
    CPaneListctrl() = default;

    // Creates the list as a report with full-row selection and one selected row at most.
    bool CreateList(wxWindow* parent, int controlId);

    void SetRowObject(long row, CObject* object);
    CObject* GetRowObject(long row) const;
    // The object of the first selected row, or null.
    CObject* GetSelectedObject() const;
    // The first selected row's object when it is a live tree entry, else null.
    CTreeEntry* GetSelectedLiveEntry() const;

    // Selects the first selected row's entry in the project tree, but only when it belongs to the same main
    // document as the entry selected there now.
    virtual void OnDblClk();
    // Return does nothing in these lists.
    virtual void OnReturn() {}
    virtual void OnSelectionChanged() {}

    // Inserts the columns (left-aligned) after deleting every row and column, with one sort type per column and
    // header sorting on.
    void SetupColumns(const CString* captions, const int* widths, const BYTE* sortTypes, int count);

private:
    void OnMainDoubleClick(wxMouseEvent& event);
    void OnMainKeyDown(wxKeyEvent& event);
    void OnItemSelected(wxListEvent& event);
};
