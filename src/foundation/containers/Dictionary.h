#pragma once
// A dictionary from codes to texts, used to translate codes. Keys compare exactly (case-sensitive). The
// dictionary owns its items. Iteration runs in key order (code-point order).

#include <functional>
#include <map>

#include "foundation/containers/DictionaryItem.h"
#include "platform/SelfTest.h"
#include "platform/String.h"

class CDictionary
{
public:
    CDictionary() = default;
    CDictionary(const CDictionary&) = delete;
    CDictionary& operator=(const CDictionary&) = delete;
    // Deletes every item.
    virtual ~CDictionary();

    // Deletes the item when asked and removes the key; FALSE when the key is absent.
    virtual BOOL Remove(const CString& key, BOOL deleteItem);
    // Removes the first association in iteration order; FALSE when the dictionary is empty.
    virtual BOOL RemoveFirst(BOOL deleteItem);
    // Appends every key to the array, in iteration order.
    virtual void GetKeys(CStringArray& keys) const;
    virtual void ForEach(const std::function<void(CDictionaryItem*, const CString&)>& action) const;

    // Stores the trimmed value under the trimmed key; a key that is present keeps its first value.
    void Add(const CString& key, const CString& value);
    // The item under the key, or null.
    CDictionaryItem* Lookup(const CString& key) const;
    BOOL HasKey(const CString& key) const;
    int GetCount() const { return static_cast<int>(m_map.size()); }
    // Stores the item under the key; an item stored there before is replaced, not deleted.
    void SetAt(const CString& key, CDictionaryItem* item);
    // When the text without surrounding white space is a key, every occurrence of it in the text is replaced
    // by the key's value, so the white space around the code stays.
    CString Translate(const CString& text) const;
    void RemoveAll(BOOL deleteItems);

private:
    std::map<CString, CDictionaryItem*> m_map;
};

class CTest_Dictionary : public CSelfTestBase
{
public:
    BOOL Test_Dictionary();
};
