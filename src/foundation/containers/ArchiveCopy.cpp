/*
 * Copies and compares serialisable objects through a memory file. SerializeToBytes stores an
 * object and returns the bytes, CopyBySerialize stores one object and loads another from the same
 * file, and EqualBySerialize compares the bytes of two partial stores.
 */
#include "foundation/containers/ArchiveCopy.h"

std::vector<BYTE> SerializeToBytes(const CObject& object, const char* archiveName)
{
    CMemFile file(1024);
    CArchive store(&file, CArchive::store, 4096);
    store.m_strFileName = archiveName;
    // Storing reads the object only; Serialize is not const because the same member also loads.
    const_cast<CObject&>(object).Serialize(store);
    store.Close();
    return file.Detach();
}

void CopyBySerialize(const CObject& source, CObject& target)
{
    CMemFile file(1024);
    {
        CArchive store(&file, CArchive::store, 4096);
        // An empty name marks a full archive, so the target receives all the source writes, child
        // lists included.
        store.m_strFileName.Empty();
        const_cast<CObject&>(source).Serialize(store);
        store.Close();
    }
    // The file is rewound between the store and the load; without it the load would start at the
    // end and read nothing.
    file.SeekToBegin();
    CArchive load(&file, CArchive::load, 4096);
    load.m_strFileName.Empty();
    target.Serialize(load);
    load.Close();
}

bool EqualBySerialize(const CObject& a, const CObject& b)
{
    // Both sides are written as partial archives, so content written only for real files does not
    // take part in the comparison.
    return SerializeToBytes(a, kPartialArchiveName) == SerializeToBytes(b, kPartialArchiveName);
}
