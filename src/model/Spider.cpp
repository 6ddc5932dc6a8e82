/*
 * The base visitor's ways of reaching entries. Each one first checks its target (null, or not
 * live), then hands the visitor to an entry through AcceptSpider or SpiderChildren, and the entry
 * passes it on downward from there.
 */
#include "model/Spider.h"

#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "platform/ObArray.h"

BOOL CSpider::IsTarget(CSpider*, CTreeEntry*)
{
    return TRUE;
}

void CSpider::SendFromRoot(CSpider* visitor, CTreeEntry* entry)
{
    if (!IsLiveTreeEntry(entry))
        return;
    CTreeEntry* root = entry;
    // The climb ends at the first entry without a parent, and that entry receives the visitor.
    while (root->GetParent())
        root = root->GetParent();
    root->AcceptSpider(visitor);
}

BOOL CSpider::SendTo(CTreeEntry* entry)
{
    return entry ? entry->AcceptSpider(this) : FALSE;
}

BOOL CSpider::SendToLiveEntry(CTreeEntry* entry)
{
    return IsLiveTreeEntry(entry) ? entry->AcceptSpider(this) : FALSE;
}

BOOL CSpider::SendToChildren(CTreeEntry* entry)
{
    return IsLiveTreeEntry(entry) ? entry->SpiderChildren(this) : FALSE;
}

void CSpider::SendToDocumentRoot(CTreeEntry* entry)
{
    if (!entry)
        return;
    CTreeDocument* document = entry->FindDocument();
    if (!document)
        return;
    if (CTreeEntry* root = document->GetRootEntry())
        root->AcceptSpider(this);
}

void CSpider::SendToListsUpward(CTreeEntry* entry, const CString& listName, BOOL firstOnly)
{
    if (!IsLiveTreeEntry(entry))
        return;
    for (CTreeEntry* level = entry; level; level = level->GetParent())
    {
        CObArray* list = level->GetChildList(listName);
        // A level without a child list of that name is skipped, and the climb goes on to its
        // parent.
        if (!list)
            continue;
        for (int i = 0; i < list->GetSize(); ++i)
        {
            CTreeEntry* child = DynamicDownCast<CTreeEntry>(list->GetAt(i));
            // Objects in the list that are not entries are passed over and do not count as the
            // first.
            if (!child)
                continue;
            child->AcceptSpider(this);
            // firstOnly ends the whole walk, not just this level, so no ancestor's list is visited
            // afterwards.
            if (firstOnly)
                return;
        }
    }
}
