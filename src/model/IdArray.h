#pragma once
// The data-note ids of a path of entries, the root's first. Its archive form is that of the plain id array;
// the two version numbers travel with copies only.

#include "platform/ObArray.h"

class CTreeEntry;

class CIdArray : public CDWordArray
{
    DECLARE_SERIAL(CIdArray)

public:
    CIdArray() = default;
    CIdArray(const CIdArray&) = default;
    CIdArray& operator=(const CIdArray&) = default;

    // The number of leading positions in which both arrays hold the same id; 0 for null.
    virtual int CommonPrefixLength(const CDWordArray* other) const;
    // Current version back to 0.
    virtual void ResetVersion() { m_nCurrentVersion = 0; }
    // A copy read back from a partial archive; the caller owns it.
    virtual CIdArray* Clone() const;

    // How far the path of the entry (its ids and those of its ancestors, the root's first; 0 for an entry
    // without data note) agrees with this array.
    int CommonPrefixWithEntry(CTreeEntry* entry) const;

    int GetCurrentVersion() const { return m_nCurrentVersion; }
    int GetStoreVersion() const { return m_nStoreVersion; }

private:
    int m_nCurrentVersion = 0;
    int m_nStoreVersion = 0;
};
