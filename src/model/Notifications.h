#pragma once
// The six registries through which components that are not views of a document learn about documents that
// open or close and entries that are removed, changed or selected. A component registers under its own
// address and must unregister before it is destroyed. Every sender passes the value 0 to entry listeners.

#include "model/DocumentNotify.h"
#include "model/NotifyRegistry.h"
#include "model/TreeEntryNotify.h"

using CDocumentNotifyRegistry = CNotifyRegistry<CDocumentNotify>;
using CTreeEntryNotifyRegistry = CNotifyRegistry<CTreeEntryNotify>;

// A tree document was created or opened.
CDocumentNotifyRegistry& DocumentOpenedRegistry();
// A tree document closes; a listener hears it twice for a document that is closed and then destroyed.
CDocumentNotifyRegistry& DocumentClosedRegistry();
// An entry left the tree.
CTreeEntryNotifyRegistry& EntryRemovedRegistry();
// An entry's values changed.
CTreeEntryNotifyRegistry& EntryChangedRegistry();
// An entry was selected.
CTreeEntryNotifyRegistry& EntrySelectedRegistry();
// Kept for listeners of an event that nothing fires.
CTreeEntryNotifyRegistry& SpareEntryRegistry();

void FireDocumentEvent(CTreeDocument* document);
void FireDocumentClosed(CTreeDocument* document);
void FireEntryRemoved(CTreeEntry* entry, int value);
void FireEntryChanged(CTreeEntry* entry, int value);
void FireEntrySelected(CTreeEntry* entry, int value);
void FireSpareEntryEvent(CTreeEntry* entry, int value);
