#pragma once
// CLogCtrl: the report list of the log pane, with the columns "Zeit", "Typ" and "Beschreibung". Its rows carry
// no entry and alternate between two pale blues.

#include "controls/ListCtrlEx.h"

class CLogCtrl : public CListCtrlEx
{
public:
    static constexpr COLORREF kOddRowColor = 0xFFECEC;
    static constexpr COLORREF kEvenRowColor = 0xFFD4D4;
    // What a column needs beside its text: the list draws a cell's text inset and clips it short of the edge.
    static constexpr int kCellPadding = 16;

    CLogCtrl() = default;
    // Makes the list and its columns.
    bool Create(wxWindow* parent, int controlId);
    // Empties the list and sets up the three columns with their sort types.
    void InitColumns();
    // Widens the column when the text would not fit in it; it never narrows. The "Zeit" and "Typ" columns fit
    // each text they show, whatever the list's font.
    void FitColumn(int column, const wxString& text);
    // Return in the list does nothing.
    virtual void OnReturn() {}
    COLORREF GetRowColor(int row, wxUIntPtr itemData) override;

private:
    // The column width that shows the text whole in the list's font.
    int WidthFor(const wxString& text) const;
    void OnKeyDown(wxKeyEvent& event);
};
