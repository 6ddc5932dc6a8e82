#pragma once
// CLogCtrl: the report list of the log pane, with the columns "Zeit", "Typ" and "Beschreibung". Its rows carry
// no entry and alternate between two pale blues.

#include "controls/ListCtrlEx.h"

class CLogCtrl : public CListCtrlEx
{
public:
    static constexpr COLORREF kOddRowColor = 0xFFECEC;
    static constexpr COLORREF kEvenRowColor = 0xFFD4D4;

    CLogCtrl() = default;
    // Makes the list and its columns.
    bool Create(wxWindow* parent, int controlId);
    // Empties the list and sets up the three columns with their sort types.
    void InitColumns();
    // Return in the list does nothing.
    virtual void OnReturn() {}
    COLORREF GetRowColor(int row, wxUIntPtr itemData) override;

private:
    void OnKeyDown(wxKeyEvent& event);
};
