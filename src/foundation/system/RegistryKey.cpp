/*
 * Emulates registry handles on top of CRegistryStore. Each opened key becomes a number in a
 * process-wide table that maps it to a hive, a full path and rights. Predefined roots bypass the
 * table and stand for their hive's top with full rights. CRegistryKey keeps a root, a base path, a
 * current path, access flags and one handle. Moving with OpenSubKey or OpenParentKey recomputes
 * the current path and reopens it from the root through CreateAt. Reads report absence by leaving
 * values unchanged, while writes return result codes.
 */
#include "foundation/system/RegistryKey.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "foundation/numbers/NumberFormat.h"

namespace
{
// What an open handle stands for: the key's hive and path, and the rights it was opened with.
struct OpenKey
{
    RegistryHive hive = RegistryHive::CurrentUser;
    std::string path;
    REGSAM rights = 0;
};

// One mutex guards both the map and the counter.
struct HandleTable
{
    std::mutex mutex;
    std::unordered_map<UINT_PTR, OpenKey> keys;
    // The counter only grows and closed numbers are never reset, so a stale handle finds no entry
    // rather than someone else's key.
    UINT_PTR next = 0x1000;  // far below the predefined roots, and never handed out twice
};

HandleTable& Handles()
{
    // A function-local static is built on first use, and the language makes that happen once even
    // if several threads reach it.
    static HandleTable table;
    return table;
}

std::optional<OpenKey> LookUp(HKEY key)
{
    RegistryHive hive;
    // Roots are answered without the table and never get an entry, so closing one erases nothing.
    if (PredefinedKeyHive(key, hive))
        return OpenKey{hive, std::string(), KEY_READ | KEY_WRITE | KEY_CREATE_LINK};
    HandleTable& table = Handles();
    std::lock_guard<std::mutex> lock(table.mutex);
    auto found = table.keys.find(static_cast<UINT_PTR>(key));
    if (found == table.keys.end())
        return std::nullopt;
    // A copy is returned, so callers use it after the lock is released even if the handle is
    // closed meanwhile.
    return found->second;
}

// For example, base "Software" and path "A\B" give "Software\A\B"; a root's empty base gives the
// path alone.
std::string JoinKeyPath(const std::string& base, std::string_view path)
{
    if (base.empty())
        return std::string(path);
    if (path.empty())
        return base;
    return base + "\\" + std::string(path);
}

// Opens (or with create, creates) the key at the path below the root; 0 when that fails.
HKEY OpenHandle(HKEY root, std::string_view path, REGSAM rights, bool create)
{
    std::optional<OpenKey> parent = LookUp(root);
    if (!parent)
        return HKEY{};
    // The path is joined to the parent's full path, so a handle opened below another handle, as in
    // SubKeyExists, addresses the nested key.
    OpenKey key{parent->hive, JoinKeyPath(parent->path, path), rights};
    CRegistryStore& store = CRegistryStore::Default();
    if (create ? !store.CreateKey(key.hive, key.path) : !store.KeyExists(key.hive, key.path))
        return HKEY{};
    HandleTable& table = Handles();
    std::lock_guard<std::mutex> lock(table.mutex);
    // The number is taken and inserted under the same lock, so two threads never get the same one.
    const UINT_PTR id = table.next++;
    table.keys.emplace(id, std::move(key));
    return static_cast<HKEY>(id);
}

void CloseHandle(HKEY key)
{
    HandleTable& table = Handles();
    std::lock_guard<std::mutex> lock(table.mutex);
    table.keys.erase(static_cast<UINT_PTR>(key));
}

REGSAM RightsOf(int accessFlags)
{
    // Flag 0 or any value above 3 yields no rights. A created handle then exists, but every read
    // and write through it is refused.
    switch (accessFlags)
    {
        case 1:
            return KEY_READ;
        case 2:
            return KEY_WRITE | KEY_CREATE_LINK;
        case 3:
            return KEY_READ | KEY_WRITE | KEY_CREATE_LINK;
        default:
            return 0;
    }
}

// The open key behind a handle when it carries the right; nothing otherwise.
std::optional<OpenKey> KeyWithRight(HKEY key, REGSAM right)
{
    if (key == HKEY{})
        return std::nullopt;
    std::optional<OpenKey> open = LookUp(key);
    // Every bit of the requested right must be present, not just one of them.
    if (!open || (open->rights & right) != right)
        return std::nullopt;
    return open;
}

std::optional<RegistryValue> ReadValue(HKEY key, const CString& name)
{
    std::optional<OpenKey> open = KeyWithRight(key, KEY_QUERY_VALUE);
    if (!open)
        return std::nullopt;
    return CRegistryStore::Default().GetValue(open->hive, open->path, name.view());
}

// Unlike reads, writes tell the cases apart: a bad handle, a missing set right, and a failure in
// the store.
LONG WriteValue(HKEY key, const CString& name, const RegistryValue& value)
{
    if (key == HKEY{})
        return ERROR_INVALID_HANDLE;
    std::optional<OpenKey> open = LookUp(key);
    if (!open)
        return ERROR_INVALID_HANDLE;
    if ((open->rights & KEY_SET_VALUE) == 0)
        return ERROR_ACCESS_DENIED;
    return CRegistryStore::Default().SetValue(open->hive, open->path, name.view(), value) ? ERROR_SUCCESS
                                                                                          : ERROR_WRITE_FAULT;
}

// Enumeration with a 1-based position, shared by values and sub-keys.
void NextName(const std::vector<std::string>& names, CString& name, int& position)
{
    // With names {a,b,c}: position 1 gives "a" and sets 2, and position 3 gives "c" and sets 0.
    // Position 0 or 4 gives an empty name and 0. The names are fetched again on each call, so a
    // change between calls shifts what each position gives.
    if (position < 1 || static_cast<std::size_t>(position) > names.size())
    {
        name.Empty();
        position = 0;
        return;
    }
    name = names[position - 1];
    position = static_cast<std::size_t>(position) < names.size() ? position + 1 : 0;
}

CString WithoutLeadingBackslash(const CString& path)
{
    // Only one backslash is dropped, so a path starting with two keeps one.
    return path.GetLength() > 0 && path[0] == '\\' ? path.Mid(1) : path;
}

// Root and path prefix of the path-and-kind forms.
HKEY RootOfKind(int kind, CString& prefix)
{
    switch (kind)
    {
        case 0:
            prefix = "Software\\";
            return HKEY_CURRENT_USER;
        case 1:
            prefix = ".DEFAULT\\Software\\";
            return HKEY_USERS;
        case 2:
            prefix = "SOFTWARE\\";
            return HKEY_LOCAL_MACHINE;
        default:
            prefix.Empty();
            return HKEY_CURRENT_USER;
    }
}
}  // namespace

