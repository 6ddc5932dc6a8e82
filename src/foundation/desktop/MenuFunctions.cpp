#include "foundation/desktop/MenuFunctions.h"

void TidyMenu(CMenu* menu)
{
    if (!menu)
        return;
    // TRUE while the last item kept was a separator.
    BOOL afterSeparator = FALSE;
    int position = 0;
    while (position < menu->GetMenuItemCount())
    {
        if (CMenu* subMenu = menu->GetSubMenu(position))
        {
            TidyMenu(subMenu);
            if (subMenu->GetMenuItemCount() == 0)
            {
                menu->RemoveMenu(position, MF_BYPOSITION);
                continue;
            }
            // A submenu is a real item: a separator after it separates something.
            afterSeparator = FALSE;
            ++position;
            continue;
        }
        CString text;
        menu->GetMenuString(position, text, MF_BYPOSITION);
        if (!text.IsEmpty())
        {
            afterSeparator = FALSE;
            ++position;
            continue;
        }
        if (position == 0 || afterSeparator)
        {
            menu->DeleteMenu(position, MF_BYPOSITION);
            continue;
        }
        afterSeparator = TRUE;
        ++position;
    }
    // The flag is only still on when the last item is a separator, so nothing else can be cut here.
    if (afterSeparator && menu->GetMenuItemCount() > 1)
        menu->DeleteMenu(menu->GetMenuItemCount() - 1, MF_BYPOSITION);
}

CString StripMenuText(const CString& text)
{
    std::string result;
    for (char ch : text.str())
    {
        if (ch == '\t')
            break;
        if (ch != '&')
            result += ch;
    }
    return CString(std::move(result));
}
