#pragma once
// Copy, paste and drop of tree entries. An entry travels as its full archive form (child lists included) under
// the private clipboard format of its type, registered by the type name ("Folder", "AsciiTable", ...). The entry
// types build their clipboard operations from the functions here; the project tree calls the entry operations
// and, for a drag, MoveEntryByDrop or CopyEntryByDrop.
//
// Usage from the project tree:
//   copy:        entry->CopyToClipboard();
//   paste:       entry->PasteFromClipboard();
//   drag start:  std::unique_ptr<COleDataSource> source(entry->CreateDataSource()); keep source->GetBlocks()
//                as the dragged data (a CMemoryClipboard, which is an IClipboard);
//   drag over:   COleDataObject data; data.Attach(&blocks); target->CanInsertFromDataObject(&data, keyState);
//   drop, copy:  CopyEntryByDrop(target, &data, DROPEFFECT_COPY, document);
//   drop, move:  MoveEntryByDrop(dragged, target, &data, document);
// A paste or drop whose data cannot be read (damaged, foreign or random bytes, a class other than the expected
// one) pastes nothing, leaves the tree as it was and answers FALSE; no exception leaves these functions.

#include <initializer_list>
#include <utility>
#include <vector>

#include "model/TreeEntry.h"
#include "platform/OleData.h"
#include "platform/Types.h"

class CDocument;
class CRuntimeClass;

// Set while the project tree moves an entry by drag and drop: a paste then keeps the ids of the pasted entries
// (no renumbering, no reference renewal, no OnCopyCreated). MoveEntryByDrop sets and clears it.
extern int TreeMoveInProgress;

// The id of a private clipboard format by its registered name ("Folder", "KESTOBedingung", ...).
UINT EntryClipboardFormat(const char* formatName);

// Declares which entry classes may appear inside the clipboard form of an entry class (its child lists),
// by runtime-class name; a class derived from a listed one is accepted as well. Every entry type enters its own
// through its registration (model/TreeEntryFactory.h). Reading an entry creates no object of any other class.
void RegisterClipboardChildClasses(const char* className, std::initializer_list<const char*> childClassNames);

// --- writing and reading -----------------------------------------------------------------------------------

// The entry's full archive form as bytes; FALSE when the entry cannot be written.
BOOL WriteEntryBytes(CTreeEntry* entry, std::vector<BYTE>& bytes);
// A new data source holding the entry's archive form under the format; null when the entry cannot be written.
// The caller owns it.
COleDataSource* CreateEntryDataSource(CTreeEntry* entry, UINT format);
// A new entry of the class read from the block under the format; null when the data object lacks the format or
// the block does not hold exactly one entry of that class. Never throws. The caller owns the entry.
CTreeEntry* ReadEntryFromDataObject(COleDataObject* dataObject, UINT format, const CRuntimeClass* entryClass);
// The same for a class known only by its runtime-class name ("CAsciiTable"); null for an unknown name.
CTreeEntry* ReadEntryFromDataObject(COleDataObject* dataObject, UINT format, const char* className);

// --- the shared steps of paste and drop ---------------------------------------------------------------------

// Whether an entry of the class could be pasted from the data object onto target below parent. Returns TRUE
// when it decided (with *result): a closed document or refused pending edits decide FALSE. Returns FALSE
// (undecided) for format 0, a parent that is not live, a target or parent that refuses drops, or data without
// the format.
BOOL CanPasteFromDataObjectOf(const CRuntimeClass* entryClass, COleDataObject* dataObject, CDocument* document,
                              UINT format, CTreeEntry* target, CTreeEntry* parent, BOOL* result);
BOOL CanPasteFromDataObjectOf(const char* className, COleDataObject* dataObject, CDocument* document, UINT format,
                              CTreeEntry* target, CTreeEntry* parent, BOOL* result);

template <typename T>
BOOL CanPasteFromDataObject(COleDataObject* dataObject, CDocument* document, UINT format, CTreeEntry* target,
                            CTreeEntry* parent, BOOL* result)
{
    return CanPasteFromDataObjectOf(T::GetThisClass(), dataObject, document, format, target, parent, result);
}