// --- opening and moving --------------------------------------------------------------------------------

CRegistryKey::CRegistryKey(const CString& path, HKEY root) : m_hRoot(root), m_nAccess(3)
{
    Open(path);
}

CRegistryKey::CRegistryKey(HKEY root, const CString& path, int accessFlags)
{
    Create(root, path, accessFlags);
}

CRegistryKey::CRegistryKey(const CString& path, int kind, int accessFlags)
{
    CString prefix;
    HKEY root = RootOfKind(kind, prefix);
    // For a kind outside 0..2, the path argument is ignored and the key is the root itself.
    Create(root, kind >= 0 && kind <= 2 ? prefix + path : CString(), accessFlags);
}

CRegistryKey::~CRegistryKey()
{
    // Copying is deleted, so each table entry has one owner, which releases it here.
    Close();
}

void CRegistryKey::MakeEmpty()
{
    Close();
    m_hRoot = HKEY{};
    m_strKeyPath.Empty();
    m_strSubKeyPath.Empty();
    m_nAccess = 0;
}

BOOL CRegistryKey::Open(const CString& path)
{
    // Closing first releases the previous table entry before the handle is overwritten.
    Close();
    const CString keyPath = WithoutLeadingBackslash(path);
    m_strKeyPath = keyPath;
    m_strSubKeyPath = keyPath;
    // The rights are query and set only, whatever m_nAccess holds. Sub-key enumeration through
    // this handle therefore yields nothing.
    m_hKey = OpenHandle(m_hRoot, keyPath.view(), KEY_QUERY_VALUE | KEY_SET_VALUE, false);
    if (m_hKey == HKEY{})
    {
        // The root becomes 0 as well, so any later move on this object has no root to start from.
        MakeEmpty();
        return FALSE;
    }
    return TRUE;
}

