#pragma once
// Looks for the entry of a selection (e.g. "FormularlayoutAuswahl") whose display text equals the sought
// text; a matching entry stores itself as the result. The ids, when given, tell how near a candidate lies
// to the path they name.

#include "model/IdArray.h"
#include "model/Spider.h"

class CTreeEntry;

class CFindTreeEntryAuswahl : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    CFindTreeEntryAuswahl(const CString& selectionName = CString(), const CString& soughtText = CString(),
                          CTreeEntry* result = nullptr)
        : m_strSelectionName(selectionName), m_strSoughtText(soughtText), m_pResult(result)
    {
    }

    virtual CIdArray& GetIds() { return m_ids; }
    virtual void SetIds(const CIdArray& ids) { m_ids = ids; }
    virtual int GetValue() const { return m_nValue; }
    virtual void SetValue(int value) { m_nValue = value; }
    virtual CString GetSelectionName() const { return m_strSelectionName; }
    virtual void SetSelectionName(const CString& name) { m_strSelectionName = name; }
    virtual CString GetSoughtText() const { return m_strSoughtText; }
    virtual void SetSoughtText(const CString& text) { m_strSoughtText = text; }
    virtual CTreeEntry* GetResult() const { return m_pResult; }
    virtual void SetResult(CTreeEntry* result) { m_pResult = result; }

private:
    CIdArray m_ids;
    int m_nValue = 0;
    CString m_strSelectionName;
    CString m_strSoughtText;
    CTreeEntry* m_pResult;
};
