#pragma once
// What the project and the folder share: their context menus as data, the delete command with its
// confirmation, class tests by class name (the table classes register themselves, so the containers need
// not know them) and the typed child lists of the archive form.

#include <initializer_list>
#include <utility>

#include "platform/String.h"
#include "platform/Types.h"

class CArchive;
class CMenu;
class CObArray;
class CObject;
class CTreeEntry;

// Rebuilds the menu: one popup "&Popupmenü" holding the items (id 0 is a separator), all enabled, tidied.
void BuildEntryContextMenu(CMenu& menu, std::initializer_list<std::pair<UINT, const char*>> items);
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
// The last entry shown in the tree before the child, walking the lists in order; the child's own list does
// not matter.
CTreeEntry* PreviousShownChildIn(std::initializer_list<CObArray*> lists, const CTreeEntry* child);
