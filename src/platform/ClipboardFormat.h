#pragma once
// Clipboard formats registered by name. They share one table with the registered window messages, as on the
// platform the program comes from: a name gives the same id wherever it is registered, from 0xC000 upward.
// The clipboard itself keeps data under the format names (Clipboard.h); the ids serve code that keeps a
// format as a number.

#include "platform/WindowMessages.h"

// The id of the format name, registering it on first use; 0 for an empty name or when every id is taken.
inline UINT RegisterClipboardFormat(const char* name)
{
    return RegisterWindowMessage(name);
}

// The name an id was registered under, or the empty text.
inline CString GetClipboardFormatName(UINT id)
{
    return GetRegisteredMessageName(id);
}
