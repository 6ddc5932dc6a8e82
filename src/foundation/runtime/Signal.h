#pragma once
// Signals and slots couple senders and receivers without direct calls. A sender owns a CSignal; a receiver
// owns a CSlot and a handler object (usually a nested I_SignalHandler adaptor). Emitting a signal calls the
// handler of every connected slot with that slot and one pointer-sized integer argument, which is either a
// plain value or the address of a CSignalParameter that the sender keeps alive for the duration of the emit. Neither
// side owns the other; each unlinks itself when destroyed, so either may go first. User-interface thread only.

#include <vector>

#include "foundation/runtime/Interface.h"

class CSignal;
class CSlot;

class ISignalHandler : public CInterface
{
public:
    // Called once per connected slot when a signal is emitted.
    virtual void OnSignal(CSlot* slot, INT_PTR argument) = 0;

    // This interface type's id, drawn once at start-up.
    static int InterfaceId();
};

// Base of the nested I_SignalHandler adaptors that receivers embed. The owner owns the adaptor, so the
// reference count is only bookkeeping: the adaptor never deletes itself. Interface queries go to the owner.
template <typename TOwner>
class CSignalHandlerAdaptor : public ISignalHandler
{
public:
    explicit CSignalHandlerAdaptor(TOwner* owner) : m_pOwner(owner) {}

    int AddRef() override
    {
        ++m_nRefCount;
        return 1;
    }
    int Release() override
    {
        --m_nRefCount;
        return 1;
    }
    CInterface* QueryInterface(int id) override { return m_pOwner->QueryInterface(id); }
    int GetRefCount() const { return m_nRefCount; }
    TOwner* GetOwner() const { return m_pOwner; }

protected:
    int m_nRefCount = 0;
    TOwner* m_pOwner;
};

class CSignal : public CObject
{
public:
    CSignal() = default;
    CSignal(const CSignal&) = delete;
    CSignal& operator=(const CSignal&) = delete;
    ~CSignal() override;

    // Adds the slot unless it is connected already.
    virtual void Connect(CSlot* slot);
    // Calls every connected slot's handler in connection order; slots connected during the emit are called in
    // the same pass. Returns the number of connected slots after the last call.
    virtual int Emit(INT_PTR argument);
    // Removes every occurrence of the slot.
    virtual void Disconnect(CSlot* slot);

    int GetSlotCount() const { return static_cast<int>(m_slots.size()); }

private:
    std::vector<CSlot*> m_slots;
};

class CSlot : public CObject
{
public:
    CSlot() = default;
    CSlot(const CSlot&) = delete;
    CSlot& operator=(const CSlot&) = delete;
    ~CSlot() override;

    virtual ISignalHandler* GetHandler() const { return m_pHandler; }

    // Connects this slot to the signal; the handler replaces any handler given before, so one slot calls one
    // handler for all its signals.
    void Connect(ISignalHandler* handler, CSignal* signal);
    BOOL IsSame(const CSlot* other) const { return other == this; }
    // Removes every occurrence of the signal from this slot's list (the signal is going away).
    void ForgetSignal(CSignal* signal);

    int GetSignalCount() const { return static_cast<int>(m_signals.size()); }

private:
    std::vector<CSignal*> m_signals;  // duplicates possible, one per Connect
    ISignalHandler* m_pHandler = nullptr;
};

// Base of the argument objects a signal passes as its integer argument.
class CSignalParameter
{
public:
    virtual ~CSignalParameter() = default;
};

class CBoolParameter : public CSignalParameter
{
public:
    int GetValue() const { return m_value; }
    void SetValue(int value) { m_value = value; }

private:
    int m_value = 0;
};

// The integer form of a parameter object's address, as Emit passes it, and the way back.
inline INT_PTR SignalArgument(CSignalParameter* parameter)
{
    return reinterpret_cast<INT_PTR>(parameter);
}
inline CSignalParameter* SignalParameterFrom(INT_PTR argument)
{
    return reinterpret_cast<CSignalParameter*>(argument);
}
