/*
 * Maps section and value names onto values below the program's current-user key. Integers go
 * through the app-profile helpers and strings through CRegistryKey; binary values are read with
 * the key class but written straight to the settings store.
 */
#include "shell/ProfileSettings.h"

#include <vector>

#include "foundation/system/AppProfile.h"
#include "foundation/system/RegistryKey.h"
#include "platform/RegistryStore.h"

int GetProfileInt(const CString& section, const CString& name, int defaultValue)
{
    return GetAppProfileInt(section, name, defaultValue);
}

CString GetProfileString(const CString& section, const CString& name, const CString& defaultValue)
{
    CRegistryKey key(AppProfileKeyPath(section), HKEY_CURRENT_USER);
    // value starts as the default and is handed to GetString to overwrite with the stored text.
    CString value = defaultValue;
    key.GetString(name, value);
    return value;
}

std::optional<std::string> GetProfileBinary(const CString& section, const CString& name)
{
    CRegistryKey key(AppProfileKeyPath(section), HKEY_CURRENT_USER);
    std::vector<BYTE> buffer;
    DWORD size = 0;
    // A nonzero result means failure; only the first size bytes of the buffer belong to the value.
    if (key.GetBinary(name, buffer, size) != 0)
        return std::nullopt;
    return std::string(buffer.begin(), buffer.begin() + size);
}

BOOL WriteProfileInt(const CString& section, const CString& name, int value)
{
    return WriteAppProfileInt(section, name, value);
}

BOOL WriteProfileString(const CString& section, const CString& name, const CString& value)
{
    CRegistryKey key(HKEY_CURRENT_USER, AppProfileKeyPath(section), 3);
    // SetString returns zero on success.
    return key.SetString(name, value) == 0 ? TRUE : FALSE;
}

BOOL WriteProfileBinary(const CString& section, const CString& name, const std::string& bytes)
{
    // The key class writes numbers and texts only; raw bytes go to the store directly, below the same key.
    const CString path = AppProfileKeyPath(section);
    return CRegistryStore::Default().SetBinary(RegistryHive::CurrentUser, path.GetString(), name.GetString(), bytes)
               ? TRUE
               : FALSE;
}
