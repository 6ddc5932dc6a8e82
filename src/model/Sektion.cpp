/*
 * Enter counts itself as waiting, polls every 10 ms until no holder is active, then becomes
 * active; Leave pauses 10 ms when others wait.
 */
#include "model/Sektion.h"

#include <chrono>
#include <thread>

CSektion theSektion;

BOOL CSektion::Enter()
{
    m_nWaiting = m_nWaiting + 1;
    while (m_nActive > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    m_nWaiting = m_nWaiting - 1;
    m_nActive = m_nActive + 1;
    return TRUE;
}

void CSektion::Leave()
{
    m_nActive = m_nActive - 1;
    if (m_nWaiting > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

void CSektion::Pass()
{
    Enter();
    Leave();
}
