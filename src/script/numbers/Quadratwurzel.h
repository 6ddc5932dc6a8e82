/*
 * A square-root factor that owns its argument expression; SQRT(16) evaluates the argument to 16
 * and gives 4.
 */
#pragma once
// CQuadratwurzel: SQRT(x); a negative x gives not-a-number.

#include <memory>

#include "script/numbers/ZahlFaktor_Class.h"

class CZahlAusdruck;

class CQuadratwurzel : public CZahlFaktor_Class
{
public:
    explicit CQuadratwurzel(std::unique_ptr<CZahlAusdruck> expression);
    ~CQuadratwurzel() override;

    double Evaluate(void* context) const override;

private:
    std::unique_ptr<CZahlAusdruck> m_expression;
};
