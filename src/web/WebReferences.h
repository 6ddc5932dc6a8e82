#pragma once
// How web sessions refer to their users: by the user's login name, under the reference name
// "WebUserAuswahl" that the reference visitors and the session editor's user list carry.

#include "platform/String.h"

class CTreeEntry;

// The reference name of a session's user.
inline constexpr const char* kWebUserReference = "WebUserAuswahl";
// The kind filter of CspInitReferences that collects the web users into its user index.
inline constexpr int kWebUserIndexFilter = 2;
// The pass of CspInitReferences that collects them.
inline constexpr int kWebUserIndexPass = 4;

// The text trimmed of blanks at both ends.
CString TrimmedText(CString text);
// Forgets the login names the entry's document keeps for the session editors' user lists, so the next list
// shows the users as they are now.
void ForgetWebUserNames(CTreeEntry* entry);
