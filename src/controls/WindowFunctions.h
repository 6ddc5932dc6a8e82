#pragma once
// Small functions on windows: repainting a window with its children, testing a window, the message font, and
// sorting a list by the texts of one column.

#include <wx/defs.h>

class wxWindow;
class CCompareParameter;

// Invalidates the window, then each of its direct children; nothing for a null window.
void InvalidateWithChildren(wxWindow* window);
// TRUE when the pointer names a window that exists and is not being destroyed.
int IsValidWindow(const wxWindow* window);
// Gives the window the desktop's message font.
void SetMessageFont(wxWindow* window);

// Compares the rows with the item data 1 and 2 by the texts in the parameter's column, upper-cased with the
// umlauts and without regard to case: below 0, 0 or above 0 for row 1 before, level with or after row 2.
int CompareListItems(wxIntPtr itemData1, wxIntPtr itemData2, CCompareParameter* parameter);
// The same as a list's sort callback; sortData is the CCompareParameter*.
int wxCALLBACK CompareListItemsCallback(wxIntPtr itemData1, wxIntPtr itemData2, wxIntPtr sortData);
