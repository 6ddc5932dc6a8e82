/*
 * Tests CCommandLine parsing. A switch is - or / followed by an ASCII letter, and StringParam
 * takes the next token as the value unless that token is one of the program's switches; quoted
 * tokens stay whole. A line can come as one string or as argv, and argv is rebuilt with quotes
 * around empty or blank-containing arguments. The free functions answer for the program-wide line
 * set by SetCommandLineFromArgs.
 */
#include <gtest/gtest.h>

#include "foundation/system/CommandLine.h"

namespace
{
struct ParamCase
{
    const char* line;
    const char* name;
    const char* defaultValue;
    const char* expected;
};

TEST(CommandLineTest, StringParamTakesAbsolutePathsAsValues)
{
    // Names match in any case, so -p answers P. A value starting with / is taken unless it is one
    // of the program's switches. -5 and /1 are values because a switch needs a letter. Quotes
    // protect -r and are stripped from the value, and a missing value gives the default.
    const ParamCase cases[] = {
        {"/home/u/p.quorv -s /home/u/in.csv -d /tmp/out.csv -r", "s", "", "/home/u/in.csv"},
        {"/home/u/p.quorv -s /home/u/in.csv -d /tmp/out.csv -r", "d", "", "/tmp/out.csv"},
        {"-p /home/u/Ausgabe", "P", "", "/home/u/Ausgabe"},
        {"-s \"/home/u/meine Daten/in.csv\" -r", "s", "", "/home/u/meine Daten/in.csv"},
        {"/s /home/u/in.csv", "s", "", "/home/u/in.csv"},
        {"-s -r", "s", "none", "none"},
        {"-s /r", "s", "none", "none"},  // a switch of the program written with "/"
        {"-s /NoUpdate", "s", "none", "none"},
        {"-s /home", "s", "none", "/home"},  // not one of the program's switches
        {"-s -5", "s", "none", "-5"},
        {"-s /1", "s", "none", "/1"},
        {"-s \"-r\"", "s", "none", "-r"},
        {"-s", "s", "none", "none"},
        {"-s -ü", "s", "none", "-ü"},  // only an ASCII letter makes a switch
    };
    for (const ParamCase& c : cases)
        EXPECT_EQ(CCommandLine(c.line).StringParam(c.name, c.defaultValue), c.expected) << c.line << " / " << c.name;
}

TEST(CommandLineTest, HasSwitchFindsUnquotedSwitchesInAnyCase)
{
    struct Case
    {
        const char* line;
        const char* name;
        BOOL expected;
    };
    // Only a whole unquoted token counts, so -r2, a quoted -r and an r ending a path don't match;
    // a double blank does not hide the next switch.
    const Case cases[] = {
        {"p.quorv -r", "r", TRUE},
        {"p.quorv /R", "r", TRUE},
        {"-R", "r", TRUE},
        {"-r2", "r", FALSE},
        {"\"-r\"", "r", FALSE},
        {"-s  -r", "s", TRUE},
        {"-s  -r", "r", TRUE},
        {"/home/u/r", "r", FALSE},
        {"-noupdate", "NOUPDATE", TRUE},
        {"\"/home/u/a -r\"", "r", FALSE},
        {"", "r", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCommandLine(c.line).HasSwitch(c.name), c.expected) << c.line << " / " << c.name;
}

TEST(CommandLineTest, FirstArgumentIsTheProjectUnlessItIsASwitch)
{
    struct Case
    {
        const char* line;
        BOOL expected;
        const char* argument;
    };
    // The first token is the project unless it is a switch, so a path starting with / still
    // counts. Quotes are kept. A leading blank gives an empty first token that still returns TRUE.
    const Case cases[] = {
        {"", FALSE, "unchanged"},
        {"-r /home/u/p.quorv", FALSE, "unchanged"},
        {"/r /home/u/p.quorv", FALSE, "unchanged"},
        {"/Test", FALSE, "unchanged"},
        {"/home/u/p.quorv -r", TRUE, "/home/u/p.quorv"},
        {"\"/home/u/mein Projekt.quorv\" -r", TRUE, "\"/home/u/mein Projekt.quorv\""},
        {" -r", TRUE, ""},
    };
    for (const Case& c : cases)
    {
        CString argument = "unchanged";
        EXPECT_EQ(CCommandLine(c.line).GetFirstArgument(argument), c.expected) << c.line;
        EXPECT_EQ(argument, c.argument) << c.line;
    }
}

TEST(CommandLineTest, ArgumentsKeepTheirValuesAndBlanksInTheRebuiltLine)
{
    const char* argv[] = {"quorvel", "/home/u/mein Projekt.quorv", "-s", "/home/u/in file.csv", "-d", "", "-r"};
    // argv[0] is left out of the line, and empty or blank-containing arguments are quoted.
    // StringParam hands the values back without quotes, and a line of only argv[0] is empty.
    CCommandLine line(7, argv);
    EXPECT_EQ(line.GetLine(), "\"/home/u/mein Projekt.quorv\" -s \"/home/u/in file.csv\" -d \"\" -r");
    EXPECT_EQ(line.StringParam("s", ""), "/home/u/in file.csv");
    EXPECT_EQ(line.StringParam("d", "default"), "");
    EXPECT_TRUE(line.HasSwitch("r"));
    CString project;
    ASSERT_TRUE(line.GetFirstArgument(project));
    EXPECT_EQ(project, "\"/home/u/mein Projekt.quorv\"");

    EXPECT_EQ(CCommandLine(1, argv).GetLine(), "");
}

TEST(CommandLineTest, TokensSplitAtEveryBlank)
{
    // Two blanks give an empty token between them, and the quoted part comes back as one token
    // with its quotes. An index past the end gives an empty string.
    CCommandLine line("a  \"b c\"");
    EXPECT_EQ(line.CountTokens(), 4);
    EXPECT_EQ(line.GetToken(0), "a");
    EXPECT_EQ(line.GetToken(1), "");
    EXPECT_EQ(line.GetToken(2), "\"b c\"");
    EXPECT_EQ(line.GetToken(9), "");
}

TEST(CommandLineTest, TheProgramsLineAnswersTheFreeFunctions)
{
    CString original = GetCommandLine();
    const char* argv[] = {"quorvel", "/home/u/p.quorv", "-s", "/home/u/in.csv", "/NOUPDATE"};
    // SetCommandLineFromArgs replaces the program-wide line, so the previous one is restored at
    // the end. Switch matching ignores case, so /NOUPDATE answers noupdate.
    SetCommandLineFromArgs(5, argv);
    EXPECT_TRUE(HasSwitch("noupdate"));
    EXPECT_EQ(StringParam("s", ""), "/home/u/in.csv");
    CString project;
    EXPECT_TRUE(GetFirstCommandLineArgument(project));
    EXPECT_EQ(project, "/home/u/p.quorv");
    EXPECT_EQ(CountCommandLineTokens(), 4);
    EXPECT_EQ(GetCommandLineToken(3), "/NOUPDATE");
    SetCommandLine(original);
}
}  // namespace
