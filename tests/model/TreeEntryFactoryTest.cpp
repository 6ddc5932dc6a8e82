#include <gtest/gtest.h>

#include <memory>

#include "model/Folder.h"
#include "model/Projekt.h"
#include "model/TreeEntryFactory.h"

TEST(TreeEntryFactory, OnlyWholeNamesInTheirOwnCaseMatch)
{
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
        if (!c.className)
        {
            EXPECT_EQ(entry, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_STREQ(entry->GetRuntimeClass()->m_lpszClassName, c.className);
    }
}

TEST(TreeEntryFactory, EveryRegisteredNameGivesAnEntryOfThatTypeName)
{
    CStringArray names;
    GetRegisteredTreeEntryTypes(names);
    ASSERT_GE(names.GetSize(), 2);
    for (int i = 0; i < names.GetSize(); ++i)
    {
        std::unique_ptr<CTreeEntry> entry(CreateTreeEntry(names.GetAt(i)));
        ASSERT_NE(entry, nullptr) << names.GetAt(i).c_str();
        EXPECT_EQ(entry->GetTypeName(), names.GetAt(i));
    }
}

TEST(TreeEntryFactory, NewFolderIsEmptyAndRegistrationRejectsBlanks)
{
    std::unique_ptr<CTreeEntry> entry(CreateTreeEntry("Folder"));
    auto* folder = DynamicDownCast<CFolder>(entry.get());
    ASSERT_NE(folder, nullptr);
    EXPECT_FALSE(folder->HasInputTables());
    EXPECT_FALSE(folder->HasExportTables());
    EXPECT_FALSE(RegisterTreeEntryType("", [] { return static_cast<CTreeEntry*>(nullptr); }));
    EXPECT_FALSE(RegisterTreeEntryType("X", TreeEntryCreator()));
}
