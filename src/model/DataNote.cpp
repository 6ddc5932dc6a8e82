#include "model/DataNote.h"

#include "platform/Archive.h"

#include "foundation/ArchiveCopy.h"
#include "foundation/ShellServices.h"

IMPLEMENT_SERIAL(CDataNote, CObject, 1)

CDataNote::CDataNote()
{
    const COleDateTime now = COleDateTime::GetCurrentTime();
    m_stamp1 = m_stamp2 = m_changedOn = m_stamp4 = now;
}

CDataNote::CDataNote(const CDataNote& other) : CDataNote()
{
    m_nStoreVersion = m_nCurrentVersion;
    CopyBySerialize(other, *this);
    m_nCurrentVersion = other.m_nCurrentVersion;
}

CDataNote& CDataNote::operator=(const CDataNote& other)
{
    if (this == &other)
        return *this;
    if (m_nCurrentVersion > 0)
        m_nStoreVersion = m_nCurrentVersion;
    CopyBySerialize(other, *this);
    m_nCurrentVersion = other.m_nCurrentVersion;
    return *this;
}

bool CDataNote::operator==(const CDataNote& other) const
{
    return EqualBySerialize(*this, other);
}

void CDataNote::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        if (m_nStoreVersion != 1 && m_nStoreVersion != 2)
            return;
        ar << m_nStoreVersion << m_nId << m_nNumber << m_strText << m_stamp4 << m_changedOn << m_stamp1 << m_stamp2
           << m_strTypeName;
        return;
    }
    int version = 0;
    ar >> version;
    if (version != 1 && version != 2)
        return;
    if (theNoUpdateFlag)
        m_nStoreVersion = version;
    ar >> m_nId >> m_nNumber >> m_strText >> m_stamp4 >> m_changedOn >> m_stamp1 >> m_stamp2 >> m_strTypeName;
}

void CDataNote::Reset()
{
    const COleDateTime now = COleDateTime::GetCurrentTime();
    m_stamp1 = m_stamp2 = m_changedOn = m_stamp4 = now;
    m_strTypeName.Empty();
    m_strText.Empty();
    m_nNumber = 0;
    m_nCurrentVersion = 2;
}

CDataNote* CDataNote::Clone() const
{
    return CloneBySerialize<CDataNote>(*this, [](CArchive& ar, CDataNote*& object) { ar >> object; });
}
