#pragma once
// The reference combo-box cache of a document: per type name, the names of the project's entries of that
// type, collected once by a visitor over the whole project and then kept for the life of the document. It
// is attached to the document under the decimal text of its interface id.

#include <functional>
#include <map>

#include "foundation/runtime/Interface.h"
#include "model/ReferenzComboboxContainer.h"

class CTreeDocument;
class CTreeEntry;

class IReferenzComboboxCache : public CInterface
{
    DECLARE_DYNAMIC(IReferenzComboboxCache)

public:
    explicit IReferenzComboboxCache(CTreeDocument* owner = nullptr) : m_pOwner(owner) {}
    IReferenzComboboxCache(const IReferenzComboboxCache&) = delete;
    IReferenzComboboxCache& operator=(const IReferenzComboboxCache&) = delete;
    // Deletes the lists it holds.
    ~IReferenzComboboxCache() override;

    CString GetInterfaceName() const override { return "IReferenzComboboxCache"; }

    // Removes the list of the type name, deleting it when asked. FALSE when there is none.
    virtual BOOL RemoveList(const CString& typeName, BOOL deleteIt);
    virtual BOOL RemoveFirstList(BOOL deleteIt);
    virtual void GetTypeNames(CStringArray& typeNames) const;
    virtual void ForEachList(const std::function<void(CReferenzComboboxContainer*, const CString&)>& action);

    // Stores or replaces the list of the type name; a replaced list is not deleted.
    void SetList(const CString& typeName, CReferenzComboboxContainer* list);
    CReferenzComboboxContainer* FindList(const CString& typeName) const;
    CTreeDocument* GetOwner() const { return m_pOwner; }

    // The interface id of the cache, drawn at start-up.
    static int InterfaceId();

private:
    CTreeDocument* m_pOwner;
    std::map<CString, CReferenzComboboxContainer*> m_lists;
};

// The names of the entries of the type in the project of the entry's main document: the first request of a
// type collects them in tree order (duplicates included) and keeps them; later requests return the kept
// names without duplicates. FALSE without main document, or when a first request finds no root.
BOOL GetReferenceNames(const CString& typeName, CTreeEntry* entry, CStringArray& names);
// Drops the kept names of the type in the cache of the entry's main document.
void InvalidateReferenceNames(CTreeEntry* entry, const CString& typeName);
