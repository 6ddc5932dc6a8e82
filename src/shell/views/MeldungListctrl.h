#pragma once
// CMeldungListctrl: the list of the message pane. A row shows a key, a text and the label of the entry it is
// about; the entry is the row's item data.

#include "shell/views/PaneListctrl.h"

class CMeldungListctrl : public CPaneListctrl
{
public:
    static constexpr int kGotoEntryCommand = 19554;
    static constexpr int kClearListCommand = 19555;

    CMeldungListctrl() = default;

    bool CreateList(wxWindow* parent, int controlId);

    virtual CString GetListName() const { return m_strName; }
    virtual void SetListName(const CString& name) { m_strName = name; }
    virtual void DeleteAll() { DeleteAllItems(); }

    void InitColumns();
    // Selects the first selected row's entry in the views of its document, while that entry is alive.
    void OnGotoEntry();
    void OnClearList() { DeleteAllItems(); }
    // The context menu with its two commands; the chosen command goes to the list.
    void ShowContextMenu(const wxPoint& position);

private:
    void OnContextMenu(wxContextMenuEvent& event);

    CString m_strName = "Meldungen";
};
