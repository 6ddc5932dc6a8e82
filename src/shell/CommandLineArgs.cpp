#include "shell/CommandLineArgs.h"

#include <iostream>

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
