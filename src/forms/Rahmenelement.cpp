/*
 * Stores the frame part as a versioned head followed by the data note, and lists the data note as
 * its only field.
 */
#include "forms/Rahmenelement.h"

#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CRahmenelement, CFormEntry, 1)
REGISTER_TREE_ENTRY(CRahmenelement, .typeName = "Rahmenelement", .image = 5071);

void CRahmenelement::Serialize(CArchive& ar)
{
    SerializeHead(ar, m_nFrameStoreVersion, {1});
    SerializeDataNote(ar);
}

const EntryFieldList& CRahmenelement::GetFields() const
{
    static const EntryFieldList fields = {EntryField::DataNoteId()};
    return fields;
}
