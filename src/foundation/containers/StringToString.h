#pragma once
// A serialisable pair of texts. Its archive form is the version (1), the key and the value.

#include "platform/Object.h"
#include "platform/String.h"

class CStringToString : public CObject
{
    DECLARE_SERIAL(CStringToString)

public:
    CStringToString() = default;
    CStringToString(const CStringToString& other);
    CStringToString& operator=(const CStringToString& other);
    bool operator==(const CStringToString& other) const;
    bool operator!=(const CStringToString& other) const { return !(*this == other); }

    void Serialize(CArchive& ar) override;

    virtual CString GetKey() const { return m_strKey; }
    virtual void SetKey(const CString& key) { m_strKey = key; }
    virtual CString GetValue() const { return m_strValue; }
    virtual void SetValue(const CString& value) { m_strValue = value; }
    // Empties key and value and sets the current version back to 1.
    virtual void Clear();
    // A new pair equal to this one, owned by the caller.
    virtual CStringToString* Clone() const;

private:
    CString m_strKey;
    CString m_strValue;
    int m_nCurrentVersion = 1;
    int m_nStoreVersion = 1;
};

// Reads a pair that the archive's object writer stored; another class is an archive error.
void ReadStringToString(CArchive& ar, CStringToString*& pair);
