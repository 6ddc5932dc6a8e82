/*
 * Keeps a menu as a vector of items, each optionally owning a submenu. Every lookup goes through
 * Locate, which turns an item address into the menu that holds it and an index there: by position
 * only in this menu, by command depth-first through submenus. FindItem, the queries and the
 * mutators all build on that pair. Copying is deep, so a copy never shares submenus with its
 * source.
 */
#include "platform/Menu.h"

namespace
{
// The only state bits kept from callers' flags; everything else they pass is dropped.
constexpr UINT kStateMask = MF_GRAYED | MF_DISABLED | MF_CHECKED;
}  // namespace

// m_items starts empty, so the assignment below does all the copying.
CMenu::CMenu(const CMenu& other) : CObject(other)
{
    *this = other;
}

CMenu& CMenu::operator=(const CMenu& other)
{
    if (this == &other)
        return *this;
    // Copies into a local first: if a copy throws partway, this menu keeps its old items.
    std::vector<Item> items;
    items.reserve(other.m_items.size());
    for (const Item& source : other.m_items)
    {
        Item copy;
        copy.id = source.id;
        copy.flags = source.flags;
        copy.text = source.text;
        // Item owns its submenu through unique_ptr, so each submenu is copied through the copy
        // constructor, recursively.
        if (source.subMenu)
            copy.subMenu = std::make_unique<CMenu>(*source.subMenu);
        items.push_back(std::move(copy));
    }
    m_items = std::move(items);
    return *this;
}

CMenu::~CMenu() = default;

const CMenu* CMenu::Locate(UINT item, UINT flags, int& position) const
{
    if (flags & MF_BYPOSITION)
    {
        // By position reaches this menu's own items only, never those of a submenu.
        if (item >= m_items.size())
            return nullptr;
        position = static_cast<int>(item);
        return this;
    }
    // By command: the first match, submenus searched where they stand, as the menus of the desktop do.
    for (std::size_t i = 0; i < m_items.size(); ++i)
    {
        const Item& entry = m_items[i];
        // A submenu item is never matched by id itself; only items inside it are. Example: items
        // [popup holding id 5, item 5] gives the popup's menu at position 0.
        if (entry.subMenu)
        {
            if (const CMenu* found = entry.subMenu->Locate(item, flags, position))
                return found;
        }
        else if (!(entry.flags & MF_SEPARATOR) && entry.id == item)
        {
            position = static_cast<int>(i);
            return this;
        }
    }
    return nullptr;
}

CMenu* CMenu::Locate(UINT item, UINT flags, int& position)
{
    // Shares the one search; the const_cast is sound because this object is itself non-const.
    return const_cast<CMenu*>(static_cast<const CMenu*>(this)->Locate(item, flags, position));
}

const CMenu::Item* CMenu::FindItem(UINT item, UINT flags) const
{
    int position = 0;
    const CMenu* menu = Locate(item, flags, position);
    // position indexes the menu Locate returned, which may be a submenu.
    return menu ? &menu->m_items[position] : nullptr;
}

CMenu::Item* CMenu::FindItem(UINT item, UINT flags)
{
    return const_cast<Item*>(static_cast<const CMenu*>(this)->FindItem(item, flags));
}

UINT CMenu::GetMenuItemID(int position) const
{
    if (position < 0 || position >= GetMenuItemCount())
        return kNoMenuItem;
    const Item& entry = m_items[position];
    if (entry.subMenu)
        return kNoMenuItem;
    return (entry.flags & MF_SEPARATOR) ? 0 : entry.id;
}

CMenu* CMenu::GetSubMenu(int position) const
{
    if (position < 0 || position >= GetMenuItemCount())
        return nullptr;
    return m_items[position].subMenu.get();
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const
{
    const Item* entry = FindItem(item, flags);
    text = entry ? entry->text : CString();
    return text.GetLength();
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const
{
    const Item* entry = FindItem(item, flags);
    if (!entry)
        return kNoMenuItem;
    UINT state = entry->flags & (kStateMask | MF_SEPARATOR);
    if (entry->subMenu)
        state |= MF_POPUP;
    return state;
}

BOOL CMenu::AppendMenu(UINT flags, UINT id, const CString& text)
{
    // Addressing by a position equal to the count makes InsertMenu append.
    return InsertMenu(static_cast<UINT>(m_items.size()), flags | MF_BYPOSITION, id, text);
}

BOOL CMenu::AppendSubMenu(std::unique_ptr<CMenu> subMenu, const CString& text, UINT flags)
{
    if (!subMenu)
        return FALSE;
    Item entry;
    // A null submenu is refused; MF_SEPARATOR is masked out and the id stays 0.
    entry.flags = (flags & kStateMask) | MF_POPUP;
    entry.text = text;
    entry.subMenu = std::move(subMenu);
    m_items.push_back(std::move(entry));
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT item, UINT flags, UINT id, const CString& text)
{
    Item entry;
    // A separator keeps id 0 and empty text whatever the caller passed.
    entry.flags = flags & (kStateMask | MF_SEPARATOR);
    if (!(flags & MF_SEPARATOR))
    {
        entry.id = id;
        entry.text = text;
    }
    if (flags & MF_BYPOSITION)
    {
        // Positions past the end are clamped, so they append.
        const std::size_t at = item < m_items.size() ? item : m_items.size();
        m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), std::move(entry));
        return TRUE;
    }
    // By command the new item goes before the found one, in whichever menu holds it, which may be
    // a submenu.
    int position = 0;
    CMenu* menu = Locate(item, flags, position);
    if (!menu)
        return FALSE;
    menu->m_items.insert(menu->m_items.begin() + position, std::move(entry));
    return TRUE;
}

BOOL CMenu::RemoveMenu(UINT item, UINT flags)
{
    int position = 0;
    CMenu* menu = Locate(item, flags, position);
    if (!menu)
        return FALSE;
    // Erasing the Item destroys its unique_ptr and with it any submenu.
    menu->m_items.erase(menu->m_items.begin() + position);
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT item, UINT flags)
{
    return RemoveMenu(item, flags);
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable)
{
    // Only the MF_BYPOSITION bit of enable chooses the addressing.
    Item* entry = FindItem(item, enable & MF_BYPOSITION);
    if (!entry)
        return kNoMenuItem;
    const UINT previous = entry->flags & (MF_GRAYED | MF_DISABLED);
    // MF_ENABLED is 0, so it clears both bits. Example: GRAYED|CHECKED with MF_DISABLED becomes
    // DISABLED|CHECKED and returns GRAYED.
    entry->flags = (entry->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return previous;
}

UINT CMenu::CheckMenuItem(UINT item, UINT check)
{
    Item* entry = FindItem(item, check & MF_BYPOSITION);
    if (!entry)
        return kNoMenuItem;
    const UINT previous = entry->flags & MF_CHECKED;
    entry->flags = (entry->flags & ~MF_CHECKED) | (check & MF_CHECKED);
    return previous;
}

BOOL CMenu::ModifyMenuText(UINT item, UINT flags, const CString& text)
{
    Item* entry = FindItem(item, flags);
    // Separators keep empty text; submenu items can be renamed.
    if (!entry || (entry->flags & MF_SEPARATOR))
        return FALSE;
    entry->text = text;
    return TRUE;
}

BOOL CMenu::IsSeparator(int position) const
{
    if (position < 0 || position >= GetMenuItemCount())
        return FALSE;
    return (m_items[position].flags & MF_SEPARATOR) ? TRUE : FALSE;
}
