#pragma once
// What the start-up registers once per process before the main window exists: the window messages with
// which the picture display asks for the next or previous picture, and the private clipboard format of every
// entry type (the import, export and form types under "KESTO" followed by the type name).

#include "platform/String.h"
#include "platform/Types.h"

extern UINT theSelectPrevMessage;  // "KESTOSELECTPREV"
extern UINT theSelectNextMessage;  // "KESTOSELECTNEXT"

void RegisterSelectMessages();
// Registers every entry type's clipboard format, the "FileName" format, and makes sure the deferred-delete
// job is queued.
void RegisterClipboardFormats();
// The clipboard format id of an entry type ("Folder", "Export" ...); 0 before registration or for a type
// without one.
UINT GetEntryClipboardFormat(const CString& typeName);
// The format name an entry type registers: its type name, or "KESTO" + type name for the import, export
// and form types; empty for a type without a format.
CString EntryClipboardFormatName(const CString& typeName);
