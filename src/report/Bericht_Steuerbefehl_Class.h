#pragma once
// CBericht_Steuerbefehl_Class: base of the statements of a page script. Execute runs the statement on a device
// context; Evaluate runs it without drawing, so the drawing commands do nothing then. Both lead to Perform, which
// gets the context or null.

#include "script/core/Sprachelement.h"

class CBerichtScript;
class CDC;

class CBericht_Steuerbefehl_Class : public CSprachelement
{
public:
    virtual void Execute(CDC& dc, CBerichtScript& script) { Perform(&dc, script); }
    virtual void Evaluate(CBerichtScript& script) { Perform(nullptr, script); }
    virtual int IsValid() const { return 1; }

protected:
    // What the statement does; dc is null when the script runs without drawing.
    virtual void Perform(CDC* dc, CBerichtScript& script)
    {
        (void)dc;
        (void)script;
    }
};
