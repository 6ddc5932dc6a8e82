/*
 * Implements the owning code-to-text map on a std::map, so GetKeys, ForEach and RemoveFirst follow
 * key order. Items live on the heap and the map holds their pointers. The destructor and
 * RemoveAll(TRUE) delete every item, Remove and RemoveFirst delete only when asked, and SetAt
 * never deletes. Add trims both key and value, while Lookup, HasKey and Remove use the key exactly
 * as given.
 */
#include "foundation/containers/Dictionary.h"

CDictionary::~CDictionary()
{
    RemoveAll(TRUE);
}

BOOL CDictionary::Remove(const CString& key, BOOL deleteItem)
{
    auto it = m_map.find(key);
    if (it == m_map.end())
        return FALSE;
    if (deleteItem)
        delete it->second;
    m_map.erase(it);
    return TRUE;
}

BOOL CDictionary::RemoveFirst(BOOL deleteItem)
{
    if (m_map.empty())
        return FALSE;
    auto it = m_map.begin();
    if (deleteItem)
        delete it->second;
    m_map.erase(it);
    return TRUE;
}

void CDictionary::GetKeys(CStringArray& keys) const
{
    for (const auto& [key, item] : m_map)
        keys.Add(key);
}

void CDictionary::ForEach(const std::function<void(CDictionaryItem*, const CString&)>& action) const
{
    for (const auto& [key, item] : m_map)
        action(item, key);
}

void CDictionary::Add(const CString& key, const CString& value)
{
    CString trimmedKey = key;
    trimmedKey.Trim();
    // The presence check uses the trimmed key. So Add(" ABC", ...) after Add("ABC", ...) keeps the
    // first item and allocates nothing.
    if (m_map.count(trimmedKey))
        return;
    CString trimmedValue = value;
    trimmedValue.Trim();
    m_map[trimmedKey] = new CDictionaryItem(trimmedValue, trimmedKey);
}

CDictionaryItem* CDictionary::Lookup(const CString& key) const
{
    auto it = m_map.find(key);
    return it == m_map.end() ? nullptr : it->second;
}

BOOL CDictionary::HasKey(const CString& key) const
{
    return m_map.count(key) ? TRUE : FALSE;
}

void CDictionary::SetAt(const CString& key, CDictionaryItem* item)
{
    m_map[key] = item;
}

CString CDictionary::Translate(const CString& text) const
{
    CString result = text;
    CString code = text;
    code.Trim();
    // An empty code has no occurrences to replace.
    if (code.IsEmpty())
        return result;
    // Only the trimmed text is looked up. So "  ABC" finds "ABC", and Replace turns "  ABC" into "
    // Text für ABC", which is the case the self-test checks.
    if (const CDictionaryItem* item = Lookup(code))
        result.Replace(code, item->GetValue());
    return result;
}

void CDictionary::RemoveAll(BOOL deleteItems)
{
    if (deleteItems)
    {
        for (auto& [key, item] : m_map)
            delete item;
    }
    m_map.clear();
}

BOOL CTest_Dictionary::Test_Dictionary()
{
    CDictionary dictionary;
    dictionary.Add("ABC", "Text für ABC");
    dictionary.Add("DEF", "Text für DEF");
    return dictionary.Translate("ABC") == "Text für ABC" && dictionary.Translate("  ABC") == "  Text für ABC";
}

REGISTER_SELFTEST(CTest_Dictionary, Test_Dictionary)
