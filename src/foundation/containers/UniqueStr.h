#pragma once
// A set of texts that remembers the order in which they were first added. Texts compare exactly.

#include <functional>
#include <set>

#include "platform/SelfTest.h"
#include "platform/String.h"

class CUniqueStr
{
public:
    CUniqueStr() = default;
    virtual ~CUniqueStr() = default;

    // Adds the text unless it is present.
    void Add(const CString& text);
    BOOL Contains(const CString& text) const;
    // Calls the action with each text in the order of adding.
    void ForEach(const std::function<void(const CString&)>& action) const;

private:
    std::set<CString> m_lookup;
    CStringArray m_order;
};

class CTest_UniqueStr : public CSelfTestBase
{
public:
    BOOL Test_UniqueStr();
};
