/*
 * Tests CPropertySort, an object array that reads one named property from each element through
 * IPropertySource and compares or sorts by it. The flags choose the kind of comparison and can
 * reverse it. CPropertySortTestEntry is the element: it offers the property "Wert" and serializes
 * an extra child text unless the archive's file name is ".". Entries owns the test entries while
 * its sort holds only raw pointers. A Clone, copy or assignment fills the sort with new entries,
 * which DeleteEntries must free.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/containers/ArchiveCopy.h"
#include "foundation/containers/InvalidArgException.h"
#include "foundation/containers/PropertySort.h"
#include "foundation/containers/PropertySource.h"
#include "platform/Archive.h"
#include "support/TestSupport.h"

// An entry with one property "Wert" and a child text that a partial archive leaves out.
class CPropertySortTestEntry : public CObject, public IPropertySource
{
    DECLARE_SERIAL(CPropertySortTestEntry)

public:
    CPropertySortTestEntry() = default;
    explicit CPropertySortTestEntry(const CString& value, const CString& child = CString())
        : m_value(value), m_child(child)
    {
    }

    // Every other name reads as an empty string.
    CString GetProperty(const CString& name) const override { return name == "Wert" ? m_value : CString(); }

    void Serialize(CArchive& ar) override
    {
        // The file name "." marks a partial archive, which writes and reads only m_value, so
        // m_child keeps its default.
        const bool withChildren = ar.m_strFileName != ".";
        if (ar.IsStoring())
        {
            ar << m_value;
            if (withChildren)
                ar << m_child;
        }
        else
        {
            ar >> m_value;
            if (withChildren)
                ar >> m_child;
        }
    }

    CString m_value;
    CString m_child;
};

IMPLEMENT_SERIAL(CPropertySortTestEntry, CObject, 1)

namespace
{
// The test entries and an array over them; the array does not own them.
struct Entries
{
    std::vector<std::unique_ptr<CPropertySortTestEntry>> items;
    CPropertySort sort;

    Entries(std::initializer_list<const char*> values, int flags)
    {
        for (const char* value : values)
        {
            items.push_back(std::make_unique<CPropertySortTestEntry>(value));
            sort.Add(items.back().get());
        }
        sort.SetProperty("Wert");
        sort.SetFlags(flags);
    }

    std::vector<CString> Values() const
    {
        std::vector<CString> values;
        for (CObject* entry : sort)
            values.push_back(static_cast<CPropertySortTestEntry*>(entry)->m_value);
        return values;
    }
};

// Deletes the entries a clone or copy made.
void DeleteEntries(CPropertySort& sort)
{
    for (CObject* entry : sort)
        delete entry;
    // RemoveAll after the deletes leaves no pointers to freed entries in the array.
    sort.RemoveAll();
}

struct CompareCase
{
    int flags;
    const char* first;
    const char* second;
    int expected;
};

TEST(PropertySort, CompareByKind)
{
    // The number and date kinds read German formats, so LC_ALL is set for the scope of the test.
    qvtest::ScopedEnv lcAll("LC_ALL", "de_DE.UTF-8");
    // Kind 0 compares text case-blind. Kind 1 reads German decimals and counts unreadable text as
    // 0. Kind 2 treats an unreadable or empty date as equal to any other. Kind 5 compares only day
    // and month: 3 February 2020 sorts after 31 January 2021, and the same day in 1990 and 2024
    // compares equal. Flags 7 and 15 impose no order.
    const CompareCase cases[] = {
        {0, "abc", "ABC", 0},
        {0, "äpfel", "ÄPFEL", 0},
        {0, "a", "b", -1},
        {0 | CPropertySort::kReverse, "a", "b", 1},
        {0, "Zebra", "Äpfel", -1},  // byte order of UTF-8 is code-point order
        {1, "1.000,5", "999", 1},
        {1, "2", "2,0", 0},
        {1, "abc", "0", 0},
        {1, "-3", "2", -1},
        {2, "01.02.2024", "02.02.2024", -1},
        {2, "02.02.2024", "01.02.2024", 1},
        {2, "kein Datum", "01.02.2024", 0},
        {2, "01.02.2024", "", 0},
        {3, "12:00", "", -1},
        {3, "", "12:00", -1},
        {3, "", "", 0},
        {3, "12:00:00", "12:00", 0},
        {3, "08:00", "12:00", -1},
        {3, "12:00", "08:00", 1},
        {3, "xx", "yy", -1},
        {3, "xx", "12:00", -1},
        // Before 30 December 1899 the day count runs backwards but the time of day forwards.
        {4, "29.12.1899 06:00", "29.12.1899 18:00", -1},
        {4, "29.12.1899 18:00", "29.12.1899 06:00", 1},
        {4, "01.01.2024 10:00", "01.01.2024 10:00:00", 0},
        {4, "02.01.2024 08:00", "01.01.2024 10:00", 1},
        {5, "03.02.2020", "31.01.2021", 1},
        {5, "31.01.2021", "03.02.2020", -1},
        {5, "15.06.1990", "15.06.2024", 0},
        {5, "kein Datum", "01.01.2024", -1},
        {7, "a", "b", 0},
        {15, "b", "a", 0},
    };
    for (const CompareCase& c : cases)
    {
        CPropertySortTestEntry a(c.first);
        CPropertySortTestEntry b(c.second);
        CPropertySort sort;
        sort.SetProperty("Wert");
        sort.SetFlags(c.flags);
        EXPECT_EQ(sort.Compare(&a, &b), c.expected) << c.flags << " '" << c.first << "' '" << c.second << "'";
    }
}

TEST(PropertySort, ElementsWithoutPropertiesReadEmpty)
{
    CPropertySortTestEntry entry("x");
    CObArray plain;  // a CObject that offers no properties
    CPropertySort sort;
    sort.SetProperty("Wert");
    // The array offers no properties, so it reads as empty and sorts before "x". An empty value
    // compared with null gives 0.
    EXPECT_EQ(sort.Compare(&plain, &entry), -1);
    EXPECT_EQ(sort.Compare(&plain, nullptr), 0);
    sort.SetProperty("Unbekannt");
    // An unknown property reads as empty on both sides, giving 0.
    EXPECT_EQ(sort.Compare(&entry, &plain), 0);
}

TEST(PropertySort, SortsAscendingDescendingAndRanges)
{
    Entries text({"b", "A", "c", "a"}, CPropertySort::kindText);
    text.sort.Sort();
    EXPECT_EQ(text.Values(), (std::vector<CString>{"A", "a", "b", "c"}));  // equal texts keep their order
    text.sort.SetFlags(CPropertySort::kindText | CPropertySort::kReverse);
    text.sort.Sort();
    EXPECT_EQ(text.Values(), (std::vector<CString>{"c", "b", "A", "a"}));

    Entries numbers({"10", "9", "1.000,5", "-1", "0,5", "7", "3"}, CPropertySort::kindNumber);
    // The second argument is a count: indexes 1 to 3 hold 9, 1.000,5 and -1, and they become -1,
    // 9, 1.000,5.
    numbers.sort.SortRange(1, 3);
    EXPECT_EQ(numbers.Values(), (std::vector<CString>{"10", "-1", "9", "1.000,5", "0,5", "7", "3"}));
    numbers.sort.SortRange(0, 0);
    numbers.sort.SortRange(0, -5);
    // Start 5 with count 3 would go past the seventh element and throws, while counts 0 and -5 do
    // nothing.
    EXPECT_THROW(numbers.sort.SortRange(5, 3), CInvalidArgException);
    numbers.sort.Sort();
    // Numeric order puts 10 before 1.000,5, which reads as 1000.5.
    EXPECT_EQ(numbers.Values(), (std::vector<CString>{"-1", "0,5", "3", "7", "9", "10", "1.000,5"}));

    Entries unchanged({"c", "a", "b"}, 7);
    unchanged.sort.Sort();
    // Flags 7 make every pair equal, so the order stays as it was.
    EXPECT_EQ(unchanged.Values(), (std::vector<CString>{"c", "a", "b"}));

    unchanged.sort.Reset();
    EXPECT_EQ(unchanged.sort.GetProperty(), "");
    EXPECT_EQ(unchanged.sort.GetFlags(), 0);
}

TEST(PropertySort, CloneAndCopyHoldNewEntries)
{
    Entries entries({"b", "a"}, CPropertySort::kindText | CPropertySort::kReverse);
    entries.items[0]->m_child = "Kind";

    std::unique_ptr<CPropertySort> clone(entries.sort.Clone());
    ASSERT_TRUE(clone);
    ASSERT_EQ(clone->GetSize(), 2);
    // Clone makes new entries, so their pointers differ from those of the original.
    EXPECT_NE(clone->GetAt(0), entries.sort.GetAt(0));
    auto* first = dynamic_cast<CPropertySortTestEntry*>(clone->GetAt(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->m_value, "b");
    EXPECT_EQ(first->m_child, "");  // written without its children
    // The clone starts with an empty property and zero flags yet still compares equal, so equality
    // looks only at the entries.
    EXPECT_EQ(clone->GetProperty(), "");
    EXPECT_EQ(clone->GetFlags(), 0);
    EXPECT_TRUE(*clone == entries.sort);
    DeleteEntries(*clone);

    CPropertySort copy(entries.sort);
    ASSERT_EQ(copy.GetSize(), 2);
    EXPECT_NE(copy.GetAt(1), entries.sort.GetAt(1));
    EXPECT_EQ(static_cast<CPropertySortTestEntry*>(copy.GetAt(0))->m_child, "Kind");  // a full copy
    EXPECT_TRUE(copy == entries.sort);

    CPropertySort assigned;
    assigned.SetProperty("Name");
    assigned.SetFlags(CPropertySort::kindNumber);
    assigned = entries.sort;
    // Assignment replaces the entries but keeps the target's property and flags.
    EXPECT_EQ(assigned.GetProperty(), "Name");
    EXPECT_EQ(assigned.GetFlags(), CPropertySort::kindNumber);
    EXPECT_TRUE(assigned == entries.sort);
    // Changing one copied value breaks equality, so equality depends on the entries' values and
    // not on their addresses.
    static_cast<CPropertySortTestEntry*>(assigned.GetAt(0))->m_value = "z";
    EXPECT_FALSE(assigned == entries.sort);
    DeleteEntries(copy);
    DeleteEntries(assigned);

    // Only the entries are stored: the name and the flags do not reach the archive.
    CPropertySort other;
    other.SetProperty("Anders");
    other.SetFlags(3);
    for (auto& item : entries.items)
        other.Add(item.get());
    EXPECT_TRUE(other == entries.sort);
}
}  // namespace
