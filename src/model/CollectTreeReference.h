#pragma once
// One renumbered entry of a paste: the id it had in its source and the id it got in the target document.

#include "platform/Object.h"

class CCollectTreeReference : public CObject
{
    DECLARE_SERIAL(CCollectTreeReference)

public:
    CCollectTreeReference() = default;
    CCollectTreeReference(int newId, int oldId) : m_nNewId(newId), m_nOldId(oldId) {}

    virtual int GetNewId() const { return m_nNewId; }
    virtual void SetNewId(int id) { m_nNewId = id; }
    virtual int GetOldId() const { return m_nOldId; }
    virtual void SetOldId(int id) { m_nOldId = id; }

private:
    int m_nNewId = 0;
    int m_nOldId = 0;
};
