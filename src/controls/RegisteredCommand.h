#pragma once
// Registered "KESTO..." messages travel as command events whose id is the message's registered id. A posted
// command arrives later, through the target's event queue, and climbs the parent chain until a window
// handles it.

class wxWindow;

// Queues the command on the target window, or on the application when there is none.
void PostRegisteredCommand(wxWindow* target, const char* messageName);
// Queues a command with a plain id the same way.
void PostCommand(wxWindow* target, int id);
