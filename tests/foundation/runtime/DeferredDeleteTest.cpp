/*
 * Tests the deferred delete registry, which holds CObjects under a name until they are removed
 * with or without being deleted. It also tests the DoDelete job that deletes all of them, and
 * DeleteUnderLock. Counted adds one to a counter when it is destroyed, so the tests can see
 * exactly which removals really deleted an object. The fixture empties the registry before and
 * after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/runtime/DeferredDelete.h"
#include "foundation/runtime/Job.h"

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

class DeferredDeleteTest : public ::testing::Test
{
protected:
    // Deletes whatever an earlier test left registered, so counts start at zero.
    void SetUp() override { DeleteAllDeferred(TRUE); }
    void TearDown() override { DeleteAllDeferred(TRUE); }
    int deleted = 0;
};

TEST_F(DeferredDeleteTest, RegistryAnswersByNameAndDeletesOnlyWhenAsked)
{
    auto* b = new Counted(deleted);
    auto* a = new Counted(deleted);
    // Registered in the order b then a; the registry answers in name order.
    RegisterDeferredDelete("b", b);
    RegisterDeferredDelete("a", a);
    EXPECT_EQ(GetDeferredCount(), 2);
    EXPECT_EQ(FindDeferred("a"), a);
    EXPECT_EQ(FindDeferred("c"), nullptr);
    EXPECT_TRUE(HasDeferred("b"));

    CStringArray names;
    names.Add("before");
    // GetDeferredNames adds to what the array already holds, so "before" stays first and "a" is at
    // index 1.
    GetDeferredNames(&names);
    EXPECT_EQ(names.GetSize(), 3);
    EXPECT_EQ(names[1], "a");

    std::vector<std::string> visited;
    ForEachDeferred([&](CObject* object, const CString& name)
                    { visited.push_back(name.str() + (object == FindDeferred(name) ? "" : "?")); });
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "b"}));

    // FALSE removes the entry without deleting the object, so the count stays 0.
    EXPECT_TRUE(RemoveDeferred("a", FALSE));
    EXPECT_EQ(deleted, 0);
    EXPECT_FALSE(RemoveDeferred("a", TRUE));
    // After the entry was removed, deleting a is up to the caller.
    delete a;

    // The only entry left is b, which is deleted: 1 + 1 = 2.
    EXPECT_TRUE(RemoveFirstDeferred(TRUE));
    EXPECT_EQ(deleted, 2);
    EXPECT_FALSE(RemoveFirstDeferred(TRUE));
}

TEST_F(DeferredDeleteTest, TheSweepJobDeletesEverythingAndAsksToRunAgain)
{
    RegisterDeferredDelete("one", new Counted(deleted));
    RegisterDeferredDelete("two", new Counted(deleted));
    CJobDoDelete job;
    job.Run();
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(GetDeferredCount(), 0);
    // The job asks to run again after 10000, so the sweep keeps coming back.
    EXPECT_TRUE(job.GetRepeat());
    EXPECT_TRUE(job.IsDone());
    EXPECT_EQ(job.GetName(), "DoDelete");
    EXPECT_EQ(job.GetDelay(), 10000);
}

TEST_F(DeferredDeleteTest, DeleteUnderLockDeletesAndToleratesNull)
{
    // A null pointer is accepted and does nothing.
    DeleteUnderLock(nullptr);
    DeleteUnderLock(new Counted(deleted));
    EXPECT_EQ(deleted, 1);
}
}  // namespace