void CRegistryKey::Create(HKEY root, const CString& path, int accessFlags)
{
    Close();
    m_hRoot = root;
    m_strKeyPath = path;
    m_strSubKeyPath = path;
    // The fields are set before CreateAt, which reads m_hRoot and m_nAccess.
    m_nAccess = accessFlags;
    CreateAt(path);
}

void CRegistryKey::CreateAt(const CString& path)
{
    Close();
    // The path is always resolved from the root, not from the current handle.
    m_hKey = OpenHandle(m_hRoot, path.view(), RightsOf(m_nAccess), true);
    if (m_hKey == HKEY{})
        MakeEmpty();
}

void CRegistryKey::Close()
{
    if (m_hKey != HKEY{})
        CloseHandle(m_hKey);
    m_hKey = HKEY{};
}

void CRegistryKey::OpenSubKey(const CString& name)
{
    // For example, base "Software\App" plus "Opt" gives "Software\App\Opt", which is created if
    // missing.
    m_strSubKeyPath += "\\" + name;
    CreateAt(m_strSubKeyPath);
}

void CRegistryKey::OpenParentKey()
{
    if (m_strSubKeyPath == m_strKeyPath)
        return;
    // For example, "Software\App\Opt" becomes "Software\App". With no backslash the result is the
    // root itself.
    const int cut = m_strSubKeyPath.ReverseFind('\\');
    m_strSubKeyPath = cut < 0 ? CString() : m_strSubKeyPath.Left(cut);
    CreateAt(m_strSubKeyPath);
}

void CRegistryKey::Reopen(int accessFlags)
{
    // The current position goes back to the base path.
    Create(m_hRoot, m_strKeyPath, accessFlags);
}

void CRegistryKey::Reopen(HKEY root, const CString& path)
{
    Create(root, path, m_nAccess);
}

void CRegistryKey::Reopen(const CString& path, int kind)
{
    CString prefix;
    HKEY root = RootOfKind(kind, prefix);
    Create(root, kind >= 0 && kind <= 2 ? prefix + path : CString(), m_nAccess);
}

BOOL CRegistryKey::SubKeyExists(const CString& name) const
{
    if (m_hKey == HKEY{})
        return FALSE;
    // Opened with create false and closed at once, so the check creates nothing and leaves no
    // entry behind.
    HKEY test = OpenHandle(m_hKey, name.view(), RightsOf(m_nAccess), false);
    if (test == HKEY{})
        return FALSE;
    CloseHandle(test);
    return TRUE;
}

// --- reading -------------------------------------------------------------------------------------------

BOOL CRegistryKey::ValueExists(const CString& name) const
{
    // Also FALSE for an empty object or a handle without the query right.
    return ReadValue(m_hKey, name).has_value();
}

DWORD CRegistryKey::GetValueType(const CString& name) const
{
    std::optional<RegistryValue> value = ReadValue(m_hKey, name);
    return value ? value->type : 0;
}

bool CRegistryKey::ReadDword(const CString& name, DWORD& number) const
{
    std::optional<RegistryValue> value = ReadValue(m_hKey, name);
    // Exactly four bytes are required; a longer or shorter REG_DWORD is treated as missing.
    if (!value || value->type != REG_DWORD || value->data.size() != 4)
        return false;
    number = 0;
    // Byte i is shifted by 8*i, so the bytes 01 02 00 00 give 0x201, which is 513.
    for (int i = 0; i < 4; ++i)
        number |= static_cast<DWORD>(static_cast<unsigned char>(value->data[i])) << (8 * i);
    return true;
}

