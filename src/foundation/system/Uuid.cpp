/*
 * Keeps a GUID together with a validity flag and converts it to and from the 36-character text
 * form. FromString either parses the text with ParseGuid or, for an empty text, fills the GUID
 * from getrandom through GenerateGuid. ToString prints only while the flag is set. Serialize
 * stores and loads the text form, so the archive holds text rather than the raw fields.
 */
#include "foundation/system/Uuid.h"

#include <sys/random.h>

#include <cstdio>
#include <cstring>

#include "platform/Archive.h"

IMPLEMENT_SERIAL(CUuid, CObject, 1)

namespace
{
// Reads count hex digits at pos into value; false at the first character that is not a hex digit.
bool ReadHex(const CString& text, int pos, int count, unsigned long long& value)
{
    value = 0;
    for (int i = 0; i < count; ++i)
    {
        const int digit = HexDigitValue(text.GetAt(pos + i));
        if (digit < 0)
            return false;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return true;
}

// Parses exactly "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX" in either case.
bool ParseGuid(const CString& text, GUID& guid)
{
    // The length and the four dashes are checked first; the digit runs lie between them, starting
    // at 0, 9, 14, 19 and 24.
    if (text.GetLength() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-')
        return false;
    unsigned long long value = 0;
    GUID parsed{};
    if (!ReadHex(text, 0, 8, value))
        return false;
    parsed.Data1 = static_cast<DWORD>(value);
    if (!ReadHex(text, 9, 4, value))
        return false;
    parsed.Data2 = static_cast<WORD>(value);
    if (!ReadHex(text, 14, 4, value))
        return false;
    parsed.Data3 = static_cast<WORD>(value);
    // The fourth run holds two bytes at 19 and 21, the dash at 23 is stepped over, and the last
    // run holds six bytes starting at 24.
    static const int bytePositions[8] = {19, 21, 24, 26, 28, 30, 32, 34};
    for (int i = 0; i < 8; ++i)
    {
        if (!ReadHex(text, bytePositions[i], 2, value))
            return false;
        parsed.Data4[i] = static_cast<BYTE>(value);
    }
    guid = parsed;
    return true;
}

// A random (version 4) identifier from the kernel's generator.
bool GenerateGuid(GUID& guid)
{
    BYTE bytes[16];
    std::size_t filled = 0;
    while (filled < sizeof bytes)
    {
        // getrandom may return fewer bytes than asked, so the loop goes on until all 16 are
        // filled; an error or a zero result ends generation with false.
        const ssize_t got = getrandom(bytes + filled, sizeof bytes - filled, 0);
        if (got <= 0)
            return false;
        filled += static_cast<std::size_t>(got);
    }
    // Sets the version nibble to 4 and the top two bits of byte 8 to binary 10; a byte 6 of 0xAB
    // becomes 0x4B.
    bytes[6] = static_cast<BYTE>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<BYTE>((bytes[8] & 0x3F) | 0x80);
    // Data1 to Data3 are built big-endian from the bytes, so the text form lists the random bytes
    // in the order they were drawn.
    guid.Data1 = (DWORD(bytes[0]) << 24) | (DWORD(bytes[1]) << 16) | (DWORD(bytes[2]) << 8) | bytes[3];
    guid.Data2 = static_cast<WORD>((bytes[4] << 8) | bytes[5]);
    guid.Data3 = static_cast<WORD>((bytes[6] << 8) | bytes[7]);
    std::memcpy(guid.Data4, bytes + 8, 8);
    return true;
}

bool SameGuid(const GUID& a, const GUID& b)
{
    return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3 &&
           std::memcmp(a.Data4, b.Data4, sizeof a.Data4) == 0;
}
}  // namespace

void CUuid::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << ToString();
    }
    else
    {
        CString text;
        ar >> text;
        // A text stored while the flag was clear is empty, so loading it takes FromString's empty
        // branch and yields a newly generated identifier.
        m_valid = FALSE;
        FromString(text);
    }
}

GUID* CUuid::GetGuid(GUID* out) const
{
    if (out)
        *out = m_guid;
    return out;
}

void CUuid::SetGuid(DWORD word1, DWORD word2, DWORD word3, DWORD word4)
{
    m_guid.Data1 = word1;
    // word2 = 0x22221111 gives Data2 0x1111 and Data3 0x2222; word3 = 0x04030201 puts 01, 02, 03,
    // 04 into Data4[0] to Data4[3].
    m_guid.Data2 = static_cast<WORD>(word2 & 0xFFFF);
    m_guid.Data3 = static_cast<WORD>(word2 >> 16);
    const DWORD rest[2] = {word3, word4};
    for (int w = 0; w < 2; ++w)
    {
        for (int b = 0; b < 4; ++b)
            m_guid.Data4[w * 4 + b] = static_cast<BYTE>(rest[w] >> (8 * b));
    }
}

void CUuid::FromString(const CString& text)
{
    if (text.IsEmpty())
    {
        m_valid = GenerateGuid(m_guid) ? TRUE : FALSE;
        return;
    }
    m_valid = ParseGuid(text, m_guid) ? TRUE : FALSE;
    // After a failed parse the GUID is reset to all zero.
    if (!m_valid)
        m_guid = GUID{};
}

CString CUuid::ToString() const
{
    if (!m_valid)
        return CString();
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X",
                  static_cast<unsigned>(m_guid.Data1), static_cast<unsigned>(m_guid.Data2),
                  static_cast<unsigned>(m_guid.Data3), m_guid.Data4[0], m_guid.Data4[1], m_guid.Data4[2],
                  m_guid.Data4[3], m_guid.Data4[4], m_guid.Data4[5], m_guid.Data4[6], m_guid.Data4[7]);
    return CString(buffer);
}

BOOL CUuid::CopyFrom(const CUuid& other)
{
    m_valid = other.m_valid;
    m_guid = other.m_guid;
    return TRUE;
}

BOOL CUuid::IsEqual(const CUuid& other) const
{
    return SameGuid(m_guid, other.m_guid) ? TRUE : FALSE;
}

void ReadUuid(CArchive& ar, CUuid*& out)
{
    ar >> out;
}

CString NewUuidStr()
{
    CUuid uuid;
    uuid.FromString(CString());
    return uuid.ToString();
}
