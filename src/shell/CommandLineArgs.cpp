#include "shell/CommandLineArgs.h"

#include <cstdio>

#include "platform/SelfTest.h"

CCommandLineArgs::CCommandLineArgs(int argc, char** argv) : m_line(argc, argv)
{
    for (int i = 1; i < argc; ++i)
        m_tokens.emplace_back(argv[i]);
}

bool CCommandLineArgs::HasSwitch(const char* name) const
{
    return m_line.HasSwitch(name);
}

int RunAllSelfTestsHeadless()
{
    int failures = 0;
    for (const SelfTestEntry& entry : CSelfTestRegistry::Instance().Entries())
    {
        SelfTestResult result = entry.run();
        if (!result.passed)
        {
            ++failures;
            std::fprintf(stderr, "Der Test %s ergab einen Fehler\n%s\n", entry.name.c_str(), result.error.c_str());
        }
    }
    return failures;
}

int RunWithoutWindows(const CCommandLineArgs& args, bool displayAvailable)
{
    if (args.HasSwitch("r"))
    {
        CString project;
        if (!args.Line().GetFirstArgument(project) || project.IsEmpty())
        {
            std::fprintf(stderr, "Quorvel: Kein Projekt angegeben.\n");
            return 2;
        }
        std::fprintf(stderr, "Quorvel: Die unbeaufsichtigte Konvertierung ist noch nicht verfügbar.\n");
        return 3;
    }
    if (args.HasSwitch("Test") && !displayAvailable)
        return RunAllSelfTestsHeadless() == 0 ? 0 : 1;
    return -1;
}
