#pragma once
// CVariable_Array: base of the indexed variables, with the index that -1 stands for.

#include "script/variables/Variable.h"

class CVariable_Array : public CVariable
{
public:
    using CVariable::CVariable;

    // The key of an element; the base and the text arrays have none.
    virtual CString GetKey(int index) const;
    void Clear() override;

    int GetCurrentIndex() const { return m_currentIndex; }
    void SetCurrentIndex(int index) { m_currentIndex = index; }

protected:
    // The element an index names: -1 is the current index.
    int Resolve(int index) const { return index == -1 ? m_currentIndex : index; }

private:
    int m_currentIndex = 0;
};
