/*
 * A structure path is copied, compared and cloned by writing it to an archive and reading it back,
 * so every copy goes through Serialize. Serialize writes m_nStoreVersion first and then only the
 * fields that version holds; reading follows the version it finds. An entry read from an archive
 * is owned and later deleted by the path, while one given to SetEntry stays its setter's.
 */
#include "model/Structurpath.h"

#include "platform/Archive.h"

#include "foundation/containers/ArchiveCopy.h"
#include "foundation/desktop/ShellServices.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"

IMPLEMENT_SERIAL(CStructurpath, CStringArray, 1)

CStructurpath::CStructurpath(const CStructurpath& other) : CStringArray()
{
    m_nStoreVersion = m_nCurrentVersion;
    CopyBySerialize(other, *this);
    m_nCurrentVersion = other.m_nCurrentVersion;
}

CStructurpath& CStructurpath::operator=(const CStructurpath& other)
{
    if (this == &other)
        return *this;
    if (m_nCurrentVersion > 0)
        m_nStoreVersion = m_nCurrentVersion;
    CopyBySerialize(other, *this);
    m_nCurrentVersion = other.m_nCurrentVersion;
    return *this;
}

bool CStructurpath::operator==(const CStructurpath& other) const
{
    return EqualBySerialize(*this, other);
}

CStructurpath::~CStructurpath()
{
    ReleaseEntry();
}

void CStructurpath::ReleaseEntry()
{
    if (m_bOwnsEntry)
        delete m_pEntry;
    m_pEntry = nullptr;
    m_bOwnsEntry = false;
}

void CStructurpath::SetEntry(CTreeEntry* entry)
{
    if (entry == m_pEntry)
        return;
    ReleaseEntry();
    m_pEntry = entry;
}

void CStructurpath::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        const int version = m_nStoreVersion;
        ar << version;
        // Versions outside 1 to 6 write only the version number, and reading such a number also
        // stops right after it.
        if (version < 1 || version > 6)
            return;
        CStringArray::Serialize(ar);
        // Version 6 writes all five values and the index, version 5 two values, version 4 one, and
        // versions 1 to 3 none.
        if (version == 6)
            ar << m_nValue1 << m_nValue5 << m_nValue3 << m_nValue2 << m_nIndex << m_nValue4;
        else if (version == 5)
            ar << m_nValue3 << m_nValue4;
        else if (version == 4)
            ar << m_nValue4;
        m_noteA.Serialize(ar);
        // Version 1 ends after the first note; version 2 adds the second note and the text;
        // version 3 and up also add the entry.
        if (version == 1)
            return;
        m_noteB.Serialize(ar);
        ar << m_strText;
        if (version >= 3)
            ar.WriteObject(m_pEntry);
        return;
    }

    int version = 0;
    ar >> version;
    if (version < 1 || version > 6)
        return;
    // A read keeps the archive's version for later storing only while theNoUpdateFlag is set;
    // otherwise the path stores in the version it already had.
    if (theNoUpdateFlag)
        m_nStoreVersion = version;
    CStringArray::Serialize(ar);
    if (version == 6)
        ar >> m_nValue1 >> m_nValue5 >> m_nValue3 >> m_nValue2 >> m_nIndex >> m_nValue4;
    else if (version == 5)
        ar >> m_nValue3 >> m_nValue4;
    else if (version == 4)
        ar >> m_nValue4;
    m_noteA.Serialize(ar);
    if (version == 1)
        return;
    m_noteB.Serialize(ar);
    ar >> m_strText;
    if (version >= 3)
    {
        CTreeEntry* entry = nullptr;
        ar >> entry;
        // The entry read replaces the one held, and the held one is deleted first if it was owned;
        // a non-null entry read this way becomes owned.
        ReleaseEntry();
        m_pEntry = entry;
        m_bOwnsEntry = entry != nullptr;
    }
}

void CStructurpath::UpdateIndex()
{
    // The index stays -1 when the entry is not live, has no owner list, or is not found in that
    // list.
    m_nIndex = -1;
    if (!IsLiveTreeEntry(m_pEntry))
        return;
    CObArray* list = m_pEntry->GetOwnerList();
    if (!list)
        return;
    const int index = list->Find(m_pEntry);
    if (index >= 0)
        m_nIndex = index;
}

void CStructurpath::Reset()
{
    m_nValue1 = m_nValue2 = m_nValue3 = m_nValue4 = m_nValue5 = 0;
    m_strText.Empty();
    m_nIndex = 0;
    m_nCurrentVersion = 6;
}

CStructurpath* CStructurpath::Clone() const
{
    return CloneBySerialize<CStructurpath>(*this, [](CArchive& ar, CStructurpath*& object) { ar >> object; });
}
