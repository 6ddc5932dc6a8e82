/*
 * Holds the right operand of a subtraction as an owned term; the left side reaches Apply from the
 * enclosing expression.
 */
#pragma once
// CDifferenz: "-" and its right term.

#include <memory>

#include "script/numbers/MehrSummand_Class.h"

class CZahlFaktor2;

class CDifferenz : public CMehrSummand_Class
{
public:
    explicit CDifferenz(std::unique_ptr<CZahlFaktor2> right);
    ~CDifferenz() override;

    double Apply(double left, void* context) const override;

private:
    std::unique_ptr<CZahlFaktor2> m_right;
};
