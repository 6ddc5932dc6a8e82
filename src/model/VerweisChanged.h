/*
 * A visitor sent down the tree that carries a new text, an old text and a property name, each
 * empty unless given. Entries recognise it through the class id declared by QV_VISITOR_CLASS_ID
 * and read the three strings from it.
 */
#pragma once
// Tells the entries that keep a reference by text that the referenced text changed.

#include "model/Spider.h"

class CVerweisChanged : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    CVerweisChanged(const CString& newText = CString(), const CString& oldText = CString(),
                    const CString& propertyName = CString())
        : m_strNewText(newText), m_strOldText(oldText), m_strPropertyName(propertyName)
    {
    }

    virtual CString GetNewText() const { return m_strNewText; }
    virtual void SetNewText(const CString& value) { m_strNewText = value; }
    virtual CString GetOldText() const { return m_strOldText; }
    virtual void SetOldText(const CString& value) { m_strOldText = value; }
    virtual CString GetPropertyName() const { return m_strPropertyName; }
    virtual void SetPropertyName(const CString& value) { m_strPropertyName = value; }

private:
    CString m_strNewText;
    CString m_strOldText;
    CString m_strPropertyName;
};
