/*
 * Default variable behaviour holds nothing. FindVariable searches the given list from its end,
 * then the process-wide global list.
 */
#include "script/variables/Variable.h"

CString CVariable::GetTypeName() const
{
    return "Abstrakt";
}

CString CVariable::GetText(int index) const
{
    (void)index;
    return CString();
}

double CVariable::GetValue(int index) const
{
    (void)index;
    return 0;
}

void CVariable::SetText(int index, const CString& text)
{
    (void)index;
    (void)text;
}

void CVariable::SetValue(int index, double value)
{
    (void)index;
    (void)value;
}

int CVariable::GetCount() const
{
    return 0;
}

void CVariable::Clear() {}

namespace
{
CVariable* FindLast(const VariableList& variables, const CString& name)
{
    // Searching backwards lets a later entry shadow an earlier one: with two variables named x in
    // the list, the second is returned.
    for (auto it = variables.rbegin(); it != variables.rend(); ++it)
    {
        if ((*it)->GetName() == name)
            return it->get();
    }
    return nullptr;
}
}  // namespace

CVariable* FindVariable(const VariableList& variables, const CString& name)
{
    // A local match hides any global variable of the same name.
    if (CVariable* variable = FindLast(variables, name))
        return variable;
    return FindLast(GlobalVariables(), name);
}

VariableList& GlobalVariables()
{
    // A function-local static is created on the first call and shared by every caller for the rest
    // of the process.
    static VariableList variables;
    return variables;
}
