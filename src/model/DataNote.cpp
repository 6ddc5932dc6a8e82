/*
 * Keeps a tree entry's id, number, text, type name and four date stamps, and reads and writes them
 * through one field list shared by archive versions 1 and 2. Copying, comparing and cloning all go
 * through that archive form.
 */
#include "model/DataNote.h"

#include "platform/Archive.h"

#include "foundation/containers/ArchiveCopy.h"
#include "foundation/desktop/ShellServices.h"
#include "model/EntryFields.h"

IMPLEMENT_SERIAL(CDataNote, CObject, 1)

CDataNote::CDataNote()
{
    const COleDateTime now = COleDateTime::GetCurrentTime();
    // One reading of the clock, so all four stamps are equal.
    m_stamp1 = m_stamp2 = m_changedOn = m_stamp4 = now;
}

CDataNote::CDataNote(const CDataNote& other) : CDataNote()
{
    // Before copying, the store version takes this note's current version, which is 2 after the
    // default constructor; afterwards the current version follows the source.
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
        // Any other store version writes nothing, not even the version number.
        if (m_nStoreVersion != 1 && m_nStoreVersion != 2)
            return;
        ar << m_nStoreVersion;
        Fields().Serialize(ar, *this, m_nStoreVersion);
        return;
    }
    int version = 0;
    ar >> version;
    if (version != 1 && version != 2)
        return;
    // With the flag set, the note keeps the version it was read in and writes that version back.
    if (theNoUpdateFlag)
        m_nStoreVersion = version;
    Fields().Serialize(ar, *this, version);
}

const EntryFieldList& CDataNote::Fields()
{
    using T = CDataNote;
    // Built once; the order of this list is the order in the archive.
    static const EntryFieldList fields = {
        EntryField::Int("Id", &T::m_nId, 0),
        EntryField::Int("Number", &T::m_nNumber, 0),
        EntryField::Text("Text", &T::m_strText),
        EntryField::Date("Stamp4", &T::m_stamp4),
        EntryField::Date("ChangedOn", &T::m_changedOn),
        EntryField::Date("Stamp1", &T::m_stamp1),
        EntryField::Date("Stamp2", &T::m_stamp2),
        EntryField::Text("TypeName", &T::m_strTypeName),
    };
    return fields;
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
