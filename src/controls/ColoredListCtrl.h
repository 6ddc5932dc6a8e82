#pragma once
// CColoredListCtrl: a report list whose rows take their background colour from their item data (a COLORREF).

#include "controls/ListCtrlEx.h"

class CColoredListCtrl : public CListCtrlEx
{
    wxDECLARE_DYNAMIC_CLASS(CColoredListCtrl);

public:
    using CListCtrlEx::CListCtrlEx;

    COLORREF GetRowColor(int row, wxUIntPtr itemData) override;
};
