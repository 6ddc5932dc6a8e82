// The executable loads its window from a module beside it only when it opens a window. This starts the real
// program on the example project under the test display: a module that is missing or cannot be resolved makes it
// end at once with a message, while a program that got its window keeps running until it is told to end.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/TestProcess.h"

namespace
{
TEST(WindowStart, TheProgramOpensItsWindowFromTheModule)
{
    qvtest::TempDir home;
    qvtest::StartedProgram program =
        qvtest::StartProgram(QUORVEL_EXE, {QUORVEL_SOURCE_DIR "/examples/kunden.quorv"}, home.Path(),
                             {"XDG_CONFIG_HOME=" + (home / "config").string(),
                              "XDG_DATA_HOME=" + (home / "data").string(), "ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_GT(program.Pid(), 0);
    // Loading fails within moments; a window, once up, stays.
    for (int i = 0; i < 40 && !program.HasEnded(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (program.HasEnded())
    {
        const qvtest::ProcessResult result = program.Wait();
        FAIL() << "the program ended with " << result.exitCode << "\nstderr: " << result.err;
    }
    kill(program.Pid(), SIGTERM);
    const qvtest::ProcessResult result = program.Wait();
    EXPECT_EQ(result.err.find("Programmfenster"), std::string::npos) << result.err;
}

TEST(WindowStart, ASecondStartWithoutAProjectLeavesTheWindowToTheRunningCopy)
{
    qvtest::TempDir home;
    std::filesystem::create_directories(home / "run");
    std::filesystem::permissions(home / "run", std::filesystem::perms::owner_all);
    const std::vector<std::string> environment = {
        "XDG_RUNTIME_DIR=" + (home / "run").string(), "XDG_CONFIG_HOME=" + (home / "config").string(),
        "XDG_DATA_HOME=" + (home / "data").string(), "ASAN_OPTIONS=detect_leaks=0"};
    const auto waitUntil = [](const auto& done)
    {
        for (int i = 0; i < 200 && !done(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    };
    qvtest::StartedProgram first = qvtest::StartProgram(QUORVEL_EXE, {}, home.Path(), environment);
    ASSERT_GT(first.Pid(), 0);
    const std::filesystem::path socket = home / "run" / "Quorvel Class.sock";
    waitUntil([&] { return first.HasEnded() || std::filesystem::exists(socket); });
    ASSERT_FALSE(first.HasEnded()) << first.Wait().err;
    EXPECT_TRUE(std::filesystem::is_socket(socket));

    qvtest::StartedProgram second = qvtest::StartProgram(QUORVEL_EXE, {}, home.Path(), environment);
    waitUntil([&] { return second.HasEnded(); });
    if (!second.HasEnded())
    {
        kill(second.Pid(), SIGTERM);
        ADD_FAILURE() << "the second start opened a window of its own";
    }
    EXPECT_EQ(second.Wait().exitCode, 0);
    EXPECT_FALSE(first.HasEnded());
    kill(first.Pid(), SIGTERM);
    first.Wait();
}
}  // namespace
