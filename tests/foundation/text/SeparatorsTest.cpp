#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>

#include "foundation/text/ResourceText.h"
#include "foundation/text/Separators.h"

namespace
{
// Every stored form of every separator, and a form that names none with each of the fallbacks the program uses:
// ';' (the tables), no separator (the import) and the tab (the export).
TEST(Separators, StoredFormsMapToTheirCharacter)
{
    struct Case
    {
        int index;
        const char* name;
        char expected;
    };
    const Case known[] = {{0, "Semikolon", ';'}, {1, "Komma", ','}, {2, "Tabulator", '\t'}};
    for (const char fallback : {';', kNoSeparator, '\t'})
    {
        for (const Case& c : known)
        {
            EXPECT_EQ(SeparatorOfIndex(c.index, fallback), c.expected) << c.index;
            EXPECT_EQ(SeparatorOfName(c.name, fallback), c.expected) << c.name;
        }
        for (const int index : {-1, 3, 5, 10092})
            EXPECT_EQ(SeparatorOfIndex(index, fallback), fallback) << index;
        // Names are compared exactly: case, blanks and the characters themselves name no separator.
        for (const char* name : {"", "komma", "SEMIKOLON", " Tabulator", "Semikolon ", ";", ",", "\t", "Pipe"})
            EXPECT_EQ(SeparatorOfName(name, fallback), fallback) << name;
    }
}

TEST(Separators, NamesComeFromTheStringTable)
{
    EXPECT_EQ(LoadStr(kStrSemikolon), "Semikolon");
    EXPECT_EQ(LoadStr(kStrTabulator), "Tabulator");
    EXPECT_EQ(LoadStr(kStrKomma), "Komma");
    const char* inSettingOrder[] = {"Semikolon", "Komma", "Tabulator"};
    ASSERT_EQ(std::size(kFieldSeparators), std::size(inSettingOrder));
    for (std::size_t i = 0; i < std::size(kFieldSeparators); ++i)
        EXPECT_EQ(LoadStr(kFieldSeparators[i].nameId), inSettingOrder[i]) << i;
}
}  // namespace
