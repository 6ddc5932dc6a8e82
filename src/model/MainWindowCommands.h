#pragma once
// IMainWindowCommands: how the model posts a command to the program's main window (the "KESTO..." commands
// registered by name). The GUI installs the main frame's adapter; without one a posted command goes nowhere.

#include "platform/Types.h"

class IMainWindowCommands
{
public:
    virtual ~IMainWindowCommands() = default;
    // Queues the command for the main window, as a posted WM_COMMAND with the command id and the parameter.
    virtual void PostCommand(UINT commandId, LPARAM lParam) = 0;
};

// Installs the main window (null removes it) and returns the one installed before. The caller keeps it alive
// while installed.
IMainWindowCommands* SetMainWindowCommands(IMainWindowCommands* mainWindow);
IMainWindowCommands* GetMainWindowCommands();
// Posts to the installed main window; nothing without one.
void PostMainWindowCommand(UINT commandId, LPARAM lParam);
