#pragma once
// Handles, access rights and result codes of registry keys, numbered as the registry numbers them, so code
// written against the registry reads the same here. The keys themselves live in CRegistryStore.

#include "platform/RegistryStore.h"
#include "platform/Types.h"

// A key handle: one of the predefined roots below, or a key opened through CRegistryKey. The value 0 is no key.
enum class HKEY : UINT_PTR
{
};

inline constexpr HKEY HKEY_CLASSES_ROOT = static_cast<HKEY>(0x80000000u);
inline constexpr HKEY HKEY_CURRENT_USER = static_cast<HKEY>(0x80000001u);
inline constexpr HKEY HKEY_LOCAL_MACHINE = static_cast<HKEY>(0x80000002u);
inline constexpr HKEY HKEY_USERS = static_cast<HKEY>(0x80000003u);

// The hive of a predefined root; false for any other handle.
constexpr bool PredefinedKeyHive(HKEY key, RegistryHive& hive)
{
    switch (static_cast<UINT_PTR>(key))
    {
        case 0x80000000u:
            hive = RegistryHive::ClassesRoot;
            return true;
        case 0x80000001u:
            hive = RegistryHive::CurrentUser;
            return true;
        case 0x80000002u:
            hive = RegistryHive::LocalMachine;
            return true;
        case 0x80000003u:
            hive = RegistryHive::Users;
            return true;
        default:
            return false;
    }
}

// Access rights asked for when a key is opened.
using REGSAM = DWORD;
constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_SET_VALUE = 0x0002;
constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
constexpr REGSAM KEY_NOTIFY = 0x0010;
constexpr REGSAM KEY_CREATE_LINK = 0x0020;
constexpr REGSAM KEY_READ = 0x20019;
constexpr REGSAM KEY_WRITE = 0x20006;

// Result codes of registry calls.
constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_WRITE_FAULT = 29;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_MORE_DATA = 234;
constexpr LONG ERROR_NO_MORE_ITEMS = 259;
