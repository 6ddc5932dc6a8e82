#pragma once
// What every entry type shares: its context menu as data with the three commands "Kopieren", "Löschen" and
// "Einfügen", the handling of those commands, copy, paste and drop by what the type registered (the children a
// paste puts into its lists, model/TreeEntryFactory.h), the delete command with its confirmation, class tests by
// class name (the table classes register themselves, so the containers need not know them) and the typed child
// lists of the archive form. CTreeEntry answers with these for every registered type; a type that needs
// something else overrides the entry operation.

#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/OleData.h"
#include "platform/String.h"
#include "platform/Types.h"

class CArchive;
class CDocument;
class CMenu;
class CObArray;
class CObject;
class CTreeEntry;
struct TreeEntryType;

using ContextMenuItems = std::initializer_list<std::pair<UINT, const char*>>;

// --- the shared commands ----------------------------------------------------------------------------------

// Rebuilds the menu: "Kopieren", "Löschen" and "Einfügen" under the three ids from copyCommand on (none when it
// is 0), then the type's own items, all in one popup as BuildEntryContextMenu makes it.
void BuildSharedContextMenu(CMenu& menu, UINT copyCommand, ContextMenuItems ownItems);
void BuildSharedContextMenu(CMenu& menu, UINT copyCommand, const std::vector<std::pair<UINT, const char*>>& ownItems);
// Runs the command when it is one of the three from copyCommand on: the entry's CopyToClipboard, the delete with
// confirmation, or its PasteFromClipboard. TRUE when it was one of them.
BOOL RunSharedEntryCommand(CTreeEntry* entry, UINT copyCommand, UINT commandId);

// Copy, paste and drop of a registered type: its own clipboard format is its type name, its children those of
// its registration, each put into its list by name.
BOOL InsertRegisteredEntryFromDataObject(CTreeEntry* entry, const TreeEntryType& type, COleDataObject* dataObject,
                                         int index);
BOOL DropOntoRegisteredEntry(CTreeEntry* entry, const TreeEntryType& type, COleDataObject* dataObject,
                             CDocument* document);
void PasteRegisteredEntryFromClipboard(CTreeEntry* entry, const TreeEntryType& type);
// The children first, in their order, then the entry's own class.
BOOL CanInsertIntoRegisteredEntry(CTreeEntry* entry, const TreeEntryType& type, COleDataObject* dataObject);
COleDataSource* CreateRegisteredDataSource(CTreeEntry* entry);

// --- the parts of the commands ----------------------------------------------------------------------------

// Rebuilds the menu: one popup "&Popupmenü" holding the items (id 0 is a separator), all enabled, tidied.
void BuildEntryContextMenu(CMenu& menu, const std::vector<std::pair<UINT, const char*>>& items);
// Refuses while background work runs ("Eintrag kann nicht gelöscht werden"); otherwise asks "Eintrag wirklich
// löschen?" for an entry in a list and removes it on Yes. TRUE when the entry was deleted.
BOOL DeleteEntryWithConfirmation(CTreeEntry* entry);
// TRUE when the object is of the class registered under the name (e.g. "CAsciiTable") or derived from it.
BOOL IsObjectOfClass(const CObject* object, const char* className);
// Reads one array object and appends its elements of the class to the list, linked to the owner and attached
// to its document; other elements are deleted. Nothing without lists.
void ReadTypedList(CTreeEntry* owner, CArchive& ar, CObArray* list, const char* className, BOOL withLists);
// Writes the list as one array object. Nothing without lists. The list itself is written, not a temporary
// copy: the archive tells objects apart by address, and a temporary array could take the address of an
// earlier one and be written as a mere reference to it.
void WriteTypedList(CArchive& ar, const CObArray* list, BOOL withLists);
// Deletes the list's entries from the first to the last, each on its own: an error while deleting one is
// reported and the others still go. The list is emptied.
void DeleteEntriesInOrder(CObArray* list);
