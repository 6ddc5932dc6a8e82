// core_tests: no display, and no test may touch the real user's settings or data folders.
#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/runtime/MessagePump.h"
#include "support/TestSupport.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    RegisterMainThread();
    qvtest::TempDir home;
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    return RUN_ALL_TESTS();
}
