/*
 * Checks that CNamedObjects maps names to CObject pointers without owning them. Set on a name
 * already in use swaps the pointer and deletes nothing, while Remove, RemoveFirst and RemoveAll
 * delete the object only when passed TRUE. Counted raises a shared counter in its destructor, so
 * the deleted count shows which calls freed an object.
 */
#include <gtest/gtest.h>

#include <functional>

#include "layout/NamedObjects.h"

namespace
{
class Counted : public CObject
{
public:
    explicit Counted(int& deleted) : m_deleted(deleted) {}
    ~Counted() override { ++m_deleted; }

private:
    int& m_deleted;
};
}  // namespace

TEST(NamedObjectsTest, StoresReplacesAndRemovesWithoutOwning)
{
    int deleted = 0;
    CNamedObjects map;
    // This object lives on the stack, so the map must let it go on replacement and never delete
    // it.
    Counted a(deleted);
    map.Set("b", &a);
    auto* b = new Counted(deleted);
    map.Set("b", b);  // replaced, not deleted
    auto* c = new Counted(deleted);
    map.Set("a", c);
    EXPECT_EQ(deleted, 0);
    EXPECT_EQ(map.Lookup("b"), b);
    EXPECT_EQ(map.Lookup("x"), nullptr);
    EXPECT_TRUE(map.Has("a"));
    EXPECT_EQ(map.GetCount(), 2);

    CStringArray names;
    map.GetNames(names);
    ASSERT_EQ(names.GetSize(), 2);
    EXPECT_EQ(names[0], "a");

    EXPECT_FALSE(map.Remove("x", TRUE));
    EXPECT_TRUE(map.RemoveFirst(TRUE));  // "a" comes first
    EXPECT_EQ(deleted, 1);
    EXPECT_FALSE(map.Has("a"));
    map.Set("n", nullptr);
    EXPECT_TRUE(map.Remove("n", TRUE));  // a null object is no error
    EXPECT_TRUE(map.Remove("b", FALSE));
    EXPECT_EQ(deleted, 1);
    // Removed with FALSE, b is still the test's to delete. The map is now empty, so RemoveFirst
    // fails.
    delete b;
    EXPECT_FALSE(map.RemoveFirst(TRUE));

    map.Set("p", new Counted(deleted));
    map.Set("q", new Counted(deleted));
    int calls = 0;
    map.ForEach([&](CObject*, const CString&) { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_THROW(map.ForEach(nullptr), std::bad_function_call);
    map.RemoveAll(TRUE);
    // Four deletions in all: c, b by hand, and p and q through RemoveAll.
    EXPECT_EQ(deleted, 4);
    EXPECT_EQ(map.GetCount(), 0);
}
