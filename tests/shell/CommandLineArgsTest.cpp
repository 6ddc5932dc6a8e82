/*
 * Checks that CCommandLineArgs takes "/r" as the switch "R" but keeps an absolute path starting
 * with "/" as the first argument, not as a switch.
 */
#include <gtest/gtest.h>

#include "shell/CommandLineArgs.h"

namespace
{
TEST(CommandLineArgsTest, TheStartUpLookSeesAbsolutePathsAsTheProject)
{
    char program[] = "quorvel";
    char project[] = "/home/u/p.quorv";
    char run[] = "/r";
    char* argv[] = {program, project, run};
    CCommandLineArgs args(3, argv);
    EXPECT_TRUE(args.HasSwitch("R"));
    CString first;
    EXPECT_TRUE(args.Line().GetFirstArgument(first));
    EXPECT_EQ(first, "/home/u/p.quorv");
}
}  // namespace
