/*
 * Keeps, for each main document, a cache of reference-name lists keyed by type name, stored as a
 * document attachment under the text of the interface id. GetReferenceNames either serves a cached
 * list with duplicates dropped, or builds one by sending a CReferenzCombobox visit from the root
 * and stores a copy of it. InvalidateReferenceNames drops the list of one type, so the next
 * request rebuilds it.
 */
#include "model/ReferenzComboboxCache.h"

#include "foundation/containers/UniqueStr.h"
#include "foundation/numbers/NumberFormat.h"
#include "model/ReferenzCombobox.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"

IMPLEMENT_DYNAMIC(IReferenzComboboxCache, CObject)

namespace
{
const int s_cacheInterfaceId = IReferenzComboboxCache::InterfaceId();

// Looked up among the document's attachments directly: the project document answers no interface queries, and a
// cache it did not find would be made again, and the old one lost, on every request.
IReferenzComboboxCache* FindCache(CTreeDocument* document)
{
    return DynamicDownCast<IReferenzComboboxCache>(
        document->GetAttachment(IntToStr(IReferenzComboboxCache::InterfaceId())));
}
}  // namespace

int IReferenzComboboxCache::InterfaceId()
{
    // The id is drawn once, on the first call, and stays the same for the rest of the run, so the
    // attachment key stays stable.
    static const int id = []
    {
        int drawn = 0;
        NewInterfaceId(drawn);
        return drawn;
    }();
    return id;
}

IReferenzComboboxCache::~IReferenzComboboxCache()
{
    // The cache owns its lists and deletes them when it is destroyed.
    for (auto& pair : m_lists)
        delete pair.second;
}

BOOL IReferenzComboboxCache::RemoveList(const CString& typeName, BOOL deleteIt)
{
    auto it = m_lists.find(typeName);
    if (it == m_lists.end())
        return FALSE;
    if (deleteIt)
        delete it->second;
    m_lists.erase(it);
    return TRUE;
}

BOOL IReferenzComboboxCache::RemoveFirstList(BOOL deleteIt)
{
    if (m_lists.empty())
        return FALSE;
    return RemoveList(m_lists.begin()->first, deleteIt);
}

void IReferenzComboboxCache::GetTypeNames(CStringArray& typeNames) const
{
    for (const auto& pair : m_lists)
        typeNames.Add(pair.first);
}

void IReferenzComboboxCache::ForEachList(const std::function<void(CReferenzComboboxContainer*, const CString&)>& action)
{
    for (auto& pair : m_lists)
        action(pair.second, pair.first);
}

void IReferenzComboboxCache::SetList(const CString& typeName, CReferenzComboboxContainer* list)
{
    // Replaces any earlier list under the same type name without deleting it.
    m_lists[typeName] = list;
}

CReferenzComboboxContainer* IReferenzComboboxCache::FindList(const CString& typeName) const
{
    auto it = m_lists.find(typeName);
    return it == m_lists.end() ? nullptr : it->second;
}

BOOL GetReferenceNames(const CString& typeName, CTreeEntry* entry, CStringArray& names)
{
    // names is emptied first, so a FALSE result leaves the caller with an empty array.
    names.RemoveAll();
    CTreeDocument* document = entry ? entry->GetMainDocument() : nullptr;
    if (!document)
        return FALSE;
    IReferenzComboboxCache* cache = FindCache(document);
    if (!cache)
    {
        // The new cache is attached so that the next request finds it.
        cache = new IReferenzComboboxCache(document);
        document->SetAttachment(IntToStr(IReferenzComboboxCache::InterfaceId()), cache);
    }
    if (CReferenzComboboxContainer* list = cache->FindList(typeName))
    {
        // Duplicates are dropped on each read: stored names A, B, A come back as A, B.
        CUniqueStr seen;
        for (const CString& name : list->GetNames())
        {
            if (seen.Contains(name))
                continue;
            seen.Add(name);
            names.Add(name);
        }
        return TRUE;
    }
    CTreeEntry* root = document->GetRootEntry();
    if (!root)
        return FALSE;
    CReferenzCombobox visitor(typeName, &names);
    root->AcceptSpider(&visitor);
    CReferenzComboboxContainer* list = new CReferenzComboboxContainer;
    // The cache stores its own copy, so the caller's array stays the caller's.
    list->GetNames().Copy(names);
    cache->SetList(typeName, list);
    return TRUE;
}

void InvalidateReferenceNames(CTreeEntry* entry, const CString& typeName)
{
    CTreeDocument* document = entry ? entry->GetMainDocument() : nullptr;
    if (!document)
        return;
    // Only the list of the given type is dropped; nothing happens when no cache was ever made.
    if (IReferenzComboboxCache* cache = FindCache(document))
        cache->RemoveList(typeName, TRUE);
}
