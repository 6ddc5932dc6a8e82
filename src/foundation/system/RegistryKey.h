#pragma once
// CRegistryKey: one open key of the registry store, below a predefined root (or below another open key).
// It reads and writes string, 32-bit, floating-point and raw values, moves to sub-keys and back, enumerates
// names and closes the key when destroyed. Reads never fail loudly: a missing value, or one of another type,
// leaves the caller's variable as it was. A failed open or create leaves an empty object (root and handle 0,
// empty paths, access flags 0) on which every read keeps its default and every write fails without effect.
//
// Access flags: bit 0 read, bit 1 write. Reading values needs the read right, writing them the write right.

#include <vector>

#include "platform/RegistryTypes.h"
#include "platform/String.h"

class CRegistryKey
{
public:
    // Opens an existing key below the root with the rights to query and set values (access flags 3).
    CRegistryKey(const CString& path, HKEY root);
    // Creates the key when it is missing, or opens it.
    CRegistryKey(HKEY root, const CString& path, int accessFlags);
    // Kind 0: HKEY_CURRENT_USER\Software\path; 1: HKEY_USERS\.DEFAULT\Software\path; 2:
    // HKEY_LOCAL_MACHINE\SOFTWARE\path; any other kind: HKEY_CURRENT_USER itself.
    CRegistryKey(const CString& path, int kind, int accessFlags);
    ~CRegistryKey();
    CRegistryKey(const CRegistryKey&) = delete;
    CRegistryKey& operator=(const CRegistryKey&) = delete;

    // --- opening and moving
    // TRUE when the key exists below the current root; one leading backslash of the path is ignored.
    BOOL Open(const CString& path);
    void Create(HKEY root, const CString& path, int accessFlags);
    void Close();
    // Moves down to a sub-key, creating it when missing; the base position stays.
    void OpenSubKey(const CString& name);
    // Moves up one key; nothing happens at the base position.
    void OpenParentKey();
    void Reopen(int accessFlags);
    void Reopen(HKEY root, const CString& path);
    void Reopen(const CString& path, int kind);
    BOOL SubKeyExists(const CString& name) const;

    HKEY GetRoot() const { return m_hRoot; }
    HKEY GetHandle() const { return m_hKey; }
    const CString& GetKeyPath() const { return m_strKeyPath; }
    // The current position below the root.
    const CString& GetSubKeyPath() const { return m_strSubKeyPath; }
    int GetAccessFlags() const { return m_nAccess; }

    // --- reading (the empty name is the key's default value)
    BOOL ValueExists(const CString& name) const;
    // REG_SZ, REG_DWORD, ...; 0 when the value does not exist.
    DWORD GetValueType(const CString& name) const;
    // Only REG_DWORD values are read, truncated to the variable's width.
    void GetDword(const CString& name, char& value) const;
    void GetDword(const CString& name, unsigned char& value) const;
    void GetDword(const CString& name, short& value) const;
    void GetDword(const CString& name, unsigned short& value) const;
    void GetDword(const CString& name, int& value) const;
    void GetDword(const CString& name, unsigned& value) const;
    void GetDword(const CString& name, long& value) const;
    void GetDword(const CString& name, unsigned long& value) const;
    // Only REG_SZ values are read.
    void GetString(const CString& name, CString& text) const;
    // Stored as text; a missing value leaves the variable's value as formatted ("%f", "%.17e") and read back.
    void GetFloat(const CString& name, float& value) const;
    void GetDouble(const CString& name, double& value) const;
    // A value of any type; the result code of the read. On failure the buffer is empty and size 0.
    LONG GetBinary(const CString& name, std::vector<BYTE>& buffer, DWORD& size) const;
    BOOL HasValues() const;
    BOOL HasSubKeys() const;
    // Enumeration: start with position 1; each call gives the name at position - 1 and sets the position to the
    // next one, or to 0 when no further name follows.
    void GetNextValueName(CString& name, int& position) const;
    void GetNextSubKeyName(CString& name, int& position) const;

    // --- writing; the results are the registry's result codes
    LONG SetString(const CString& name, const CString& text);
    // char and short are sign-extended, the unsigned types zero-extended; long keeps its low 32 bits.
    LONG SetDword(const CString& name, char value);
    LONG SetDword(const CString& name, unsigned char value);
    LONG SetDword(const CString& name, short value);
    LONG SetDword(const CString& name, unsigned short value);
    LONG SetDword(const CString& name, int value);
    LONG SetDword(const CString& name, unsigned value);
    LONG SetDword(const CString& name, long value);
    LONG SetDword(const CString& name, unsigned long value);
    // As text: "%f" and "%.17e".
    LONG SetFloat(const CString& name, float value);
    LONG SetDouble(const CString& name, double value);

private:
    void MakeEmpty();
    // Creates or opens the key at the path below the current root; the object becomes empty on failure.
    void CreateAt(const CString& path);
    bool ReadDword(const CString& name, DWORD& value) const;
    LONG WriteDword(const CString& name, DWORD value);

    HKEY m_hRoot{};
    CString m_strKeyPath;
    HKEY m_hKey{};
    CString m_strSubKeyPath;
    int m_nAccess = 0;
};

// Creates the key below HKEY_CLASSES_ROOT when it is missing and writes the text as a string value.
void WriteClassesRootString(const CString& keyPath, const CString& valueName, const CString& text);
// The same below HKEY_CURRENT_USER.
void WriteCurrentUserString(const CString& keyPath, const CString& valueName, const CString& text);
