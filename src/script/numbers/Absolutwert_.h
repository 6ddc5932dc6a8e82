/*
 * An absolute-value factor that owns its parsed inner expression and gives that expression's
 * magnitude whenever it is evaluated.
 */
#pragma once
// CAbsolutwert_: ABS(x).

#include <memory>

#include "script/numbers/ZahlFaktor_Class.h"

class CZahlAusdruck;

class CAbsolutwert_ : public CZahlFaktor_Class
{
public:
    explicit CAbsolutwert_(std::unique_ptr<CZahlAusdruck> expression);
    ~CAbsolutwert_() override;

    double Evaluate(void* context) const override;

private:
    std::unique_ptr<CZahlAusdruck> m_expression;
};
