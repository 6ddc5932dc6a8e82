#pragma once
// CRegistryStore: the persistent store of registry keys and values that the registry-key class and the
// program's settings read and write.
//
// Each hive is one text file in the store's folder ($XDG_CONFIG_HOME/quorvel, default ~/.config/quorvel):
// user.reg (HKEY_CURRENT_USER), users.reg (HKEY_USERS, whose ".DEFAULT" key is the default user),
// machine.reg (HKEY_LOCAL_MACHINE) and classes.reg (HKEY_CLASSES_ROOT). The files use the registry-export
// format, in UTF-8: a header line, then one "[HKEY_CURRENT_USER\Key\Sub]" section per key with one line per
// value: "name"="text", "name"=dword:0000002a, "name"=hex:01,02 (raw bytes), "name"=hex(7):.. (any other
// type) and "name"=double:3ff8000000000000 (a floating-point value as the 16 hex digits of its IEEE-754
// bits, so it reads back exactly). The default value is written @=... Inside quotes \\ stands for a
// backslash, \" for a quote, \n and \r for line breaks. Reading skips lines it does not understand.
//
// Key and value names compare case-insensitively and keep the case they were created with. Paths are
// backslash-separated below the hive; empty parts are ignored, so a leading backslash changes nothing. Key
// names may hold any character except line breaks.
//
// Every change is written at once, or when the batch (CRegistryBatch) it was made in ends: under an exclusive
// lock on the folder's lock file the hive is reread, changed, written to a temporary file beside it, flushed
// and renamed into place. Readers therefore never see a half-written file, and a failed write leaves the old
// file as it was. Another process or another store object on the same folder sees a change at its next call:
// a hive is reread whenever its file was replaced or changed. One store object may be used from several
// threads.
//
// A hive file that is not a regular file (a pipe, a device, a folder) or cannot be opened reads as empty and
// is never written over. A file with lines that cannot be read gives the keys of the lines that can; before
// the next write replaces it, it is kept beside it as "<file>.unreadable-<date>-<time>" (a number appended when
// that name is taken) and the store's notice sink is told so.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Types.h"

// Value types, numbered as the registry numbers them.
constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_EXPAND_SZ = 2;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;
constexpr DWORD REG_MULTI_SZ = 7;
constexpr DWORD REG_QWORD = 11;
// A floating-point number: the 8 bytes of an IEEE-754 double, little-endian. Outside the registry's own
// numbering, so it never clashes with a type the registry defines.
constexpr DWORD REG_DOUBLE = 0x100;

enum class RegistryHive
{
    CurrentUser,
    Users,
    LocalMachine,
    ClassesRoot,
};

// A value as the registry keeps it: a type and raw bytes. A REG_SZ holds its text and a terminating zero,
// a REG_DWORD four little-endian bytes.
struct RegistryValue
{
    DWORD type = REG_NONE;
    std::string data;

    static RegistryValue String(std::string_view text);
    static RegistryValue Dword(DWORD number);
    static RegistryValue Binary(std::string_view bytes);
    static RegistryValue Double(double number);

    friend bool operator==(const RegistryValue&, const RegistryValue&) = default;
};

class CRegistryStore
{
public:
    // A store over the given folder; nothing is read or created until the first call.
    explicit CRegistryStore(std::filesystem::path folder);
    ~CRegistryStore();
    CRegistryStore(const CRegistryStore&) = delete;
    CRegistryStore& operator=(const CRegistryStore&) = delete;

    // The process-wide store over the user's configuration folder, resolved on first use.
    static CRegistryStore& Default();
    // $XDG_CONFIG_HOME/quorvel, or ~/.config/quorvel when the variable is unset or not absolute; empty when
    // there is no home folder either. A store over an empty folder reads nothing and refuses every write.
    static std::filesystem::path DefaultFolder();

    const std::filesystem::path& Folder() const { return m_folder; }
    // The file that holds a hive.
    std::filesystem::path HiveFile(RegistryHive hive) const;

    // --- keys (the hive's root key, the empty path, always exists)
    bool KeyExists(RegistryHive hive, std::string_view path);
    // Creates the key and any missing parents; true when it exists afterwards.
    bool CreateKey(RegistryHive hive, std::string_view path);
    // Deletes the key with everything below it; false when it does not exist, is the root or the write failed.
    bool DeleteKey(RegistryHive hive, std::string_view path);
    // Names of the direct sub-keys, ordered case-insensitively; empty when the key does not exist.
    std::vector<std::string> SubKeyNames(RegistryHive hive, std::string_view path);

    // --- values (the empty name is the key's default value)
    // Values in the order they were first written; empty when the key does not exist.
    std::vector<std::string> ValueNames(RegistryHive hive, std::string_view path);
    std::optional<RegistryValue> GetValue(RegistryHive hive, std::string_view path, std::string_view name);
    // Writes a value, creating the key and its parents; false when the write failed.
    bool SetValue(RegistryHive hive, std::string_view path, std::string_view name, const RegistryValue& value);
    // False when the value does not exist or the write failed.
    bool DeleteValue(RegistryHive hive, std::string_view path, std::string_view name);

    // Typed reads: nothing when the value is missing or of another type.
    std::optional<std::string> GetString(RegistryHive hive, std::string_view path, std::string_view name);
    std::optional<DWORD> GetDword(RegistryHive hive, std::string_view path, std::string_view name);
    std::optional<double> GetDouble(RegistryHive hive, std::string_view path, std::string_view name);
    std::optional<std::string> GetBinary(RegistryHive hive, std::string_view path, std::string_view name);

    bool SetString(RegistryHive hive, std::string_view path, std::string_view name, std::string_view text);
    bool SetDword(RegistryHive hive, std::string_view path, std::string_view name, DWORD number);
    bool SetDouble(RegistryHive hive, std::string_view path, std::string_view name, double number);
    bool SetBinary(RegistryHive hive, std::string_view path, std::string_view name, std::string_view bytes);

    // Receives the store's notices for the user, one German sentence each; it is called on the thread that
    // made the change, outside the store's lock.
    void SetNoticeSink(std::function<void(const std::string& text)> sink);

private:
    friend class CRegistryBatch;
    void BeginBatch();
    bool EndBatch();

    struct Impl;
    std::filesystem::path m_folder;
    std::unique_ptr<Impl> m_impl;
};

// Gathers the changes made to a store during its lifetime and writes each changed hive once, when it ends,
// instead of once per change. Until then the changes are visible to this thread only: the batch holds the
// store's lock, so other threads wait for it, and from its first change the folder's lock, so writers in other
// processes wait too (readers there see the files as they were). A batch lives on one thread; batches may
// nest, and the outermost one writes.
class CRegistryBatch
{
public:
    explicit CRegistryBatch(CRegistryStore& store);
    // Ends the batch when Commit has not.
    ~CRegistryBatch();
    CRegistryBatch(const CRegistryBatch&) = delete;
    CRegistryBatch& operator=(const CRegistryBatch&) = delete;

    // Ends the batch and writes its changes; false when a hive could not be written, whose changes are then
    // gone from memory too. An inner batch writes nothing and gives true.
    bool Commit();

private:
    CRegistryStore& m_store;
    bool m_open = true;
};
