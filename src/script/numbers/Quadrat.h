/*
 * A square factor that owns its parsed argument expression and evaluates it once for each call, in
 * the given context.
 */
#pragma once
// CQuadrat: SQR(x), the square.

#include <memory>

#include "script/numbers/ZahlFaktor_Class.h"

class CZahlAusdruck;

class CQuadrat : public CZahlFaktor_Class
{
public:
    explicit CQuadrat(std::unique_ptr<CZahlAusdruck> expression);
    ~CQuadrat() override;

    double Evaluate(void* context) const override;

private:
    std::unique_ptr<CZahlAusdruck> m_expression;
};
