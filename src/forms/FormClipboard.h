#pragma once
// Copy, paste and drop of the form entries. Each form entry type travels under its private clipboard format,
// "KESTO" + its stored type name, holding its full archive form; the readers are those of model/EntryClipboard.h
// (allow-listed classes, bounded, never throwing). Each type states its rules as lists of steps, tried in order:
// a step either hands the data object to the parent to be placed right behind the entry ("behind") or inserts the
// entry it holds as a child into one of the entry's lists ("into"). The functions here carry out those lists for
// the insertion (InsertFromDataObject), the test beforehand (CanInsertFromDataObject), the paste command and the
// drop.

#include <vector>

#include "platform/OleData.h"
#include "platform/String.h"
#include "platform/Types.h"

class CDocument;
class CTreeEntry;

enum class FormFormat
{
    Text,
    Line,
    Bitmap,
    Group,
    Settings,
    Condition,
    Layout,
    Preview,
};

// "KESTOFormular_Text" and so on.
const char* FormFormatName(FormFormat format);
UINT FormFormatId(FormFormat format);
// A new entry read from the data object's block of the format; null when the data object lacks the format or the
// block does not hold exactly one entry of the format's class. The caller owns the entry.
CTreeEntry* ReadFormEntry(COleDataObject* dataObject, FormFormat format);

struct FormStep
{
    FormFormat format;
    // The child list an "into" step inserts into; null for a "behind" step.
    const char* listName = nullptr;
};

// The insertion at an index: the first step that inserts ends it with TRUE. A "behind" step needs the document
// to commit its pending edits, an index of 0 or less, a parent and an owner list; an "into" step needs the entry
// to accept drops, and inserts at the index. An "into" step whose block cannot be read ends it with FALSE.
BOOL InsertFormEntryFromDataObject(CTreeEntry* entry, COleDataObject* dataObject, int index,
                                   const std::vector<FormStep>& steps);

// One item of the test whether an entry would take a data object: the document step (the document must exist and
// commit its pending edits, otherwise the answer is FALSE), or the trial read of a format.
struct FormTrial
{
    BOOL documentStep;
    FormFormat format;
};
inline constexpr FormTrial kFormDocumentStep{TRUE, FormFormat::Text};
inline FormTrial Trial(FormFormat format)
{
    return FormTrial{FALSE, format};
}
// A format is tried only while the entry and its parent accept drops and the data object offers it; its trial
// read decides: an entry read answers TRUE, an unreadable block FALSE.
BOOL CanInsertFormEntry(CTreeEntry* entry, COleDataObject* dataObject, const std::vector<FormTrial>& trials);

// The paste command: for each format of the list, the entry's own format behind it, then the format into it
// (the entry's InsertFromDataObject at index 0). Nothing when the document is missing or refuses its commit.
void PasteFormEntryFromClipboard(CTreeEntry* entry, FormFormat ownFormat, const std::vector<FormFormat>& pasteList);

// The drop: a "behind" step goes to the parent when the parent would take the data; an "into" step reads the
// entry on trial and inserts it at index 0. TRUE only when an entry was inserted.
BOOL DropOntoFormEntry(CTreeEntry* entry, COleDataObject* dataObject, CDocument* document,
                       const std::vector<FormStep>& steps);

// The clipboard's entry of the format inserted into the entry's list at the front; TRUE when it was inserted.
BOOL InsertFormChildFromDataObject(CTreeEntry* entry, COleDataObject* dataObject, FormFormat format,
                                   const CString& listName, int index);
