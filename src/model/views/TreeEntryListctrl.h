#pragma once
// CTreeEntryListctrl: the report list whose rows carry project entries as item data; the base of the lists
// of the panes. It tells its owner about clicks, double clicks, Return, Ctrl+Return, right clicks and
// selection changes through signals, colours rows after their entries, and keeps its rows in step with the
// project: rows of a removed entry vanish, and every row vanishes when a project document closes.

#include "controls/ListCtrlEx.h"
#include "foundation/runtime/Signal.h"
#include "platform/Types.h"

class CTreeEntry;

class CTreeEntryListctrl : public CListCtrlEx
{
    wxDECLARE_DYNAMIC_CLASS(CTreeEntryListctrl);

public:
    static constexpr COLORREF kSeparatorRowColor = 64 | (255 << 8) | (64 << 16);
    static constexpr COLORREF kOddRowColor = 236 | (236 << 8) | (255 << 16);
    static constexpr COLORREF kEvenRowColor = 212 | (212 << 8) | (255 << 16);

    CTreeEntryListctrl();
    CTreeEntryListctrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = wxLC_REPORT | wxLC_SINGLE_SEL);
    ~CTreeEntryListctrl() override;
    CTreeEntryListctrl(const CTreeEntryListctrl&) = delete;
    CTreeEntryListctrl& operator=(const CTreeEntryListctrl&) = delete;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxLC_REPORT | wxLC_SINGLE_SEL);

    // A row whose first column reads "-" is green; an entry's own text colour wins over the alternating blues.
    COLORREF GetRowColor(int row, wxUIntPtr itemData) override;
    // The entry of the row (item data of sub-item 0).
    virtual void SetRowEntry(long row, CTreeEntry* entry);
    virtual void ResetFirstInt() { m_nFirstInt = 0; }

    // The entry of the first selected row; null without selection or when the row carries no entry.
    CTreeEntry* GetSelectedEntry() const;
    // Row 0 becomes selected and focused.
    void SelectFirstRow();

    CSignal m_clickSignal;
    CSignal m_ctrlReturnSignal;
    CSignal m_doubleClickSignal;
    CSignal m_returnSignal;
    CSignal m_itemChangedSignal;
    CSignal m_rightClickSignal;

private:
    void RegisterListeners();
    void DeleteRowsOf(CTreeEntry* entry);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnItemChanged(wxListEvent& event);

    int m_nFirstInt = 0;
    int m_nSecondInt = 0;
};
