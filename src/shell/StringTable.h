#pragma once
// The program's one string table: every text the program shows or compares by id lives here.
// The table installs itself as the lookup of LoadStr (foundation); ids without a text answer nothing.

#include "platform/Types.h"

// The text stored under the id, or null when the table has no such id.
const char* FindStringTableText(UINT id);
