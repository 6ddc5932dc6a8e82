/*
 * A factor that owns a whole number expression, so a sum can stand where a factor is expected, as
 * in 2*(3+4) = 14.
 */
#pragma once
// CKlammerausdruck: a number expression in parentheses.

#include <memory>

#include "script/numbers/ZahlFaktor_Class.h"

class CZahlAusdruck;

class CKlammerausdruck : public CZahlFaktor_Class
{
public:
    explicit CKlammerausdruck(std::unique_ptr<CZahlAusdruck> expression);
    ~CKlammerausdruck() override;

    double Evaluate(void* context) const override;

private:
    std::unique_ptr<CZahlAusdruck> m_expression;
};
