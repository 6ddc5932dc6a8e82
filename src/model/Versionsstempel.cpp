/*
 * Copies, clones and compares a record of two dates and four integers through its archive form.
 * CopyBySerialize and CloneBySerialize write the source and read it back, and IsEqual compares the
 * written forms. Only version 1 has a form: storing needs a store version of 1, and a stored
 * version other than 1 is left unread.
 */
#include "model/Versionsstempel.h"

#include "platform/Archive.h"

#include "foundation/containers/ArchiveCopy.h"
#include "foundation/desktop/ShellServices.h"

IMPLEMENT_SERIAL(CVersionsstempel, CObject, 1)

CVersionsstempel::CVersionsstempel(const CVersionsstempel& other) : CObject(other)
{
    m_nStoreVersion = m_nCurrentVersion;
    CopyBySerialize(other, *this);
    m_nCurrentVersion = other.m_nCurrentVersion;
}

CVersionsstempel& CVersionsstempel::operator=(const CVersionsstempel& other)
{
    if (this == &other)
        return *this;
    // Assignment takes the current version as the store version only when it is positive, and
    // keeps its own store version otherwise.
    if (m_nCurrentVersion > 0)
        m_nStoreVersion = m_nCurrentVersion;
    CopyBySerialize(other, *this);
    m_nCurrentVersion = other.m_nCurrentVersion;
    return *this;
}

void CVersionsstempel::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // Only the one known version has a form; any other writes nothing at all.
        if (m_nStoreVersion == 1)
            ar << 1 << m_firstDate << m_secondDate << m_nA << m_nB << m_nC << m_nD;
        return;
    }
    int version = 0;
    ar >> version;
    if (version != 1)
        return;
    // Here the store version is set to 1 directly, which equals the read version because only
    // version 1 gets this far.
    if (theNoUpdateFlag)
        m_nStoreVersion = 1;
    ar >> m_firstDate >> m_secondDate >> m_nA >> m_nB >> m_nC >> m_nD;
}

void CVersionsstempel::Reset()
{
    m_nA = m_nB = m_nC = m_nD = 0;
    m_nCurrentVersion = 1;
}

CVersionsstempel* CVersionsstempel::Clone() const
{
    return CloneBySerialize<CVersionsstempel>(*this, [](CArchive& ar, CVersionsstempel*& object) { ar >> object; });
}

BOOL CVersionsstempel::IsEqual(const CVersionsstempel& other) const
{
    return EqualBySerialize(*this, other) ? TRUE : FALSE;
}
