/*
 * Checks the self-test runner: tests named in the fixed SelfTestOrder run first in that order,
 * then the unnamed ones in registration order. Failures are reported either as lines on a stream
 * or as OK message boxes through a user interface object. A last test checks that the program's
 * real registry holds each name at most once.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <stdexcept>

#include "platform/UserInterface.h"
#include "shell/SelfTestRunner.h"

namespace
{
SelfTestResult Pass()
{
    return {TRUE, ""};
}

// A small registry in registration order unlike the fixed order: a test the order does not name, one that
// fails with a text, one that throws, one that fails without a text.
CSelfTestRegistry MixedRegistry()
{
    CSelfTestRegistry registry;
    registry.Add("Test_Extra", Pass);
    registry.Add("Test_Locale", [] { return SelfTestResult{FALSE, "Gebietsschema ist en-US"}; });
    registry.Add("Test_TestIs", []() -> SelfTestResult { throw std::runtime_error("kaputt"); });
    registry.Add("Test_FormatStr", [] { return SelfTestResult{FALSE, ""}; });
    registry.Add("Test_StringParam", Pass);
    return registry;
}

TEST(SelfTestRunnerTest, TheFixedOrderNamesEachTestOnce)
{
    const auto& order = SelfTestOrder();
    // 59 names, all distinct: a set built from them has the same size.
    EXPECT_EQ(order.size(), 59u);
    EXPECT_EQ(std::set<CString>(order.begin(), order.end()).size(), order.size());
    EXPECT_EQ(order.front(), "Test_TestIs");
    EXPECT_EQ(order[7], "Test_ThreadUsingMutex");
    EXPECT_EQ(order.back(), "Test_ArrayGemischt");
}

TEST(SelfTestRunnerTest, RunsInTheFixedOrderThenTheUnnamedOnes)
{
    CSelfTestRegistry registry = MixedRegistry();
    std::vector<CString> names;
    // The four named tests come out in fixed-order sequence whatever their registration order;
    // Test_Extra is not named there and comes last.
    for (const SelfTestEntry* entry : SelfTestsInOrder(registry))
        names.push_back(entry->name);
    EXPECT_EQ(names,
              (std::vector<CString>{"Test_TestIs", "Test_StringParam", "Test_Locale", "Test_FormatStr", "Test_Extra"}));
}

TEST(SelfTestRunnerTest, WithoutWindowsEachFailureAndTheTotalsGoToTheStream)
{
    CSelfTestRegistry registry = MixedRegistry();
    std::ostringstream out;
    SelfTestRunResult result = RunSelfTestsToStream(out, registry);
    // A thrown exception counts as a failure, so only the two Pass entries pass.
    EXPECT_EQ(result.passed, 2);
    EXPECT_EQ(result.failed, 3);
    // Each failure is a header line and then its text: an exception as "Ausnahme: " with its
    // message, and an empty text as an empty line; the totals come last.
    EXPECT_EQ(out.str(),
              "Der Test Test_TestIs ergab einen Fehler\nAusnahme: kaputt\n"
              "Der Test Test_Locale ergab einen Fehler\nGebietsschema ist en-US\n"
              "Der Test Test_FormatStr ergab einen Fehler\n\n"
              "2 passed, 3 failed\n");
}

TEST(SelfTestRunnerTest, WithWindowsEachFailureIsAMessageBoxWithOk)
{
    CSelfTestRegistry registry = MixedRegistry();
    CScriptedUserInterface ui;
    SelfTestRunResult result = RunSelfTests(ui, registry);
    EXPECT_EQ(result.failed, 3);
    // One message box for each of the three failures, in run order.
    ASSERT_EQ(ui.Requests().size(), 3u);
    EXPECT_EQ(ui.Requests()[1].text, "Der Test Test_Locale ergab einen Fehler\nGebietsschema ist en-US");
    EXPECT_EQ(ui.Requests()[2].text, "Der Test Test_FormatStr ergab einen Fehler\n");
    for (const auto& request : ui.Requests())
        EXPECT_EQ(request.type & MB_TYPEMASK, MB_OK);
}

TEST(SelfTestRunnerTest, EveryTestOfTheFixedOrderIsRegisteredAtMostOnce)
{
    // A name typed differently in the order would silently move its test to the end.
    const CSelfTestRegistry& registry = CSelfTestRegistry::Instance();
    std::set<CString> seen;
    for (const SelfTestEntry& entry : registry.Entries())
        EXPECT_TRUE(seen.insert(entry.name).second) << entry.name.GetString();
    // Equal sizes show that SelfTestsInOrder neither drops nor repeats a registered entry.
    EXPECT_EQ(SelfTestsInOrder(registry).size(), registry.Entries().size());
}
}  // namespace
