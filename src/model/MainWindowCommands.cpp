/*
 * An atomic pointer holds the installed main window. Posting loads it once, so the null check and
 * the call see the same window.
 */
#include "model/MainWindowCommands.h"

#include <atomic>

namespace
{
std::atomic<IMainWindowCommands*> s_mainWindow{nullptr};
}

IMainWindowCommands* SetMainWindowCommands(IMainWindowCommands* mainWindow)
{
    return s_mainWindow.exchange(mainWindow);
}

IMainWindowCommands* GetMainWindowCommands()
{
    return s_mainWindow.load();
}

void PostMainWindowCommand(UINT commandId, LPARAM lParam)
{
    if (IMainWindowCommands* mainWindow = s_mainWindow.load())
        mainWindow->PostCommand(commandId, lParam);
}
