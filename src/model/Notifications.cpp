/*
 * Each registry is a function-local static created on first use, so senders and listeners in any
 * translation unit reach the same one whatever the order of static initialisation. Each Fire
 * function passes its arguments unchanged to its registry's Fire.
 */
#include "model/Notifications.h"

CDocumentNotifyRegistry& DocumentOpenedRegistry()
{
    static CDocumentNotifyRegistry registry;
    return registry;
}

CDocumentNotifyRegistry& DocumentClosedRegistry()
{
    static CDocumentNotifyRegistry registry;
    return registry;
}

CTreeEntryNotifyRegistry& EntryRemovedRegistry()
{
    static CTreeEntryNotifyRegistry registry;
    return registry;
}

CTreeEntryNotifyRegistry& EntryChangedRegistry()
{
    static CTreeEntryNotifyRegistry registry;
    return registry;
}

CTreeEntryNotifyRegistry& EntrySelectedRegistry()
{
    static CTreeEntryNotifyRegistry registry;
    return registry;
}

CTreeEntryNotifyRegistry& SpareEntryRegistry()
{
    static CTreeEntryNotifyRegistry registry;
    return registry;
}

// Fires the opened registry, the event of a created or opened document.
void FireDocumentEvent(CTreeDocument* document)
{
    DocumentOpenedRegistry().Fire(document);
}

void FireDocumentClosed(CTreeDocument* document)
{
    DocumentClosedRegistry().Fire(document);
}

void FireEntryRemoved(CTreeEntry* entry, int value)
{
    EntryRemovedRegistry().Fire(entry, value);
}

void FireEntryChanged(CTreeEntry* entry, int value)
{
    EntryChangedRegistry().Fire(entry, value);
}

void FireEntrySelected(CTreeEntry* entry, int value)
{
    EntrySelectedRegistry().Fire(entry, value);
}

// Reaches only the listeners of the spare registry; the value is passed through unchanged.
void FireSpareEntryEvent(CTreeEntry* entry, int value)
{
    SpareEntryRegistry().Fire(entry, value);
}
