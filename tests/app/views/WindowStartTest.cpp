// The executable loads its window from a module beside it only when it opens a window. This starts the real
// program on the example project under the test display: a module that is missing or cannot be resolved makes it
// end at once with a message, while a program that got its window keeps running until it is told to end.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <thread>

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
}  // namespace
