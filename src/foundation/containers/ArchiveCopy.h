#pragma once
// Copies, clones and comparisons of serialisable objects through a memory archive: what an object writes
// is what it is. Archives named "." are partial: the objects in them leave out what they write only for
// real files (child lists), and a table read from one keeps its version.

#include <vector>

#include "platform/Archive.h"
#include "platform/MemFile.h"
#include "platform/Types.h"

// The name that marks a memory archive of a copy, clone or comparison.
inline constexpr const char* kPartialArchiveName = ".";

// The bytes that the object's Serialize writes into an archive of the given name.
std::vector<BYTE> SerializeToBytes(const CObject& object, const char* archiveName);

// Reads the target from what the source's Serialize writes (an archive without a name, so a full one).
void CopyBySerialize(const CObject& source, CObject& target);

// Equal when both objects write the same bytes into a partial archive.
bool EqualBySerialize(const CObject& a, const CObject& b);

// Writes the object with the archive's object writer into a partial archive and reads it back with the
// reader; the caller owns the new object.
template <typename T>
T* CloneBySerialize(const T& object, void (*reader)(CArchive&, T*&))
{
    CMemFile file(1024);
    {
        CArchive store(&file, CArchive::store, 4096);
        store.m_strFileName = kPartialArchiveName;
        store.WriteObject(&object);
        store.Close();
    }
    file.SeekToBegin();
    CArchive load(&file, CArchive::load, 4096);
    load.m_strFileName = kPartialArchiveName;
    T* clone = nullptr;
    reader(load, clone);
    return clone;
}
