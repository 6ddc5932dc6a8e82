#pragma once
// CScriptBase: base of the page script, which keeps the variables its statements create.

#include "script/core/Sprachelement.h"
#include "script/variables/Variable.h"

class CScriptBase : public CSprachelement
{
public:
    CScriptBase();
    ~CScriptBase() override;

    // Does nothing in the base and returns 0.
    virtual int Execute();
    // The script's own variables; the script owns them.
    virtual VariableList& GetVariables();

private:
    VariableList m_variables;
};
