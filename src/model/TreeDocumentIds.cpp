// The tree document's entry ids, its register of attached entries and the test whether a pointer is still a
// live entry of an open document.
#include <climits>
#include <cstdint>

#include "foundation/runtime/Lock.h"
#include "model/DataNote.h"
#include "model/DocTemplate.h"
#include "model/OSpider.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"

CMutex& CTreeDocument::IdMapMutex()
{
    static CMutex mutex;
    return mutex;
}

std::unordered_set<const CTreeDocument*>& CTreeDocument::LiveDocuments()
{
    static std::unordered_set<const CTreeDocument*> documents;
    return documents;
}

BOOL CTreeDocument::IsExistingDocument(const CTreeDocument* document)
{
    if (!document)
        return FALSE;
    CLockMutex lock(IdMapMutex(), -1);
    return LiveDocuments().count(document) ? TRUE : FALSE;
}

std::uint64_t MakeEntryKey(const CTreeDocument* document, int id)
{
    if (!document)
        return 0;
    // Ids fill all 32 bits, so the document number goes above them: a number added into the id's bits would
    // give a large id of one document the key of a small id of another.
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(document->GetDocumentNumber())) << 32) |
           static_cast<std::uint32_t>(id);
}

std::uint64_t EntryKey(const CTreeEntry* entry)
{
    if (!entry || !entry->GetDataNote())
        return 0;
    return MakeEntryKey(entry->FindDocument(), entry->GetDataNote()->GetId());
}

int CTreeDocument::NextEntryId()
{
    if (m_nHighestId < INT_MAX)
        return ++m_nHighestId;
    // A project file may hold the largest id there is. Counting on from it would overflow and hand out ids that
    // entries already hold, so the lowest gap serves, and the highest id stays as the file has it.
    return LowestFreeEntryId();
}

int CTreeDocument::LowestFreeEntryId()
{
    // The id map knows every entry attached so far; the tree also knows those still waiting to be attached.
    std::unordered_set<int> inTree;
    if (CTreeEntry* root = GetRootEntry())
    {
        const auto note = [&](CTreeEntry* entry)
        {
            if (entry->GetDataNote())
                inTree.insert(entry->GetDataNote()->GetId());
            return TRUE;
        };
        note(root);
        ForEachDescendant(root, note);
    }
    int id = 1;
    CTreeEntry* holder = nullptr;
    while (id < INT_MAX && (inTree.count(id) || LookupId(this, id, holder)))
        ++id;
    return id;
}

int CTreeDocument::RaiseHighestId(int id)
{
    if (id > m_nHighestId)
        m_nHighestId = id;
    return id;
}

BOOL CTreeDocument::RegisterEntryId(CTreeEntry* entry)
{
    if (!entry)
        return TRUE;
    CTreeDocument* mainDocument = GetMainDocument(entry->FindDocument());
    if (!IsOpenTreeDocument(mainDocument))
        return TRUE;
    const std::uint64_t key = EntryKey(entry);
    if (key == 0)
        return TRUE;
    CLockMutex lock(IdMapMutex(), -1);
    mainDocument->m_idMap[key] = entry;
    return TRUE;
}

CTreeEntry* CTreeDocument::FindEntryById(int id)
{
    CTreeEntry* found = nullptr;
    if (LookupId(this, id, found) && found)
        return found;
    CTreeEntry* root = GetRootEntry();
    if (root && IsLiveTreeEntry(root) && root->GetDataNote() && root->GetDataNote()->GetId() == id)
        return root;
    return nullptr;
}

BOOL CTreeDocument::LookupId(CTreeDocument* document, int id, CTreeEntry*& found)
{
    found = nullptr;
    CTreeDocument* mainDocument = GetMainDocument(this);
    if (!IsOpenTreeDocument(mainDocument))
        return FALSE;
    auto it = mainDocument->m_idMap.find(MakeEntryKey(document, id));
    if (it == mainDocument->m_idMap.end())
        return FALSE;
    found = it->second;
    return TRUE;
}

BOOL CTreeDocument::RemoveEntryId(CTreeEntry* entry)
{
    if (!IsLiveTreeEntry(entry))
        return FALSE;
    CTreeDocument* mainDocument = GetMainDocument(this);
    const std::uint64_t key = EntryKey(entry);
    CLockMutex lock(IdMapMutex(), -1);
    auto it = mainDocument->m_idMap.find(key);
    if (it == mainDocument->m_idMap.end() || it->second != entry)
        return FALSE;
    mainDocument->m_idMap.erase(it);
    return TRUE;
}

