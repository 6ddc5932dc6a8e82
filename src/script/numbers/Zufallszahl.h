#pragma once
// CZufallszahl: RND(x), a whole number from 1 to x + 1 drawn from the C library's generator.

#include <memory>

#include "script/numbers/ZahlFaktor_Class.h"

class CZahlAusdruck;

class CZufallszahl : public CZahlFaktor_Class
{
public:
    explicit CZufallszahl(std::unique_ptr<CZahlAusdruck> expression);
    ~CZufallszahl() override;

    double Evaluate(void* context) const override;

private:
    std::unique_ptr<CZahlAusdruck> m_expression;
};
