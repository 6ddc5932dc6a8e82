/*
 * Carries out clipboard and drop work for form entries from a table that maps each FormFormat to a
 * clipboard format name and an allowed class. Reading is left to the EntryClipboard readers. The
 * insertion, test, paste and drop functions walk caller-supplied step lists in order and stop at
 * the first step that decides. They share three helpers: Offers checks a format, CommittedDocument
 * commits pending edits, and InsertBehind places data after the entry in its parent.
 */
#include "forms/FormClipboard.h"

#include <memory>

#include "model/EntryClipboard.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"

namespace
{
struct FormatRow
{
    const char* formatName;
    const char* className;
};

const FormatRow& Row(FormFormat format)
{
    // Indexed by the enum's value, so the rows must stay in FormFormat's order, one row per
    // enumerator.
    static const FormatRow rows[] = {
        {"KESTOFormular_Text", "CFormular_Text"},
        {"KESTOFormular_Linie", "CFormular_Linie"},
        {"KESTOFormular_Bitmap", "CFormular_Bitmap"},
        {"KESTOFormular_Zeichenelementgruppe", "CFormular_Zeichenelementgruppe"},
        {"KESTOLayouteinstellungen", "CLayouteinstellungen"},
        {"KESTOFormularbedingung", "CFormularbedingung"},
        {"KESTOFormularlayout", "CFormularlayout"},
        {"KESTOBericht_Vorschau", "CBericht_Vorschau"},
    };
    return rows[static_cast<int>(format)];
}

BOOL Offers(COleDataObject* dataObject, FormFormat format)
{
    const UINT id = FormFormatId(format);
    // A format id of 0 counts as not offered.
    return id != 0 && dataObject->IsDataAvailable(id) ? TRUE : FALSE;
}

// The document of the entry once it has stored its pending edits; null when it has none or refuses.
CTreeDocument* CommittedDocument(CTreeEntry* entry)
{
    CTreeDocument* document = entry->FindDocument();
    // A document that refuses to commit its edits counts as missing.
    return document && document->CommitPendingEdits() ? document : nullptr;
}

// Hands the data object to the parent for the place right behind the entry, at every place the entry holds.
BOOL InsertBehind(CTreeEntry* entry, COleDataObject* dataObject, CDocument* document)
{
    CTreeEntry* parent = entry->GetParent();
    CObArray* siblings = entry->GetOwnerList();
    if (!parent || !siblings)
        return FALSE;
    // Tries every position where the entry appears in its owner list; the first insertion that
    // succeeds ends the search.
    for (int position = 0; position < siblings->GetSize(); ++position)
    {
        if (siblings->GetAt(position) != entry)
            continue;
        // The parent is attached to the document before each attempt.
        parent->AttachToDocument(document);
        if (parent->InsertFromDataObject(dataObject, position + 1))
            return TRUE;
    }
    return FALSE;
}
}  // namespace

const char* FormFormatName(FormFormat format)
{
    return Row(format).formatName;
}

UINT FormFormatId(FormFormat format)
{
    return EntryClipboardFormat(FormFormatName(format));
}

CTreeEntry* ReadFormEntry(COleDataObject* dataObject, FormFormat format)
{
    return ReadEntryFromDataObject(dataObject, FormFormatId(format), Row(format).className);
}

BOOL InsertFormChildFromDataObject(CTreeEntry* entry, COleDataObject* dataObject, FormFormat format,
                                   const CString& listName, int index)
{
    // The entry is read before its list is fetched, so a block that cannot be read never creates
    // the list.
    if (!dataObject || !entry->AcceptsDrop() || !Offers(dataObject, format))
        return FALSE;
    CTreeEntry* child = ReadFormEntry(dataObject, format);
    if (!child)
        return FALSE;
    // The list is asked for by name, which creates it when it does not exist yet.
    CObArray* list = entry->GetChildList(listName);
    if (!list)
    {
        // The read entry is deleted when no list can be had.
        delete child;
        return FALSE;
    }
    InsertEntryIntoList(entry, child, &list, index);
    return TRUE;
}

