/*
 * Checks TidyMenu, StripMenuText and the CMenu behaviour they rely on. Test menus are written as
 * short strings, built into CMenu objects by BuildMenu and printed back in the same notation by
 * Describe. Each tidy case therefore compares one description before tidying and one after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/desktop/MenuFunctions.h"

namespace
{
// Builds a menu from a compact description: "-" is a separator, "" an item with empty text, "[...]" a submenu
// whose items are separated by ',' inside the brackets; items are separated by '|'.
std::unique_ptr<CMenu> BuildMenu(const std::string& description)
{
    // Commands are numbered from 100 upward in order of appearance; separators and submenus take
    // no id.
    auto menu = std::make_unique<CMenu>();
    UINT id = 100;
    std::size_t pos = 0;
    // The loop also runs when pos equals the size, so a trailing '|' or an empty description still
    // yields one last, empty item.
    while (pos <= description.size())
    {
        std::size_t end = pos;
        int depth = 0;
        // Scans to the next '|' at bracket depth zero, so bars inside a nested submenu belong to
        // that submenu.
        while (end < description.size() && (description[end] != '|' || depth > 0))
        {
            depth += description[end] == '[' ? 1 : (description[end] == ']' ? -1 : 0);
            ++end;
        }
        const std::string item = description.substr(pos, end - pos);
        if (item == "-")
            menu->AppendMenu(MF_SEPARATOR);
        else if (!item.empty() && item.front() == '[')
        {
            // Strips the brackets and turns the commas back into bars before building the submenu
            // recursively.
            std::string inner = item.substr(1, item.size() - 2);
            for (char& ch : inner)
                ch = ch == ',' ? '|' : ch;
            menu->AppendSubMenu(BuildMenu(inner), "Sub");
        }
        else
            menu->AppendMenu(MF_STRING, id++, item == "''" ? CString() : CString(item));
        // Skips past the bar; after the last item pos passes the size and ends the loop.
        pos = end + 1;
    }
    return menu;
}

// Writes a menu in BuildMenu's notation, turning a submenu's bars into commas inside its brackets
// and printing an item with empty text as ''.
std::string Describe(const CMenu& menu)
{
    std::string out;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
    {
        if (i > 0)
            out += '|';
        // Submenus are checked first, so a popup is never described as a separator or a string.
        if (const CMenu* sub = menu.GetSubMenu(i))
        {
            std::string inner = Describe(*sub);
            for (char& ch : inner)
                ch = ch == '|' ? ',' : ch;
            out += "[" + inner + "]";
        }
        else if (menu.IsSeparator(i))
            out += '-';
        else
        {
            CString text;
            menu.GetMenuString(i, text, MF_BYPOSITION);
            out += text.IsEmpty() ? std::string("''") : text.str();
        }
    }
    return out;
}
}  // namespace

TEST(MenuFunctionsTest, TidyMenuRemovesLeadingDoubledTrailingSeparatorsAndEmptySubmenus)
{
    struct Case
    {
        const char* menu;
        const char* tidied;
    };
    // Leading, trailing and doubled separators go, and so do submenus left empty, together with a
    // separator that becomes doubled once they are removed, so A|-|[-]|-|B becomes A|-|B.
    const Case cases[] = {
        {"-|A|-|-|B|-", "A|-|B"},
        {"-|-|-", ""},
        {"-|-|A", "A"},
        {"A|[-,-]|B", "A|B"},
        {"A|-|[-]|-|B", "A|-|B"},
        // An item with an empty text counts as a separator.
        {"A|''|-|B|''", "A|''|B"},
        // A submenu is an item: the separators around it stay, and a trailing submenu is never cut.
        {"A|-|[X]|-|B", "A|-|[X]|-|B"},
        {"A|-|[X]", "A|-|[X]"},
        {"[-,X,-,-,Y,-]|-", "[X,-,Y]"},
    };
    for (const Case& c : cases)
    {
        auto menu = BuildMenu(c.menu);
        TidyMenu(menu.get());
        EXPECT_EQ(Describe(*menu), c.tidied) << c.menu;
    }
    // A null menu must be accepted.
    TidyMenu(nullptr);
}

TEST(MenuFunctionsTest, StripMenuText)
{
    // StripMenuText drops ampersands and everything from the tab on, so a text holding only a
    // shortcut becomes empty.
    EXPECT_EQ(StripMenuText("&Öffnen\tStrg+O"), "Öffnen");
    EXPECT_EQ(StripMenuText("Kopieren"), "Kopieren");
    EXPECT_EQ(StripMenuText("Speichern &unter..."), "Speichern unter...");
    EXPECT_EQ(StripMenuText("\tF1"), "");
}

TEST(MenuTest, CommandsAreFoundInSubmenusAndKeepTheirState)
{
    CMenu menu;
    auto sub = std::make_unique<CMenu>();
    sub->AppendMenu(MF_STRING, 13101, "Import");
    menu.AppendMenu(MF_STRING, 11047, "Kopieren");
    menu.AppendSubMenu(std::move(sub), "Weitere");

    // EnableMenuItem finds command 13101 inside the submenu and returns its previous state, and an
    // unknown id returns kNoMenuItem; by position, the popup reports MF_POPUP.
    EXPECT_EQ(menu.EnableMenuItem(13101, MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(menu.GetMenuState(13101, MF_BYCOMMAND), MF_GRAYED);
    EXPECT_EQ(menu.GetMenuState(1, MF_BYPOSITION), MF_POPUP);
    EXPECT_EQ(menu.EnableMenuItem(999, MF_GRAYED), kNoMenuItem);

    // The copy is deep: deleting from the original's submenu leaves the copy's submenu with its
    // item, and the popup position has no command id.
    const CMenu copy(menu);
    EXPECT_TRUE(menu.DeleteMenu(13101, MF_BYCOMMAND));
    EXPECT_EQ(menu.GetSubMenu(1)->GetMenuItemCount(), 0);
    EXPECT_EQ(copy.GetSubMenu(1)->GetMenuItemCount(), 1);
    EXPECT_EQ(copy.GetMenuItemID(1), kNoMenuItem);
    EXPECT_EQ(copy.GetMenuItemID(0), 11047u);
}