// TRUE when the data object holds the format and the entry took it as a child at index 0.
BOOL PasteChildFromDataObject(COleDataObject* dataObject, CTreeEntry* entry, UINT format);
// Inserts the data object's entry right behind entry in its parent's list (siblings). FALSE, with nothing
// changed, for a closed document, refused pending edits, format 0, data without the format, a parent that is not
// live or a missing list.
BOOL PasteBehindEntry(COleDataObject* dataObject, CDocument* document, CTreeEntry* entry, CTreeEntry* parent,
                      CObArray* siblings, UINT format);
// The same, but only for an index of 0 or less: an entry asked to take one of its own type at its beginning puts
// it behind itself.
BOOL PasteBehindEntryAt(COleDataObject* dataObject, CDocument* document, CTreeEntry* entry, CTreeEntry* parent,
                        CObArray* siblings, int index, UINT format);
// Inserts the data object's entry at index 0 of the entry's matching child list. FALSE when *handled is already
// TRUE, for format 0 or data without the format; otherwise *handled becomes TRUE and the result tells whether
// the entry was inserted.
BOOL DropAsChild(COleDataObject* dataObject, CTreeEntry* entry, UINT format, BOOL* handled);

// One child list of a container and the format (and class) of the entries it takes.
struct CClipboardChildList
{
    const char* formatName;  // the private format, e.g. "AsciiTable"
    const char* className;   // the runtime class read from it, e.g. "CAsciiTable"
    CObArray** list;         // the container's list member
};

// Wires an entry read from a data object into the container's list at the index, as every paste does: fresh ids
// (unless a move is in progress), references renewed, the views told, the hooks run, the document modified. The
// container takes the entry over.
void InsertEntryIntoList(CTreeEntry* container, CTreeEntry* entry, CObArray** list, int index);

// The paste of a container at an index: the first child format the data object holds is read into a new entry,
// which gets fresh ids (unless a move is in progress), is inserted into its list at the index and announced.
// Without any child format the data object goes to the container's parent as a sibling paste with the own
// format. FALSE when nothing was inserted.
BOOL InsertChildFromDataObject(CTreeEntry* container, COleDataObject* dataObject, int index,
                               const std::vector<CClipboardChildList>& children, const char* ownFormat);
// The context-menu paste: behind the entry with its own format, else as a child with each child format in order.
BOOL PasteEntryFromClipboard(CTreeEntry* entry, const char* ownFormat, const std::vector<const char*>& childFormats);
// The drop onto an entry: its own format goes right behind it in the parent's list, else the child formats go
// to index 0 of their lists. FALSE when nothing was inserted.
BOOL DropOntoEntry(CTreeEntry* entry, COleDataObject* dataObject, CDocument* document, const char* ownFormat,
                   const std::vector<const char*>& childFormats);
// Whether the entry can take the data object: the (format, class) pairs are asked in order with the entry as
// target and its parent as parent; the first that decides answers. FALSE for a closed document or refused
// pending edits.
BOOL CanInsertEntryFromDataObject(CTreeEntry* entry, COleDataObject* dataObject,
                                  const std::vector<std::pair<const char*, const char*>>& formatsAndClasses);

// The entry's data source on the clipboard. FALSE when the entry could not be written.
BOOL CopyEntryToClipboard(CTreeEntry* entry);

// --- drag and drop in the project tree -------------------------------------------------------------------

// A drop with the copy (or link) effect: the target's DropDataObject, then its OnChanged. The drop's result.
BOOL CopyEntryByDrop(CTreeEntry* target, COleDataObject* dataObject, DROPEFFECT effect, CDocument* document);
// A drop with the move effect. Refuses (FALSE, nothing changed) a target inside the dragged subtree. Otherwise the
// dragged entry is prepared for the move (CPrepareMove, hint 11), taken out of its list while the data object is
// inserted at the target with TreeMoveInProgress set (the copy keeps the ids), and deleted only when the insert
// succeeded; when it failed the dragged entry goes back where it was. A dragged entry that is in no list is
// dropped as a copy.
BOOL MoveEntryByDrop(CTreeEntry* dragged, CTreeEntry* target, COleDataObject* dataObject, CDocument* document);
