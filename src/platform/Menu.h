#pragma once
// CMenu: a menu as data. Entries build their context menus here without a window system; the GUI turns a menu
// into a real one when it shows it. Items are reached by position or, searching submenus too, by command id.
// A menu owns its submenus.

#include <memory>
#include <vector>

#include "platform/Object.h"
#include "platform/String.h"

// How an item is addressed.
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
// Item kinds and states.
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_SEPARATOR = 0x0800;
// What the state queries answer for an item that does not exist.
constexpr UINT kNoMenuItem = 0xFFFFFFFF;

class CMenu : public CObject
{
public:
    CMenu() = default;
    // Deep copy: the copy owns copies of the submenus.
    CMenu(const CMenu& other);
    CMenu& operator=(const CMenu& other);
    ~CMenu() override;

    int GetMenuItemCount() const { return static_cast<int>(m_items.size()); }
    // The command id at a position; 0 for a separator, kNoMenuItem for a submenu or a position out of range.
    UINT GetMenuItemID(int position) const;
    // The submenu at a position, or null when the item there opens none.
    CMenu* GetSubMenu(int position) const;
    // The item's text (empty for a separator); the text's length, or 0 when the item does not exist.
    int GetMenuString(UINT item, CString& text, UINT flags) const;
    // The item's MF_ state flags, with MF_POPUP or MF_SEPARATOR for those kinds; kNoMenuItem when it does not exist.
    UINT GetMenuState(UINT item, UINT flags) const;

    // flags: MF_STRING or MF_SEPARATOR with MF_GRAYED / MF_DISABLED / MF_CHECKED.
    BOOL AppendMenu(UINT flags, UINT id = 0, const CString& text = CString());
    BOOL AppendSubMenu(std::unique_ptr<CMenu> subMenu, const CString& text, UINT flags = MF_ENABLED);
    // Inserts before the addressed item; a position at or past the end appends.
    BOOL InsertMenu(UINT item, UINT flags, UINT id = 0, const CString& text = CString());

    // Both take the item out; a submenu taken out is destroyed with it. FALSE when the item does not exist.
    BOOL RemoveMenu(UINT item, UINT flags);
    BOOL DeleteMenu(UINT item, UINT flags);

    // Set MF_GRAYED / MF_DISABLED (or MF_ENABLED); the previous state, or kNoMenuItem when the item does not exist.
    UINT EnableMenuItem(UINT item, UINT enable);
    // Set MF_CHECKED or MF_UNCHECKED; the previous check state, or kNoMenuItem when the item does not exist.
    UINT CheckMenuItem(UINT item, UINT check);
    BOOL ModifyMenuText(UINT item, UINT flags, const CString& text);

    BOOL IsSeparator(int position) const;
    void RemoveAll() { m_items.clear(); }

private:
    struct Item
    {
        UINT id = 0;
        UINT flags = 0;
        CString text;
        std::unique_ptr<CMenu> subMenu;
    };

    // The menu that holds the item and the item's position there, or null.
    const CMenu* Locate(UINT item, UINT flags, int& position) const;
    CMenu* Locate(UINT item, UINT flags, int& position);
    Item* FindItem(UINT item, UINT flags);
    const Item* FindItem(UINT item, UINT flags) const;

    std::vector<Item> m_items;
};
