#pragma once
// NumberComparison: the comparisons of two number expressions, compared as doubles.

#include <memory>

#include "script/conditions/VergleichFaktor_Class.h"

class CZahlAusdruck;

class NumberComparison : public CVergleichFaktor_Class
{
public:
    NumberComparison(std::unique_ptr<CZahlAusdruck> left, std::unique_ptr<CZahlAusdruck> right);
    ~NumberComparison() override;

    // The left operand is evaluated first.
    bool Evaluate(void* context) const override;

protected:
    virtual bool Compare(double left, double right) const = 0;

private:
    std::unique_ptr<CZahlAusdruck> m_left;
    std::unique_ptr<CZahlAusdruck> m_right;
};
