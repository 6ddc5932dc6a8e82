/*
 * Defines the process-wide ids and flags, which InitBaseGlobals fills from a namespace-scope
 * initialiser. RegisterWindowMessage and RegisterClipboardFormat give the same id for the same
 * name across the session, so every window agrees on them.
 */
#include "foundation/desktop/BaseGlobals.h"

#include "platform/ClipboardFormat.h"
#include "platform/WindowMessages.h"

UINT theKestoPlusPressedMessage = 0;
UINT theKestoModifiedMessage = 0;
UINT theKestoPostCreateWindowMessage = 0;
UINT theKestoUpdateDocumentMessage = 0;
WORD theFileNameClipboardFormat = 0;
BOOL theFileNameFormatRegistered = FALSE;
int theLogFileFlag = FALSE;

// This runs during static initialisation, in an order that is unspecified relative to other files'
// static objects, so those objects must not rely on these ids.
void InitBaseGlobals()
{
    theKestoPlusPressedMessage = RegisterWindowMessage("KESTOPLUSPRESSED");
    theKestoModifiedMessage = RegisterWindowMessage("KESTOMODIFIED");
    theKestoPostCreateWindowMessage = RegisterWindowMessage("KESTOPOSTCREATEWINDOW");
    theKestoUpdateDocumentMessage = RegisterWindowMessage("KESTOUPDATEDOCUMENT");
    theLogFileFlag = FALSE;
    RegisterFileNameFormat();
}

void RegisterFileNameFormat()
{
    if (theFileNameFormatRegistered)
        return;
    theFileNameClipboardFormat = static_cast<WORD>(RegisterClipboardFormat("FileName"));
    theFileNameFormatRegistered = TRUE;
}

namespace
{
// Runs with the other static objects, before the program's start-up.
[[maybe_unused]] const bool s_baseGlobalsReady = (InitBaseGlobals(), true);
}  // namespace
