#pragma once
// Cleaning context menus before they are shown, and menu texts without their mnemonic and accelerator.

#include "platform/Menu.h"
#include "platform/String.h"

// Removes, recursively, submenus left without items, a separator at the top, doubled separators and a separator
// at the end. An item whose text is empty counts as a separator; a submenu counts as an item.
void TidyMenu(CMenu* menu);

// The text without its '&' characters, ending before the first tab (the accelerator part): "&Öffnen\tStrg+O"
// becomes "Öffnen".
CString StripMenuText(const CString& text);
