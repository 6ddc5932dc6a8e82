#pragma once
// CWebEntry: what the entries of a session server share (the server, its folders of users and sessions, the
// users and the sessions). Their archive form has the one layout 1: a record of another version is refused when
// read, so nothing after it is taken for data, and no other store version can be set, so whatever an entry
// writes its reader can read back. The password and the session key are user data: the stored forms carry them
// as the user typed them, but nothing the program reports or records on its own shows them.

#include "model/EntryClipboard.h"
#include "model/TreeEntry.h"

class CWebEntry : public CTreeEntry
{
public:
    // The layout every web entry writes and reads.
    static constexpr int kArchiveVersion = 1;

    // Refuses (FALSE, nothing changed) a "StoreVersion_" value other than the one layout.
    BOOL SetProperty(const CString& name, const CString& value) override;

protected:
    // A new entry of the class read from the data object under the class's own format (its type name); null
    // without that format or when the block does not hold exactly one such entry.
    template <class T>
    static T* ReadOwnFormat(COleDataObject* dataObject)
    {
        const CRuntimeClass* entryClass = T::GetThisClass();
        return static_cast<T*>(
            ReadEntryFromDataObject(dataObject, EntryClipboardFormat(entryClass->m_lpszClassName + 1), entryClass));
    }
    // The version and the declared fields; with withList, the declared child lists follow as in every
    // container. A record of another version throws the archive's bad-schema exception.
    void SerializeWebEntry(CArchive& ar, int& storeVersion, BOOL withList);
    // The reset of a leaf before a full load: the fields marked to reset go back, the data note goes.
    void ResetLeafToDefaults();
};
