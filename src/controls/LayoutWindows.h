#pragma once
// Layout items for wx windows. Each item owns a CWxWnd adapter of its window, never the window.

#include <wx/window.h>

#include "layout/LayoutComboBoxWnd.h"
#include "layout/LayoutWnd.h"

class CAbstractLinearLayout;

CLayoutWnd* NewLayoutWnd(wxWindow* control, int minWidth, int maxWidth, int minHeight, int maxHeight,
                         int kind = kLayoutPlain, double aspectWidth = 1.0, double aspectHeight = 1.0);
CLayoutComboBoxWnd* NewLayoutComboBox(wxWindow* comboBox, int minWidth, int maxWidth, int minHeight, int maxHeight);
// Takes the first item that places this window out of the layout and hands it to the caller, or null.
CLayoutItem* RemoveLayoutItemOf(CAbstractLinearLayout& layout, wxWindow* control);
