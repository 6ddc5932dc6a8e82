/*
 * Gives each list row the background colour stored in its item data.
 */
#include "controls/ColoredListCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CColoredListCtrl, CListCtrlEx);

COLORREF CColoredListCtrl::GetRowColor(int /*row*/, wxUIntPtr itemData)
{
    return static_cast<COLORREF>(itemData);
}
