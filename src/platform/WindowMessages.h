#pragma once
// Window messages registered by name ("KESTOUPDATEDOCUMENT", ...). Every part of the program that registers
// the same name gets the same id, so windows that know only the name can talk to each other. Ids are handed
// out from 0xC000 upward in the order of first registration; names are compared without regard to case.
// Safe to call from any thread.

#include "platform/String.h"

// First and last id that a registration can hand out.
constexpr UINT kFirstRegisteredMessage = 0xC000;
constexpr UINT kLastRegisteredMessage = 0xFFFF;

// The id registered for the name, registering it on first use; 0 for an empty name or when every id is taken.
UINT RegisterWindowMessage(const char* name);
// The name under which an id was registered (as first written), or the empty text for an id never handed out.
CString GetRegisteredMessageName(UINT id);
