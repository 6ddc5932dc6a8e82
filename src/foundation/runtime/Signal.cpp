#include "foundation/runtime/Signal.h"

#include <algorithm>

int ISignalHandler::InterfaceId()
{
    static const int id = []
    {
        int drawn = 0;
        NewInterfaceId(drawn);
        return drawn;
    }();
    return id;
}

namespace
{
// Draws the id during static initialisation, before any interface is queried.
const int s_signalHandlerId = ISignalHandler::InterfaceId();
}  // namespace

CSignal::~CSignal()
{
    for (CSlot* slot : m_slots)
        slot->ForgetSignal(this);
}

void CSignal::Connect(CSlot* slot)
{
    if (std::find(m_slots.begin(), m_slots.end(), slot) == m_slots.end())
        m_slots.push_back(slot);
}

int CSignal::Emit(INT_PTR argument)
{
    // The count is read anew on every pass: a handler may connect further slots while the signal is emitted.
    for (std::size_t i = 0; i < m_slots.size(); ++i)
    {
        CSlot* slot = m_slots[i];
        if (ISignalHandler* handler = slot->GetHandler())
            handler->OnSignal(slot, argument);
    }
    return GetSlotCount();
}

void CSignal::Disconnect(CSlot* slot)
{
    std::erase(m_slots, slot);
}

CSlot::~CSlot()
{
    for (CSignal* signal : m_signals)
        signal->Disconnect(this);
}

void CSlot::Connect(ISignalHandler* handler, CSignal* signal)
{
    signal->Connect(this);
    m_pHandler = handler;
    m_signals.push_back(signal);
}

void CSlot::ForgetSignal(CSignal* signal)
{
    std::erase(m_signals, signal);
}
