/*
 * Checks the tree-entry factory: CreateTreeEntry turns a registered type name into a new entry,
 * and GetRegisteredTreeEntryTypes lists those names. FindTreeEntryType returns the registration
 * record, and each test compares that record's children, list names and editor view against a
 * freshly created entry. Each test holds what it creates in a unique_ptr, so every entry is freed
 * even when an ASSERT ends the test early. The cases cover exact, case-sensitive lookup, the
 * captions some import and export types report, refusal of blank registrations, and the context
 * menu a folder loads for its copy command.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "model/Folder.h"
#include "model/Projekt.h"
#include "model/TreeEntryFactory.h"
#include "platform/Menu.h"

TEST(TreeEntryFactory, OnlyWholeNamesInTheirOwnCaseMatch)
{
    // Each row pairs a lookup string with the runtime class name expected, and a null className
    // means CreateTreeEntry must return null. The lowercase, trailing-space, empty, truncated and
    // uppercase rows show that the lookup is exact and case-sensitive.
    const struct
    {
        const char* name;
        const char* className;  // null: no entry
    } cases[] = {
        {"Projekt", "CProjekt"}, {"Folder", "CFolder"}, {"projekt", nullptr}, {"Projekt ", nullptr},
        {"", nullptr},           {"Fold", nullptr},     {"FOLDER", nullptr},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<CTreeEntry> entry(CreateTreeEntry(c.name));
        // Rows that expect no entry stop here, because the class-name check below would
        // dereference a null entry.
        if (!c.className)
        {
            EXPECT_EQ(entry, nullptr) << c.name;
            continue;
        }
        // ASSERT rather than EXPECT, since the next line dereferences entry.
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_STREQ(entry->GetRuntimeClass()->m_lpszClassName, c.className);
    }
}

TEST(TreeEntryFactory, EveryRegisteredNameGivesAnEntryOfThatTypeName)
{
    CStringArray names;
    GetRegisteredTreeEntryTypes(names);
    // At least two names are required, so an empty registry cannot pass the loop below without
    // checking anything.
    ASSERT_GE(names.GetSize(), 2);
    // The import and export types whose type name is a caption; they are stored under the class name without C.
    const std::map<CString, CString> captions = {
        {"Export_Feld", "Export-Feld"},
        {"Export_Textaustausch", "Export Textaustausch"},
        {"Import_Feld", "Import-Feld"},
        {"Import_aus_Textdatei", "Import aus Textdatei"},
        {"Importfelderganzung", "Importfeldergänzung"},
    };
    for (int i = 0; i < names.GetSize(); ++i)
    {
        std::unique_ptr<CTreeEntry> entry(CreateTreeEntry(names.GetAt(i)));
        ASSERT_NE(entry, nullptr) << names.GetAt(i).c_str();
        // Names absent from the map must report themselves as their type name: Folder yields
        // Folder, while Import_Feld yields Import-Feld.
        auto caption = captions.find(names.GetAt(i));
        EXPECT_EQ(entry->GetTypeName(), caption == captions.end() ? names.GetAt(i) : caption->second);
    }
}

TEST(TreeEntryFactory, NewFolderIsEmptyAndRegistrationRejectsBlanks)
{
    std::unique_ptr<CTreeEntry> entry(CreateTreeEntry("Folder"));
    // DynamicDownCast yields null if the created entry is not a CFolder, and the ASSERT stops the
    // test before the member calls.
    auto* folder = DynamicDownCast<CFolder>(entry.get());
    ASSERT_NE(folder, nullptr);
    EXPECT_FALSE(folder->HasInputTables());
    EXPECT_FALSE(folder->HasExportTables());
    // Both an empty name with a working creator and a non-empty name with an empty
    // TreeEntryCreator must be refused with FALSE.
    EXPECT_FALSE(RegisterTreeEntryType("", [] { return static_cast<CTreeEntry*>(nullptr); }));
    EXPECT_FALSE(RegisterTreeEntryType("X", TreeEntryCreator()));
}

// A registration names its children, list and command ids as text and numbers; a slip there would only show when
// a user pastes. Every registered type is checked against a fresh entry of its own.
TEST(TreeEntryFactory, EveryRegistrationNamesClassesAndListsTheEntryHas)
{
    CStringArray names;
    GetRegisteredTreeEntryTypes(names);
    for (int i = 0; i < names.GetSize(); ++i)
    {
        const CString& name = names.GetAt(i);
        std::unique_ptr<CTreeEntry> entry(CreateTreeEntry(name));
        const TreeEntryType* type = FindTreeEntryType(name);
        ASSERT_NE(type, nullptr) << name.str();
        // The record found by name and the one found from the entry itself must be the same
        // object, compared by pointer.
        EXPECT_EQ(FindTreeEntryType(*entry), type) << name.str();
        for (const TreeEntryChild& child : type->children)
        {
            // Each child's class name must resolve through the runtime class registry, derive from
            // CTreeEntry, and have a list of that name on the parent entry.
            const CRuntimeClass* childClass = CRuntimeClass::FromName(child.className);
            ASSERT_NE(childClass, nullptr) << name.str() << " " << child.className;
            EXPECT_TRUE(childClass->IsDerivedFrom(RUNTIME_CLASS(CTreeEntry))) << child.className;
            EXPECT_NE(entry->GetChildList(child.listName), nullptr) << name.str() << " " << child.listName;
        }
        // An empty editorView means the registration names no form view, so the comparison is
        // skipped.
        if (type->editorView[0] != '\0')
        {
            EXPECT_EQ(entry->GetFormViewClass(), CString(type->editorView)) << name.str();
        }
    }
}

TEST(TreeEntryFactory, TheSharedCommandsFollowTheRegisteredCopyCommand)
{
    std::unique_ptr<CTreeEntry> folder(CreateTreeEntry("Folder"));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->GetCopyCommandId(), CFolder::kCmdCopy);
    CMenu* menu = folder->LoadContextMenu();
    ASSERT_NE(menu, nullptr);
    CMenu* popup = menu->GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    const struct
    {
        UINT id;
        const char* text;
    } items[] = {{CFolder::kCmdCopy, "Kopieren"},
                 {CFolder::kCmdDelete, "Löschen"},
                 {CFolder::kCmdPaste, "Einfügen"},
                 {CFolder::kCmdNewTable, "Neue Tabelle"},
                 {CFolder::kCmdNewExportTable, "Neue Export-Tabelle"}};
    // The count is asserted before the loop, which indexes both the popup and the five-row items
    // table by position.
    ASSERT_EQ(popup->GetMenuItemCount(), 5);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(popup->GetMenuItemID(i), items[i].id) << i;
        CString text;
        // MF_BYPOSITION makes i a position in the popup rather than a command id.
        popup->GetMenuString(i, text, MF_BYPOSITION);
        EXPECT_EQ(text, CString(items[i].text)) << i;
    }
}
