#pragma once
// CVariable: a named variable of a script. The base holds nothing: it reads as 0 and the empty text and
// ignores what is written to it.

#include <memory>
#include <vector>

#include "platform/Object.h"
#include "platform/String.h"

class CVariable : public CObject
{
public:
    CVariable() = default;
    explicit CVariable(const CString& name) : m_name(name) {}

    const CString& GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }

    // "int", "string", or "Abstrakt" for the kinds that hold nothing.
    virtual CString GetTypeName() const;
    // The index -1 stands for the array's current index; single variables ignore the index.
    virtual CString GetText(int index) const;
    virtual double GetValue(int index) const;
    virtual void SetText(int index, const CString& text);
    virtual void SetValue(int index, double value);
    virtual int GetCount() const;
    virtual void Clear();

private:
    CString m_name;
};

using VariableList = std::vector<std::unique_ptr<CVariable>>;

// The last variable of the list with that name (compared with case), else the last global one, else null.
CVariable* FindVariable(const VariableList& variables, const CString& name);
// The process-wide variables that FindVariable falls back on.
VariableList& GlobalVariables();
