#pragma once
// A section that closing a document passes through: it waits while another holder is inside.

#include "platform/Object.h"

class CSektion : public CObject
{
public:
    CSektion() = default;
    CSektion(const CSektion&) = delete;
    CSektion& operator=(const CSektion&) = delete;

    virtual int GetActiveCount() const { return m_nActive; }
    virtual void SetActiveCount(int count) { m_nActive = count; }
    virtual int GetWaitingCount() const { return m_nWaiting; }
    virtual void SetWaitingCount(int count) { m_nWaiting = count; }
    virtual BOOL IsBusy() const { return m_nActive > 0 ? TRUE : FALSE; }
    // Enter, then Leave: returns once no one else is inside.
    virtual void Pass();

    // Waits in 10 ms steps while someone is inside, then goes in. TRUE.
    BOOL Enter();
    void Leave();

private:
    volatile int m_nActive = 0;
    volatile int m_nWaiting = 0;
};

// The section of the process.
extern CSektion theSektion;
