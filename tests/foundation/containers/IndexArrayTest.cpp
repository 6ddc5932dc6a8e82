/*
 * Tests CIndexArray, which keeps items sorted by a string key and answers a prefix search with a
 * CIndexResult. The result holds the first and last matching index and a found flag. When nothing
 * matches, first and last both hold a nearby index instead.
 */
#include <gtest/gtest.h>

#include "foundation/containers/IndexArray.h"

namespace
{
class CItem : public CObject
{
public:
    explicit CItem(const char* name) : m_name(name) {}
    CString m_name;
};

struct FindCase
{
    const char* prefix;
    int first;
    int last;
    bool found;
};

TEST(IndexArray, FindByPrefix)
{
    CItem alpha("alpha"), beta("beta"), beton("beton"), gamma("gamma");
    CIndexArray<CItem> index;
    index.Add("GAMMA", &gamma);
    index.Add("BETON", &beton);
    index.Add("ALPHA", &alpha);
    index.Add("BETA", &beta);
    // The keys were added out of order and come back sorted by byte order.
    ASSERT_EQ(index.GetSize(), 4);
    EXPECT_EQ(index.GetAt(0), &alpha);
    EXPECT_EQ(index.GetAt(1), &beta);
    EXPECT_EQ(index.GetAt(2), &beton);
    EXPECT_EQ(index.GetAt(3), &gamma);

    // A miss points at the first key after the prefix, or at the last index when no key follows:
    // "C" and "Z" give 3 and "BETAX" gives 2. Lowercase "beta" sorts after all the uppercase keys.
    // The empty prefix matches every key.
    const FindCase cases[] = {
        {"BET", 1, 2, true},   {"BETA", 1, 1, true}, {"ALPHA", 0, 0, true},  {"GAMMA", 3, 3, true},
        {"C", 3, 3, false},    {"Z", 3, 3, false},   {"A", 0, 0, true},      {"0", 0, 0, false},
        {"beta", 3, 3, false}, {"", 0, 3, true},     {"BETAX", 2, 2, false},
    };
    for (const FindCase& c : cases)
    {
        const CIndexResult r = index.Find(c.prefix);
        EXPECT_EQ(r.GetFirst(), c.first) << c.prefix;
        EXPECT_EQ(r.GetLast(), c.last) << c.prefix;
        EXPECT_EQ(r.IsFound() != FALSE, c.found) << c.prefix;
        if (c.found)
        {
            EXPECT_EQ(r.GetCount(), c.last - c.first + 1) << c.prefix;
        }
    }
}

TEST(IndexArray, EmptyAndSingleElement)
{
    CIndexArray<CItem> index;
    const CIndexResult empty = index.Find("X");
    EXPECT_EQ(empty.GetFirst(), -1);
    EXPECT_EQ(empty.GetLast(), 0);
    EXPECT_FALSE(empty.IsFound());
    EXPECT_FALSE(empty.HasPosition());
    // The expected 2 is last minus first plus one, with first -1 and last 0.
    EXPECT_EQ(empty.GetCount(), 2);  // meaningful only when found

    CItem only("only");
    index.Add("M", &only);
    for (const char* prefix : {"A", "M", "Z"})
    {
        const CIndexResult r = index.Find(prefix);
        // With a single key, every miss still points at index 0.
        EXPECT_EQ(r.GetFirst(), 0) << prefix;
        EXPECT_EQ(r.GetLast(), 0) << prefix;
        EXPECT_EQ(r.IsFound() != FALSE, CString(prefix) == "M") << prefix;
    }
}

TEST(IndexArray, EqualKeyGoesBeforeExistingAndUtf8KeysOrderByCodePoint)
{
    CItem older("older"), newer("newer"), umlaut("umlaut"), plain("plain");
    CIndexArray<CItem> index;
    index.Add("SAME", &older);
    index.Add("SAME", &newer);
    index.Add("ÄPFEL", &umlaut);  // U+00C4 sorts after every ASCII letter
    index.Add("ZEBRA", &plain);
    // A key equal to an existing one is inserted before it, so the item added later comes first.
    EXPECT_EQ(index.GetAt(0), &newer);
    EXPECT_EQ(index.GetAt(1), &older);
    EXPECT_EQ(index.GetAt(2), &plain);
    EXPECT_EQ(index.GetAt(3), &umlaut);
    EXPECT_TRUE(index.Find("Ä").IsFound());
    EXPECT_EQ(index.Find("SAME").GetCount(), 2);
}

TEST(IndexResult, CopyAndCompare)
{
    CIndexResult a(2, 5, TRUE);
    CIndexResult b(2, 5, FALSE);
    EXPECT_TRUE(a == b);  // the found flag does not count
    b = CIndexResult(1, 5, TRUE);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(b.IsFound());
    // Clearing the flag keeps the position.
    b.SetFound(FALSE);
    EXPECT_FALSE(b.IsFound());
    EXPECT_TRUE(b.HasPosition());
}
}  // namespace
