/*
 * Compares id paths. The entry's data-note ids are gathered from the entry up through its parents,
 * then reversed so the root comes first, and matched position by position against this array.
 * Clones are made by a round trip through an archive.
 */
#include "model/IdArray.h"

#include "platform/Archive.h"

#include <vector>

#include "foundation/containers/ArchiveCopy.h"
#include "model/DataNote.h"
#include "model/TreeEntry.h"

IMPLEMENT_SERIAL(CIdArray, CDWordArray, 1)

int CIdArray::CommonPrefixLength(const CDWordArray* other) const
{
    if (!other)
        return 0;
    // n is the shorter length, so GetAt never reads past either array.
    const int n = GetSize() < other->GetSize() ? GetSize() : other->GetSize();
    int count = 0;
    while (count < n && GetAt(count) == other->GetAt(count))
        ++count;
    return count;
}

CIdArray* CIdArray::Clone() const
{
    return CloneBySerialize<CIdArray>(*this, [](CArchive& ar, CIdArray*& object) { ar >> object; });
}

int CIdArray::CommonPrefixWithEntry(CTreeEntry* entry) const
{
    std::vector<DWORD> ids;
    for (CTreeEntry* level = entry; level; level = level->GetParent())
    {
        CDataNote* note = level->GetDataNote();
        // An entry without a data note still takes a position, with 0, so the positions of its
        // ancestors stay aligned.
        ids.push_back(note ? static_cast<DWORD>(note->GetId()) : 0);
    }
    CDWordArray path;
    for (auto it = ids.rbegin(); it != ids.rend(); ++it)
        path.Add(*it);
    return CommonPrefixLength(&path);
}
