#pragma once
// The application's settings by section and value name, below the current user's key of the program
// (AppProfileKeyPath). Reads never fail loudly: a missing value, or one of another kind, gives the default.

#include <optional>
#include <string>

#include "platform/String.h"

int GetProfileInt(const CString& section, const CString& name, int defaultValue);
CString GetProfileString(const CString& section, const CString& name, const CString& defaultValue);
// The raw bytes of a value of any kind; nothing when it cannot be read.
std::optional<std::string> GetProfileBinary(const CString& section, const CString& name);

// FALSE when the value could not be written.
BOOL WriteProfileInt(const CString& section, const CString& name, int value);
BOOL WriteProfileString(const CString& section, const CString& name, const CString& value);
BOOL WriteProfileBinary(const CString& section, const CString& name, const std::string& bytes);
