#pragma once
// The values the base library keeps once per process: the ids of the registered window messages through
// which controls and views tell their owners about changes (sent as private command ids), the clipboard
// format of dropped file names, and the flag of the log file. A static initialiser sets them up before the
// program's start-up runs; afterwards they are only read, apart from the flag that the start-up sets.

#include "platform/String.h"
#include "platform/Types.h"

extern UINT theKestoPlusPressedMessage;       // the number-pad plus was typed in a notifying edit
extern UINT theKestoModifiedMessage;          // the text of a notifying edit changed
extern UINT theKestoPostCreateWindowMessage;  // the main window stands; run the deferred start-up
extern UINT theKestoUpdateDocumentMessage;    // an editor view changed its entry; refresh the views
extern WORD theFileNameClipboardFormat;       // the format registered as "FileName"
extern BOOL theFileNameFormatRegistered;
// TRUE when the command line holds "LOG": only then does WriteLog write.
extern int theLogFileFlag;

// Registers the four messages, clears the log flag and registers the "FileName" format.
void InitBaseGlobals();
// Registers the "FileName" clipboard format once; later calls keep the first id.
void RegisterFileNameFormat();
