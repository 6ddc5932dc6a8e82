#pragma once
// CBericht_Steuerbefehl: one statement of a page script, a handle that owns the statement's body and forwards to it.

#include <memory>

#include "report/Bericht_Steuerbefehl_Class.h"
#include "script/core/Sprachelement.h"

class CBericht_Steuerbefehl : public CSprachelement
{
public:
    explicit CBericht_Steuerbefehl(std::unique_ptr<CBericht_Steuerbefehl_Class> body) : m_body(std::move(body)) {}

    virtual int IsValid() const { return m_body->IsValid(); }
    virtual void Execute(CDC& dc, CBerichtScript& script) { m_body->Execute(dc, script); }
    virtual void Evaluate(CBerichtScript& script) { m_body->Evaluate(script); }
    void EmptyHook() override { m_body->EmptyHook(); }
    int GetSourcePosition() const override { return m_body->GetSourcePosition(); }

    // Runs on the context, or without drawing when it is null.
    void Perform(CDC* dc, CBerichtScript& script)
    {
        if (dc)
            Execute(*dc, script);
        else
            Evaluate(script);
    }

private:
    std::unique_ptr<CBericht_Steuerbefehl_Class> m_body;
};
