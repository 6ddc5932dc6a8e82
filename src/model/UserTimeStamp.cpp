/*
 * Copy, assignment, equality and clone all go through the archive form that Serialize writes.
 * Storing writes version 1 and the value only when the store version is 1. Loading reads the value
 * only after a stored version of 1; any other version leaves the object unchanged.
 */
#include "model/UserTimeStamp.h"

#include "platform/Archive.h"

#include "foundation/containers/ArchiveCopy.h"
#include "foundation/desktop/ShellServices.h"

IMPLEMENT_SERIAL(CUserTimeStamp, CObject, 1)

CUserTimeStamp::CUserTimeStamp(const CUserTimeStamp& other) : CObject(other)
{
    m_nStoreVersion = m_nCurrentVersion;
    CopyBySerialize(other, *this);
    m_nCurrentVersion = other.m_nCurrentVersion;
}

CUserTimeStamp& CUserTimeStamp::operator=(const CUserTimeStamp& other)
{
    if (this == &other)
        return *this;
    if (m_nCurrentVersion > 0)
        m_nStoreVersion = m_nCurrentVersion;
    CopyBySerialize(other, *this);
    m_nCurrentVersion = other.m_nCurrentVersion;
    return *this;
}

bool CUserTimeStamp::operator==(const CUserTimeStamp& other) const
{
    return EqualBySerialize(*this, other);
}

void CUserTimeStamp::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        if (m_nStoreVersion == 1)
            ar << 1 << m_nValue;
        return;
    }
    int version = 0;
    ar >> version;
    if (version != 1)
        return;
    // The read version becomes the store version only while theNoUpdateFlag is set; otherwise the
    // store version stays as it was.
    if (theNoUpdateFlag)
        m_nStoreVersion = version;
    ar >> m_nValue;
}

void CUserTimeStamp::Reset()
{
    m_nValue = 0;
    m_nCurrentVersion = 1;
}

CUserTimeStamp* CUserTimeStamp::Clone() const
{
    return CloneBySerialize<CUserTimeStamp>(*this, [](CArchive& ar, CUserTimeStamp*& object) { ar >> object; });
}
