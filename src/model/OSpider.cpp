/*
 * Wraps the callable in a COSpider and sends it to the entry's children.
 */
#include "model/OSpider.h"

#include "model/TreeEntry.h"

void ForEachDescendant(CTreeEntry* entry, const COSpider::Callable& callable)
{
    if (!entry)
        return;
    COSpider visitor(callable);
    entry->SpiderChildren(&visitor);
}
