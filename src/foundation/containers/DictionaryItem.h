#pragma once
// One entry of a CDictionary: a code and the text it stands for.

#include "platform/Object.h"
#include "platform/String.h"

class CDictionaryItem : public CObject
{
public:
    CDictionaryItem() = default;
    CDictionaryItem(const CString& value, const CString& key) : m_strValue(value), m_strKey(key) {}

    const CString& GetValue() const { return m_strValue; }
    void SetValue(const CString& value) { m_strValue = value; }
    const CString& GetKey() const { return m_strKey; }
    void SetKey(const CString& key) { m_strKey = key; }

private:
    CString m_strValue;
    CString m_strKey;
};
