/*
 * Owns the ELSE statement and forwards each call to it; the statement must not be null, as every
 * call dereferences it.
 */
#pragma once
// CBericht_Sonst_Erweiterung: the ELSE part of an IF, holding its statement.

#include <memory>

#include "report/Bericht_Steuerbefehl.h"

class CBericht_Sonst_Erweiterung : public CSprachelement
{
public:
    explicit CBericht_Sonst_Erweiterung(std::unique_ptr<CBericht_Steuerbefehl> statement)
        : m_statement(std::move(statement))
    {
    }

    virtual int IsValid() const { return m_statement->IsValid(); }
    virtual void Execute(CDC& dc, CBerichtScript& script) { m_statement->Execute(dc, script); }
    virtual void Evaluate(CBerichtScript& script) { m_statement->Evaluate(script); }
    // Goes to the statement's own Perform, which runs Execute when dc is set and Evaluate when it
    // is null.
    void Perform(CDC* dc, CBerichtScript& script) { m_statement->Perform(dc, script); }

private:
    std::unique_ptr<CBericht_Steuerbefehl> m_statement;
};
