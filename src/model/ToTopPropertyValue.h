#pragma once
// Asks the ancestors for the value of a property: the first entry on the way up with a non-empty value
// answers ("leerwert" stands for an empty value) and the request goes no higher.

#include "model/ToTop.h"
#include "model/TreeEntry.h"

class CToTopPropertyValue : public CToTop
{
    QV_VISITOR_CLASS_ID

public:
    CToTopPropertyValue(const CString& propertyName = CString(), const CString& value = CString())
        : m_strPropertyName(propertyName), m_strValue(value)
    {
    }

    virtual CString GetPropertyName() const { return m_strPropertyName; }
    virtual void SetPropertyName(const CString& value) { m_strPropertyName = value; }
    virtual CString GetValue() const { return m_strValue; }
    virtual void SetValue(const CString& value) { m_strValue = value; }
    std::optional<BOOL> VisitEntry(CTreeEntry* entry) override
    {
        const CString value = entry->GetProperty(GetPropertyName());
        if (value.IsEmpty())
            return std::nullopt;
        SetValue(value == "leerwert" ? CString() : value);
        return TRUE;
    }

private:
    CString m_strPropertyName;
    CString m_strValue;
};
