#pragma once
// Asks the root for the names of every entry of a type, through the document's reference cache.

#include "model/ToTop.h"

class CTopReferenzCombobox : public CToTop
{
    QV_VISITOR_CLASS_ID

public:
    CTopReferenzCombobox(const CString& typeName = CString(), const CString& secondText = CString(),
                         CStringArray* targetList = nullptr)
        : m_strTypeName(typeName), m_strSecondText(secondText), m_pTargetList(targetList)
    {
    }

    virtual CString GetTypeName() const { return m_strTypeName; }
    virtual void SetTypeName(const CString& value) { m_strTypeName = value; }
    virtual CString GetSecondText() const { return m_strSecondText; }
    virtual void SetSecondText(const CString& value) { m_strSecondText = value; }
    virtual CStringArray* GetTargetList() const { return m_pTargetList; }
    virtual void SetTargetList(CStringArray* value) { m_pTargetList = value; }
    // The names of every entry of the type below the root.
    void VisitRoot(CTreeEntry* root) override;

private:
    CString m_strTypeName;
    CString m_strSecondText;
    CStringArray* m_pTargetList;
};
