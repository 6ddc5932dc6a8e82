/*
 * Keeps each text once: a std::set answers membership, and a CStringArray keeps the order of first
 * adding, which ForEach walks.
 */
#include "foundation/containers/UniqueStr.h"

#include <vector>

void CUniqueStr::Add(const CString& text)
{
    // insert reports a text as new only once, so the order array never gets a duplicate; the
    // second Apple in the self-test is dropped.
    if (m_lookup.insert(text).second)
        m_order.Add(text);
}

BOOL CUniqueStr::Contains(const CString& text) const
{
    return m_lookup.count(text) ? TRUE : FALSE;
}

void CUniqueStr::ForEach(const std::function<void(const CString&)>& action) const
{
    for (const CString& text : m_order)
        action(text);
}

BOOL CTest_UniqueStr::Test_UniqueStr()
{
    CUniqueStr texts;
    for (const char* text : {"Apple", "Banana", "Cherry", "Apple"})
        texts.Add(text);
    if (!texts.Contains("Apple") || !texts.Contains("Banana") || !texts.Contains("Cherry") || texts.Contains("Durian"))
        return FALSE;
    std::vector<CString> seen;
    texts.ForEach([&seen](const CString& text) { seen.push_back(text); });
    return seen == std::vector<CString>{"Apple", "Banana", "Cherry"};
}

REGISTER_SELFTEST(CTest_UniqueStr, Test_UniqueStr)
