#pragma once
// Carries the id pairs of a paste to the entries that keep references by id.

#include "model/Spider.h"

class CObArray;

class CspRenewReference : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    explicit CspRenewReference(CObArray* pairs = nullptr) : m_pPairs(pairs) {}

    virtual CObArray* GetPairs() const { return m_pPairs; }
    virtual void SetPairs(CObArray* value) { m_pPairs = value; }

private:
    CObArray* m_pPairs;
};
