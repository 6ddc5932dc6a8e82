#pragma once
// Counts the entries it meets: every entry adds one.

#include "model/Spider.h"

class CspCountElements : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    explicit CspCountElements(int count = 0) : m_nCount(count) {}

    virtual int GetCount() const { return m_nCount; }
    virtual void SetCount(int value) { m_nCount = value; }
    void VisitEntry(CTreeEntry*) override { SetCount(GetCount() + 1); }

private:
    int m_nCount;
};
