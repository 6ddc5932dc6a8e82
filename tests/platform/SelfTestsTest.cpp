// Runs every self-test the program carries, one test case each, so a failure names the self-test.
#include <gtest/gtest.h>

#include "platform/SelfTest.h"

namespace
{
class SelfTests : public ::testing::TestWithParam<CString>
{
};

// The names are collected when gtest evaluates the generator of the instantiation below, so the
// cases mirror the registry's entries at that moment.
std::vector<CString> RegisteredNames()
{
    std::vector<CString> names;
    for (const auto& entry : CSelfTestRegistry::Instance().Entries())
        names.push_back(entry.name);
    return names;
}

TEST_P(SelfTests, Passes)
{
    const SelfTestEntry* entry = CSelfTestRegistry::Instance().Find(GetParam());
    // ASSERT ends the case when a name no longer resolves, so run is never called through a null
    // entry.
    ASSERT_NE(entry, nullptr);
    SelfTestResult result = entry->run();
    EXPECT_TRUE(result.passed) << "Der Test " << entry->name.c_str() << " ergab einen Fehler\n" << result.error.c_str();
}

// Each self-test name becomes the case name, which gtest requires to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, SelfTests, ::testing::ValuesIn(RegisteredNames()),
                         [](const ::testing::TestParamInfo<CString>& info) { return std::string(info.param.c_str()); });
// Keeps gtest from reporting an error when the registry is empty and no case is created.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(SelfTests);
}  // namespace