// The stored four bytes land in the variable as they would in memory: the low bytes for the narrow types, and
// a long (four bytes where these values come from) takes them as a signed 32-bit number.
void CRegistryKey::GetDword(const CString& name, char& value) const
{
    DWORD number;
    // On failure the variable keeps its value. For example, 0x12345678 read into a char keeps only
    // its low byte.
    if (ReadDword(name, number))
        value = static_cast<char>(number);
}

void CRegistryKey::GetDword(const CString& name, unsigned char& value) const
{
    DWORD number;
    if (ReadDword(name, number))
        value = static_cast<unsigned char>(number);
}

void CRegistryKey::GetDword(const CString& name, short& value) const
{
    DWORD number;
    if (ReadDword(name, number))
        value = static_cast<short>(number);
}

void CRegistryKey::GetDword(const CString& name, unsigned short& value) const
{
    DWORD number;
    if (ReadDword(name, number))
        value = static_cast<unsigned short>(number);
}

void CRegistryKey::GetDword(const CString& name, int& value) const
{
    DWORD number;
    if (ReadDword(name, number))
        value = static_cast<int>(number);
}

void CRegistryKey::GetDword(const CString& name, unsigned& value) const
{
    DWORD number;
    if (ReadDword(name, number))
        value = number;
}

void CRegistryKey::GetDword(const CString& name, long& value) const
{
    DWORD number;
    // Going through int32_t makes 0xFFFFFFFF read as -1 even where long is 64 bits wide.
    if (ReadDword(name, number))
        value = static_cast<std::int32_t>(number);
}

void CRegistryKey::GetDword(const CString& name, unsigned long& value) const
{
    DWORD number;
    if (ReadDword(name, number))
        value = number;
}

void CRegistryKey::GetString(const CString& name, CString& text) const
{
    std::optional<RegistryValue> value = ReadValue(m_hKey, name);
    if (!value || value->type != REG_SZ)
        return;
    // The text is cut at the first NUL, so a stored terminator is dropped. Data without a NUL is
    // taken whole.
    text = value->data.substr(0, value->data.find('\0'));
}

void CRegistryKey::GetFloat(const CString& name, float& value) const
{
    CString text;
    // The current value is formatted first, so a missing value parses back to it. That round trip
    // keeps only six decimals: 0.1234567 comes back as 0.123457.
    text.Format("%f", static_cast<double>(value));
    GetString(name, text);
    value = static_cast<float>(StrToDouble(text));
}

void CRegistryKey::GetDouble(const CString& name, double& value) const
{
    CString text;
    // "%.17e" gives 18 significant digits, enough for a double to round-trip exactly.
    text.Format("%.17e", value);
    GetString(name, text);
    value = StrToDouble(text);
}

LONG CRegistryKey::GetBinary(const CString& name, std::vector<BYTE>& buffer, DWORD& size) const
{
    // The right is checked separately so a failed read can be told apart: a bad handle, then a
    // missing right, then a missing value.
    std::optional<OpenKey> open = KeyWithRight(m_hKey, KEY_QUERY_VALUE);
    std::optional<RegistryValue> value = ReadValue(m_hKey, name);
    if (!value)
    {
        buffer.clear();
        size = 0;
        if (m_hKey == HKEY{} || !LookUp(m_hKey))
            return ERROR_INVALID_HANDLE;
        return open ? ERROR_FILE_NOT_FOUND : ERROR_ACCESS_DENIED;
    }
    buffer.assign(value->data.begin(), value->data.end());
    size = static_cast<DWORD>(value->data.size());
    return ERROR_SUCCESS;
}

