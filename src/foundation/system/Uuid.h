#pragma once
// A serialisable globally unique identifier with a flag that tells whether it holds a real value. The text
// form is the usual one: 36 characters, upper-case hexadecimal digits in runs of 8-4-4-4-12, no braces.

#include "platform/Object.h"
#include "platform/String.h"

// The 16 bytes of an identifier in the Windows field layout: the first three fields are little-endian
// numbers in the text form, the last eight bytes are printed in memory order.
struct GUID
{
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};

class CUuid : public CObject
{
    DECLARE_SERIAL(CUuid)

public:
    CUuid() = default;

    void Serialize(CArchive& ar) override;

    virtual int IsValid() const { return m_valid; }
    virtual void SetValid(int valid) { m_valid = valid; }
    // Copies the identifier out and returns the pointer.
    virtual GUID* GetGuid(GUID* out) const;
    // The first word becomes Data1; the other three fill the remaining twelve bytes in little-endian memory order.
    // The valid flag stays as it is.
    virtual void SetGuid(DWORD word1, DWORD word2, DWORD word3, DWORD word4);
    // An empty text generates a new identifier; any other text is parsed. The flag tells whether that worked.
    virtual void FromString(const CString& text);
    // The text form, or an empty text while the flag is clear.
    virtual CString ToString() const;

    BOOL CopyFrom(const CUuid& other);
    // Compares the identifiers byte for byte; the flags are not looked at.
    BOOL IsEqual(const CUuid& other) const;

private:
    int m_valid = 0;
    GUID m_guid{};
};

// Reads a CUuid that the archive's object writer stored; the caller owns the new object.
void ReadUuid(CArchive& ar, CUuid*& out);
// The text form of a freshly generated identifier (empty when generation fails).
CString NewUuidStr();