BOOL InsertFormEntryFromDataObject(CTreeEntry* entry, COleDataObject* dataObject, int index,
                                   const std::vector<FormStep>& steps)
{
    if (!dataObject)
        return FALSE;
    for (const FormStep& step : steps)
    {
        if (step.listName)
        {
            // An "into" step that cannot apply is skipped so later steps are still tried.
            if (!entry->AcceptsDrop() || !Offers(dataObject, step.format))
                continue;
            // A block that cannot be read ends the insertion: nothing is inserted.
            return InsertFormChildFromDataObject(entry, dataObject, step.format, step.listName, index);
        }
        // Each "behind" step commits pending edits first, even when the format turns out to be
        // absent.
        CTreeDocument* document = CommittedDocument(entry);
        if (!document || !Offers(dataObject, step.format) || index > 0)
            continue;
        if (InsertBehind(entry, dataObject, document))
            return TRUE;
    }
    return FALSE;
}

BOOL CanInsertFormEntry(CTreeEntry* entry, COleDataObject* dataObject, const std::vector<FormTrial>& trials)
{
    if (!dataObject)
        return FALSE;
    for (const FormTrial& trial : trials)
    {
        if (trial.documentStep)
        {
            // The document step is a gate: failure ends the test with FALSE, success moves to the
            // next item.
            if (!CommittedDocument(entry))
                return FALSE;
            continue;
        }
        CTreeEntry* parent = entry->GetParent();
        if (!parent || !parent->AcceptsDrop() || !entry->AcceptsDrop() || !Offers(dataObject, trial.format))
            continue;
        // The entry read on trial is discarded at once; only whether it could be read counts. The
        // first format that passes the checks decides the answer.
        std::unique_ptr<CTreeEntry> read(ReadFormEntry(dataObject, trial.format));
        return read ? TRUE : FALSE;
    }
    return FALSE;
}

void PasteFormEntryFromClipboard(CTreeEntry* entry, FormFormat ownFormat, const std::vector<FormFormat>& pasteList)
{
    COleDataObject dataObject;
    dataObject.AttachClipboard();
    for (FormFormat format : pasteList)
    {
        // The commit is checked again for each format. The own format is tried behind the entry
        // before this format is tried into it.
        CTreeDocument* document = CommittedDocument(entry);
        if (!document)
            return;
        if (Offers(&dataObject, ownFormat) && InsertBehind(entry, &dataObject, document))
            return;
        if (Offers(&dataObject, format) && entry->InsertFromDataObject(&dataObject, 0))
            return;
    }
}

BOOL DropOntoFormEntry(CTreeEntry* entry, COleDataObject* dataObject, CDocument* document,
                       const std::vector<FormStep>& steps)
{
    if (!dataObject)
        return FALSE;
    for (const FormStep& step : steps)
    {
        if (!Offers(dataObject, step.format))
            continue;
        if (step.listName)
        {
            // The trial read only proves the block is readable; the entry's own
            // InsertFromDataObject does the insertion, and any exception it throws becomes FALSE.
            std::unique_ptr<CTreeEntry> trial(ReadFormEntry(dataObject, step.format));
            if (!trial)
                return FALSE;
            try
            {
                return entry->InsertFromDataObject(dataObject, 0) ? TRUE : FALSE;
            }
            catch (...)
            {
                return FALSE;
            }
        }
        CTreeEntry* parent = entry->GetParent();
        CObArray* siblings = entry->GetOwnerList();
        // A "behind" step is skipped when the parent refuses drops or the entry has no owner list.
        if (!parent || !parent->AcceptsDrop() || !siblings)
            continue;
        for (int position = 0; position < siblings->GetSize(); ++position)
        {
            // The parent is asked about index 0, but the insertion goes right behind the entry, at
            // position + 1.
            if (siblings->GetAt(position) != entry || !parent->CanInsertFromDataObject(dataObject, 0))
                continue;
            parent->AttachToDocument(document);
            // Only an entry that was placed counts: a move that places nothing keeps the moved entry.
            return parent->InsertFromDataObject(dataObject, position + 1) ? TRUE : FALSE;
        }
    }
    return FALSE;
}
