#pragma once
// Hands each entry with the value to the document's OnDataToUser.

#include "model/Spider.h"

class CDataToUser : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    explicit CDataToUser(int value = 0) : m_nValue(value) {}

    virtual int GetValue() const { return m_nValue; }
    virtual void SetValue(int value) { m_nValue = value; }
    // The entry goes to its document's OnDataToUser.
    BOOL VisitEntryFirst(CTreeEntry* entry) override;

private:
    int m_nValue;
};
