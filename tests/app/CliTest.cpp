// Runs the real program binary in a fresh folder, without a display, as a script or CI would.
#include <gtest/gtest.h>

#include "support/TestSupport.h"

namespace
{
qvtest::ProcessResult RunHeadless(const qvtest::TempDir& dir, const std::vector<std::string>& args)
{
    return qvtest::RunProgram(QUORVEL_EXE, args, dir.Path(),
                              {"-DISPLAY", "-WAYLAND_DISPLAY", "XDG_CONFIG_HOME=" + (dir / "config").string(),
                               "XDG_DATA_HOME=" + (dir / "data").string()});
}

std::string Describe(const qvtest::ProcessResult& r)
{
    return "exit " + std::to_string(r.exitCode) + "\nstdout:\n" + r.out + "\nstderr:\n" + r.err;
}
}  // namespace

TEST(CliHeadless, UnattendedRunWithoutProjectFailsWithoutTouchingTheDisplay)
{
    qvtest::TempDir dir;
    for (const char* sw : {"-r", "/r", "/R"})
    {
        auto result = RunHeadless(dir, {sw});
        EXPECT_NE(result.exitCode, 0) << Describe(result);
        EXPECT_NE(result.err.find("Projekt"), std::string::npos) << Describe(result);
        EXPECT_EQ(result.err.find("Gtk"), std::string::npos) << Describe(result);
        EXPECT_EQ(result.err.find("cannot open display"), std::string::npos) << Describe(result);
    }
}

TEST(CliHeadless, SelfTestsRunWithoutADisplayAndEndWithTheirResult)
{
    qvtest::TempDir dir;
    auto result = RunHeadless(dir, {"-Test"});
    EXPECT_EQ(result.exitCode, 0) << Describe(result);
    EXPECT_EQ(result.err.find("Gtk"), std::string::npos) << Describe(result);
}
