#pragma once
// The lookup that the page script's variable references share: the name is looked up in the evaluating script's
// variables, then in the process-wide ones, on the first evaluation that finds it, and kept from then on.

#include <memory>

#include "report/BerichtIndexOperator.h"
#include "script/variables/Variable.h"

class CBerichtVariableReference
{
public:
    CBerichtVariableReference(const CString& name, std::unique_ptr<CBerichtIndexOperator> index)
        : m_name(name), m_index(std::move(index))
    {
    }

    // The variable, or null when no variable has the name; the context is the script (a CScriptBase) or null.
    CVariable* Find(void* context) const;
    // The element the reference reads: its index, or -1 (the variable's current index) without one.
    int GetIndex(void* context) const { return m_index ? m_index->Evaluate(context) : -1; }

private:
    CString m_name;
    std::unique_ptr<CBerichtIndexOperator> m_index;
    mutable CVariable* m_variable = nullptr;
};
