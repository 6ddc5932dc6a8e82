/*
 * Implements a serialisable pair of key and value texts. Serialize writes and reads version 1
 * only. Copying, equality and cloning go through CopyBySerialize, EqualBySerialize and
 * CloneBySerialize, and the current version is taken from the source afterwards.
 */
#include "foundation/containers/StringToString.h"

#include "foundation/containers/ArchiveCopy.h"
#include "foundation/desktop/ShellServices.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CStringToString, CObject, 1)

CStringToString::CStringToString(const CStringToString& other) : CObject()
{
    m_nStoreVersion = m_nCurrentVersion;
    CopyBySerialize(other, *this);
    // Taken from other after the copy, whatever the copy left in it.
    m_nCurrentVersion = other.m_nCurrentVersion;
}

CStringToString& CStringToString::operator=(const CStringToString& other)
{
    if (m_nCurrentVersion > 0)
        m_nStoreVersion = m_nCurrentVersion;
    CopyBySerialize(other, *this);
    m_nCurrentVersion = other.m_nCurrentVersion;
    return *this;
}

bool CStringToString::operator==(const CStringToString& other) const
{
    return EqualBySerialize(*this, other);
}

void CStringToString::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // Only version 1 is known; any other store version writes nothing.
        if (m_nStoreVersion == 1)
            ar << 1 << m_strKey << m_strValue;
        return;
    }
    int version = 0;
    ar >> version;
    // Any other version leaves key and value untouched.
    if (version == 1)
    {
        ar >> m_strKey >> m_strValue;
        // Only when theNoUpdateFlag is set does the pair keep the version it was read with for its
        // next store.
        if (theNoUpdateFlag)
            m_nStoreVersion = version;
    }
}

void CStringToString::Clear()
{
    m_strKey.Empty();
    m_strValue.Empty();
    m_nCurrentVersion = 1;
}

CStringToString* CStringToString::Clone() const
{
    return CloneBySerialize<CStringToString>(*this, &ReadStringToString);
}

void ReadStringToString(CArchive& ar, CStringToString*& pair)
{
    pair = static_cast<CStringToString*>(ar.ReadObject(RUNTIME_CLASS(CStringToString)));
}
