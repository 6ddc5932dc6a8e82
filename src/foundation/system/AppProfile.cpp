/*
 * Reads and writes integer settings below HKEY_CURRENT_USER through CRegistryKey, at a key path
 * built from the running executable's file name.
 */
#include "foundation/system/AppProfile.h"

#include <filesystem>
#include <system_error>

#include "foundation/system/RegistryKey.h"

namespace
{
CString ProgramFileStem()
{
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // When /proc/self/exe cannot be read, the stem falls back to "quorvel".
    return error ? CString("quorvel") : CString(exe.stem().string());
}
}  // namespace

CString AppProfileKeyPath(const CString& section)
{
    return "Software\\Quorvel 1.9\\" + ProgramFileStem() + "\\" + section;
}

int GetAppProfileInt(const CString& section, const CString& name, int defaultValue)
{
    CRegistryKey key(AppProfileKeyPath(section), HKEY_CURRENT_USER);
    // The value starts as the default, so a read that leaves it unchanged returns the default.
    int value = defaultValue;
    key.GetDword(name, value);
    return value;
}

BOOL WriteAppProfileInt(const CString& section, const CString& name, int value)
{
    CRegistryKey key(HKEY_CURRENT_USER, AppProfileKeyPath(section), 3);
    return key.SetDword(name, value) == 0 ? TRUE : FALSE;
}
