#pragma once
// Collects the names of every entry of a type for a reference combo box.

#include "model/Spider.h"
#include "platform/String.h"

class CReferenzCombobox : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    CReferenzCombobox(const CString& typeName = CString(), CStringArray* targetList = nullptr)
        : m_strTypeName(typeName), m_pTargetList(targetList)
    {
    }

    virtual CString GetTypeName() const { return m_strTypeName; }
    virtual void SetTypeName(const CString& value) { m_strTypeName = value; }
    virtual CStringArray* GetTargetList() const { return m_pTargetList; }
    virtual void SetTargetList(CStringArray* value) { m_pTargetList = value; }

private:
    CString m_strTypeName;
    CStringArray* m_pTargetList;
};
