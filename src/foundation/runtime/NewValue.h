#pragma once
// The argument of a value-changed signal: the value before and after one change. The sender builds it on the
// stack for a single emission; receivers read it during the call and never keep it.

#include "foundation/runtime/Signal.h"

template <typename T>
class NewValue : public CSignalParameter
{
public:
    NewValue(const T& oldValue, const T& newValue) : m_oldValue(oldValue), m_newValue(newValue) {}

    const T& GetOldValue() const { return m_oldValue; }
    const T& GetNewValue() const { return m_newValue; }

private:
    T m_oldValue;
    T m_newValue;
};
