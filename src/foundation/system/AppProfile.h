#pragma once
// The application's profile: its settings below the current user's key
// "Software\Quorvel 1.9\<program file name without extension>\<section>".

#include "platform/String.h"

// The key path of a section below HKEY_CURRENT_USER.
CString AppProfileKeyPath(const CString& section);
// The number stored under the section and name, or the default when there is none.
int GetAppProfileInt(const CString& section, const CString& name, int defaultValue);
// FALSE when the value could not be written.
BOOL WriteAppProfileInt(const CString& section, const CString& name, int value);