BOOL CTreeDocument::ContainsEntry(CTreeEntry* entry)
{
    CTreeDocument* mainDocument = GetMainDocument(this);
    for (const auto& pair : mainDocument->m_idMap)
    {
        if (pair.second == entry)
            return TRUE;
    }
    return FALSE;
}

void CTreeDocument::RegisterAttached(CTreeEntry* entry)
{
    m_attached.insert(static_cast<const CObject*>(entry));
}

BOOL CTreeDocument::IsAttached(const CObject* entry) const
{
    return m_attached.count(entry) ? TRUE : FALSE;
}

void CTreeDocument::UnregisterAttached(CTreeEntry* entry)
{
    m_attached.erase(static_cast<const CObject*>(entry));
}

void CTreeDocument::ForgetEntry(CTreeEntry* entry)
{
    m_attached.erase(static_cast<const CObject*>(entry));
    CLockMutex lock(IdMapMutex(), -1);
    std::unordered_set<CTreeDocument*> seen;
    for (CTreeDocument* document = this; document && LiveDocuments().count(document) && seen.insert(document).second;
         document = document->m_pParentDocument)
    {
        const std::uint64_t key = EntryKey(entry);
        auto it = document->m_idMap.find(key);
        if (it != document->m_idMap.end() && it->second == entry)
            document->m_idMap.erase(it);
    }
}

// --- the live-entry test ----------------------------------------------------------------------------------

namespace
{
// How deep the live-entry searches of this thread are nested.
thread_local int t_searchDepth = 0;

class CSearchDepth
{
public:
    CSearchDepth() { ++t_searchDepth; }
    ~CSearchDepth() { --t_searchDepth; }
    CSearchDepth(const CSearchDepth&) = delete;
    CSearchDepth& operator=(const CSearchDepth&) = delete;
};

std::vector<CTreeDocument*> OpenTreeDocuments()
{
    std::vector<CTreeDocument*> documents;
    for (CDocument* document : GetOpenDocuments())
    {
        if (auto* treeDocument = DynamicDownCast<CTreeDocument>(document))
            documents.push_back(treeDocument);
    }
    return documents;
}

BOOL InAnyRegister(const std::vector<CTreeDocument*>& documents, const CObject* entry)
{
    for (CTreeDocument* document : documents)
    {
        if (document->IsAttached(entry))
            return TRUE;
    }
    return FALSE;
}

// Walks every tree without changing any document; used while an outer search is under way.
BOOL InAnyTree(const std::vector<CTreeDocument*>& documents, const CObject* entry)
{
    for (CTreeDocument* document : documents)
    {
        CTreeEntry* root = document->GetRootEntry();
        if (!root)
            continue;
        if (root == entry)
            return TRUE;
        BOOL met = FALSE;
        ForEachDescendant(root,
                          [&](CTreeEntry* descendant)
                          {
                              if (descendant == entry)
                                  met = TRUE;
                              return met ? FALSE : TRUE;
                          });
        if (met)
            return TRUE;
    }
    return FALSE;
}
}  // namespace

BOOL IsKnownToOpenDocument(const CObject* entry)
{
    const std::vector<CTreeDocument*> documents = OpenTreeDocuments();
    for (CTreeDocument* document : documents)
    {
        if (document->IsAttached(entry))
            return TRUE;
        CTreeEntry* root = document->GetRootEntry();
        if (root && !IsOpenTreeDocument(root->FindDocument()))
        {
            document->AttachRoot();
            if (document->IsAttached(entry))
                return TRUE;
        }
    }

    if (t_searchDepth > 0)
    {
        // A search is already running on this thread (a walk reached code that asks again). Answer from the
        // trees as they stand, without touching the id maps the outer search is filling; deeper still, the
        // registers alone answer, so the nesting cannot run away.
        if (t_searchDepth > 1)
            return InAnyRegister(documents, entry);
        CSearchDepth depth;
        return InAnyTree(documents, entry);
    }

    CSearchDepth depth;
    for (CTreeDocument* document : documents)
    {
        if (document->IsIdMapComplete())
            continue;
        CTreeEntry* root = document->GetRootEntry();
        BOOL met = root == entry;
        if (root)
        {
            document->RegisterEntryId(root);
            ForEachDescendant(root,
                              [&](CTreeEntry* descendant)
                              {
                                  document->RegisterEntryId(descendant);
                                  if (descendant == entry)
                                      met = TRUE;
                                  return TRUE;
                              });
        }
        document->SetIdMapComplete(1);
        if (met)
            return TRUE;
    }
    return FALSE;
}

BOOL IsLiveTreeEntry(const CObject* entry)
{
    if (!entry || entry == reinterpret_cast<const CObject*>(static_cast<INT_PTR>(-1)))
        return FALSE;
    return IsKnownToOpenDocument(entry);
}
