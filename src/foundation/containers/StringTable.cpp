/*
 * Implements a text table whose rows are string arrays that the table owns. Cells are read and
 * written by column and row through RowAt; SetCell grows the table, while GetCell never does.
 * Serialize reads the version and then calls LoadRows, and afterwards resets the current version
 * unless the archive is the partial one. Copying, equality and cloning go through CopyBySerialize,
 * EqualBySerialize and CloneBySerialize, and the current version is taken over from the source
 * afterwards. RemoveAll, which the destructor also runs, deletes the rows.
 */
#include "foundation/containers/StringTable.h"

#include <unordered_set>

#include "foundation/containers/ArchiveCopy.h"
#include "foundation/containers/InvalidArgException.h"
#include "foundation/desktop/ShellServices.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CStringTable, CObArray, 1)

CStringTable::CStringTable(const CStringTable& other) : CObArray()
{
    m_nStoreVersion = m_nCurrentVersion;
    CopyBySerialize(other, *this);
    // Taken from other after the copy, whatever the copy left in it; Serialize's load path sets it
    // to 1 for any archive not named kPartialArchiveName.
    m_nCurrentVersion = other.m_nCurrentVersion;
}

CStringTable& CStringTable::operator=(const CStringTable& other)
{
    if (m_nCurrentVersion > 0)
        m_nStoreVersion = m_nCurrentVersion;
    CopyBySerialize(other, *this);
    m_nCurrentVersion = other.m_nCurrentVersion;
    return *this;
}

CStringTable::~CStringTable()
{
    RemoveAll();
}

bool CStringTable::operator==(const CStringTable& other) const
{
    return EqualBySerialize(*this, other);
}

void CStringTable::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // Only version 1 is known; any other store version writes nothing.
        if (m_nStoreVersion == 1)
        {
            ar << 1;
            // The base class writes the rows after the version, and LoadRows reads them back in
            // the same order.
            CObArray::Serialize(ar);
        }
        return;
    }
    int version = 0;
    ar >> version;
    // Any other version reads nothing further and leaves the rows as they were.
    if (version == 1)
    {
        LoadRows(ar);
        if (theNoUpdateFlag)
            m_nStoreVersion = version;
    }
    // Runs for every version read, so even a table that kept its old rows gets its current version
    // reset.
    if (ar.m_strFileName != kPartialArchiveName)
        ResetToDefaults();
}

void CStringTable::LoadRows(CArchive& ar)
{
    // The rows are read into a separate array first, so the table keeps its rows until every
    // element has been checked; a bad archive throws with the table unchanged.
    CObArray loaded;
    loaded.Serialize(ar);
    // Only string arrays are rows; a row stored twice by reference becomes two rows, so no row is owned twice.
    std::vector<CObject*> rows;
    std::unordered_set<CObject*> seen;
    for (CObject* element : loaded)
    {
        auto* row = dynamic_cast<CStringArray*>(element);
        if (!row)
        {
            // Only the copies are certainly ours; what the archive made may be shared with other objects.
            for (CObject* made : rows)
            {
                if (!seen.count(made))
                    delete made;
            }
            CArchiveException::Throw(CArchiveException::badClass, ar.m_strFileName);
        }
        // The first occurrence of a row object is taken as it is. For example, an archive holding
        // rows A, A, B gives A, a new copy of A, and B: three rows.
        if (seen.insert(row).second)
        {
            rows.push_back(row);
        }
        else
        {
            rows.push_back(new CStringArray(*row));
        }
    }
    // The old rows are deleted only now, after every element has passed.
    RemoveAll();
    for (CObject* row : rows)
        CObArray::Add(row);
}

void CStringTable::ResetToDefaults()
{
    m_nCurrentVersion = 1;
}

CStringTable* CStringTable::Clone() const
{
    return CloneBySerialize<CStringTable>(*this, &ReadStringTable);
}

CStringArray* CStringTable::RowAt(int row) const
{
    // The cast relies on every element being a CStringArray, as LoadRows and SetCell put in.
    return static_cast<CStringArray*>(GetAt(row));
}

CString CStringTable::GetCell(int column, int row) const
{
    if (row < 0)
        ThrowInvalidArgException();
    // Checked before the column, so a negative column on a row past the end gives empty text
    // rather than an exception.
    if (row >= GetSize())
        return CString();
    const CStringArray* cells = RowAt(row);
    if (column < 0)
        ThrowInvalidArgException();
    return column < cells->GetSize() ? cells->GetAt(column) : CString();
}

void CStringTable::SetCell(int column, int row, const CString& text)
{
    if (row < 0 || column < 0)
        ThrowInvalidArgException();
    // For example, on an empty table SetCell(2, 1, text) adds rows 0 and 1, then SetAtGrow makes
    // row 1 three cells long with the first two empty.
    while (GetSize() <= row)
        CObArray::Add(new CStringArray);
    RowAt(row)->SetAtGrow(column, text);
}

int CStringTable::GetMaxColumnCount() const
{
    // Stays 0 for a table with no rows.
    int longest = 0;
    for (int row = 0; row < GetSize(); ++row)
    {
        const int length = RowAt(row)->GetSize();
        if (length > longest)
            longest = length;
    }
    return longest;
}

void CStringTable::RemoveAll()
{
    // The table owns its rows, so each one is deleted before the pointers are cleared; the
    // destructor calls this too.
    for (CObject* row : *this)
        delete row;
    CObArray::RemoveAll();
}

void ReadStringTable(CArchive& ar, CStringTable*& table)
{
    table = static_cast<CStringTable*>(ar.ReadObject(RUNTIME_CLASS(CStringTable)));
}
