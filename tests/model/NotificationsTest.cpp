/*
 * Tests the notify registries: a later registration replaces an owner's earlier one, and listeners
 * can be removed by owner, by key or as the first entry, or while the registry fires. Also checks
 * that document and entry events reach the process-wide registries.
 */
#include <gtest/gtest.h>

#include "model/ModelFixtures.h"
#include "model/Notifications.h"

using namespace modeltest;

TEST(NotifyRegistry, OneListenerPerOwnerTheLatestWins)
{
    CTreeEntryNotifyRegistry registry;
    int owner = 0;
    std::vector<int> calls;
    // Both registrations use the same owner, so the second replaces the first, and firing calls
    // only the second.
    registry.Register([&](CTreeEntry*, int) { calls.push_back(1); }, &owner);
    registry.Register([&](CTreeEntry*, int) { calls.push_back(2); }, &owner);
    EXPECT_EQ(registry.Count(), 1);
    EXPECT_TRUE(registry.Contains(CTreeEntryNotifyRegistry::OwnerKey(&owner)));
    // The listener's cookie is the owner's address.
    EXPECT_EQ(registry.Lookup(CTreeEntryNotifyRegistry::OwnerKey(&owner))->GetCookie(),
              reinterpret_cast<INT_PTR>(&owner));
    registry.Fire(nullptr, 0);
    EXPECT_EQ(calls, std::vector<int>{2});

    int stranger = 0;
    // Unregistering an owner that never registered, or null, leaves the registry unchanged.
    registry.Unregister(&stranger);
    registry.Unregister(nullptr);
    EXPECT_EQ(registry.Count(), 1);
    registry.Unregister(&owner);
    EXPECT_EQ(registry.Count(), 0);
    registry.Fire(nullptr, 0);
    EXPECT_EQ(calls.size(), 1u);
    // RemoveFirst on an empty registry answers FALSE.
    EXPECT_FALSE(registry.RemoveFirst(TRUE));
}

TEST(NotifyRegistry, AListenerRemovedWhileFiringIsNotCalled)
{
    CDocumentNotifyRegistry registry;
    int first = 0, second = 0;
    int called = 0;
    // Map order follows the keys; whichever runs first removes the other.
    registry.Register(
        [&](CTreeDocument*)
        {
            ++called;
            registry.Unregister(&second);
            registry.Unregister(&first);
        },
        &first);
    registry.Register(
        [&](CTreeDocument*)
        {
            ++called;
            registry.Unregister(&first);
            registry.Unregister(&second);
        },
        &second);
    registry.Fire(nullptr);
    // Exactly one call: whichever handler runs first removes both listeners, so the other is never
    // called.
    EXPECT_EQ(called, 1);
    EXPECT_EQ(registry.Count(), 0);
}

TEST(NotifyRegistry, KeysArePaddedAddresses)
{
    CTreeEntryNotifyRegistry registry;
    // A key added directly with a null handler, which Fire must skip.
    registry.Add("000000000042", new CTreeEntryNotify(nullptr, 0));
    CStringArray keys;
    registry.GetKeys(keys);
    ASSERT_EQ(keys.GetSize(), 1);
    // Owner keys are at least 12 characters, the width of the key written by hand above.
    EXPECT_GE(CTreeEntryNotifyRegistry::OwnerKey(&registry).GetLength(), 12);
    // A listener without handler is skipped.
    registry.Fire(nullptr, 0);
    EXPECT_TRUE(registry.RemoveByKey("000000000042", TRUE));
    EXPECT_FALSE(registry.RemoveByKey("000000000042", TRUE));
}

TEST(Notifications, DocumentAndEntryEventsReachTheirRegistries)
{
    ModelEnvironment env;
    std::vector<std::string> events;
    int owner = 0;
    // The environment's first document was made before these registrations, so only the new
    // document's opening is recorded.
    DocumentOpenedRegistry().Register([&](CTreeDocument*) { events.push_back("opened"); }, &owner);
    DocumentClosedRegistry().Register([&](CTreeDocument*) { events.push_back("closed"); }, &owner);
    EntrySelectedRegistry().Register(
        [&](CTreeEntry* e, int) { events.push_back("selected:" + e->GetTreeLabel().str()); }, &owner);
    SpareEntryRegistry().Register([&](CTreeEntry*, int) { events.push_back("spare"); }, &owner);

    CTestDocument* document = env.NewDocument();
    document->OnNewDocument();
    document->Root()->OnSelected();
    FireSpareEntryEvent(nullptr, 0);
    document->OnCloseDocument();

    // The registries are process-wide, so every listener is removed; otherwise later tests would
    // call lambdas that hold references to this test's locals.
    for (auto* registry : {&DocumentOpenedRegistry(), &DocumentClosedRegistry()})
        registry->Unregister(&owner);
    for (auto* registry : {&EntrySelectedRegistry(), &SpareEntryRegistry()})
        registry->Unregister(&owner);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "selected:Root", "spare", "closed", "closed"}));
}