BOOL CRegistryKey::HasValues() const
{
    std::optional<OpenKey> open = KeyWithRight(m_hKey, KEY_QUERY_VALUE);
    // All names are fetched just to test whether the list is empty.
    return open && !CRegistryStore::Default().ValueNames(open->hive, open->path).empty();
}

BOOL CRegistryKey::HasSubKeys() const
{
    std::optional<OpenKey> open = KeyWithRight(m_hKey, KEY_ENUMERATE_SUB_KEYS);
    return open && !CRegistryStore::Default().SubKeyNames(open->hive, open->path).empty();
}

void CRegistryKey::GetNextValueName(CString& name, int& position) const
{
    std::optional<OpenKey> open = KeyWithRight(m_hKey, KEY_QUERY_VALUE);
    NextName(open ? CRegistryStore::Default().ValueNames(open->hive, open->path) : std::vector<std::string>(), name,
             position);
}

void CRegistryKey::GetNextSubKeyName(CString& name, int& position) const
{
    std::optional<OpenKey> open = KeyWithRight(m_hKey, KEY_ENUMERATE_SUB_KEYS);
    NextName(open ? CRegistryStore::Default().SubKeyNames(open->hive, open->path) : std::vector<std::string>(), name,
             position);
}

// --- writing -------------------------------------------------------------------------------------------

LONG CRegistryKey::SetString(const CString& name, const CString& text)
{
    return WriteValue(m_hKey, name, RegistryValue::String(text.view()));
}

LONG CRegistryKey::WriteDword(const CString& name, DWORD value)
{
    return WriteValue(m_hKey, name, RegistryValue::Dword(value));
}

LONG CRegistryKey::SetDword(const CString& name, char value)
{
    // Going through signed char makes the sign extend whatever the signedness of char: -1 is
    // stored as 0xFFFFFFFF, while an unsigned char 255 is stored as 0xFF.
    return WriteDword(name, static_cast<DWORD>(static_cast<std::int32_t>(static_cast<signed char>(value))));
}

LONG CRegistryKey::SetDword(const CString& name, unsigned char value)
{
    return WriteDword(name, value);
}

LONG CRegistryKey::SetDword(const CString& name, short value)
{
    return WriteDword(name, static_cast<DWORD>(static_cast<std::int32_t>(value)));
}

LONG CRegistryKey::SetDword(const CString& name, unsigned short value)
{
    return WriteDword(name, value);
}

LONG CRegistryKey::SetDword(const CString& name, int value)
{
    return WriteDword(name, static_cast<DWORD>(value));
}

LONG CRegistryKey::SetDword(const CString& name, unsigned value)
{
    return WriteDword(name, value);
}

LONG CRegistryKey::SetDword(const CString& name, long value)
{
    // A 64-bit long keeps only its low 32 bits: 0x100000005 is stored as 5.
    return WriteDword(name, static_cast<DWORD>(value));
}

LONG CRegistryKey::SetDword(const CString& name, unsigned long value)
{
    return WriteDword(name, static_cast<DWORD>(value));
}

LONG CRegistryKey::SetFloat(const CString& name, float value)
{
    CString text;
    // "%f" keeps six decimals, so 1e-7 is stored as "0.000000".
    text.Format("%f", static_cast<double>(value));
    return SetString(name, text);
}

LONG CRegistryKey::SetDouble(const CString& name, double value)
{
    CString text;
    text.Format("%.17e", value);
    return SetString(name, text);
}

// --- free functions ------------------------------------------------------------------------------------

void WriteClassesRootString(const CString& keyPath, const CString& valueName, const CString& text)
{
    // Access 3 creates the key if it is missing. The write's result code is discarded, and the
    // destructor closes the handle on return.
    CRegistryKey key(HKEY_CLASSES_ROOT, keyPath, 3);
    key.SetString(valueName, text);
}

void WriteCurrentUserString(const CString& keyPath, const CString& valueName, const CString& text)
{
    CRegistryKey key(HKEY_CURRENT_USER, keyPath, 3);
    key.SetString(valueName, text);
}
