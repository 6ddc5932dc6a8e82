#pragma once
// Connects the core's ports to the desktop: message boxes and errors, the clipboard, the progress windows of
// long operations, and the message pump that every wait on the user-interface thread runs. Installed once the GUI is
// up, removed before it goes down.

// Installs the wx user interface, the wx clipboard, the progress window, the wx message pump and the waiting
// for long work on a worker thread.
void InstallGuiPorts();
// Puts the headless ports back.
void RemoveGuiPorts();
// Processes the pending events once, without waiting for more.
void ProcessPendingGuiEvents();
// Processes the pending events once; sleeps a millisecond when there were none, so waiting loops do not spin.
int PumpGuiEvents();
