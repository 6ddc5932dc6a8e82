#include "shell/CommandLineArgs.h"

#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>

#include "foundation/desktop/ShellServices.h"
#include "shell/MainApp.h"
#include "shell/SelfTestRunner.h"
#include "shell/UnattendedRun.h"

CCommandLineArgs::CCommandLineArgs(int argc, char** argv) : m_line(argc, argv)
{
    for (int i = 1; i < argc; ++i)
        m_tokens.emplace_back(argv[i]);
}

bool CCommandLineArgs::HasSwitch(const char* name) const
{
    return m_line.HasSwitch(name);
}

int RunWithoutWindows(const CCommandLineArgs& args, bool displayAvailable)
{
    const bool unattended = args.HasSwitch("r");
    const bool selfTests = args.HasSwitch("Test");
    if (!unattended && !(selfTests && !displayAvailable))
        return -1;

    theApp.InitCore();
    int code = 0;
    if (selfTests)
    {
        // Without windows nobody could close a message box: failures go to standard error instead.
        SelfTestRunResult result = RunSelfTestsToStream(std::cerr);
        if (result.failed > 0)
            code = 1;
    }
    if (unattended)
    {
        theNoUpdateFlag = args.HasSwitch("NOUPDATE") ? 1 : 0;
        const int runCode = RunUnattendedConversion(ReadUnattendedRequest(args.Line()), std::cout, std::cerr);
        if (runCode != 0)
            code = runCode;
        theApp.CloseAllDocuments();
    }
    std::cout.flush();
    return theApp.ExitInstance(code);
}

int EndWithoutMemory(const char* project)
{
    // A switch written with "/" is one word ("/r", "/LOG"); a path beginning with "/" has a further "/" or a
    // point in it.
    const bool named =
        project && *project && *project != '-' && (*project != '/' || std::strpbrk(project + 1, "/.") != nullptr);
    if (named)
    {
        std::fputs("Für die Umwandlung von ", stderr);
        std::fputs(project, stderr);
        std::fputs(" reicht der Arbeitsspeicher nicht aus.\n", stderr);
    }
    else
        std::fputs(kNoMemoryForTheRun, stderr);
    try
    {
        theApp.ExitInstance(kUnattendedOutOfMemory);
    }
    catch (const std::bad_alloc&)
    {
        // Only the log line "Exit program" is missing then.
    }
    return kUnattendedOutOfMemory;
}
