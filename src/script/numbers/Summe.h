/*
 * The owned right-hand term of an addition; the left value is supplied when the enclosing
 * expression applies it.
 */
#pragma once
// CSumme: "+" and its right term.

#include <memory>

#include "script/numbers/MehrSummand_Class.h"

class CZahlFaktor2;

class CSumme : public CMehrSummand_Class
{
public:
    explicit CSumme(std::unique_ptr<CZahlFaktor2> right);
    ~CSumme() override;

    double Apply(double left, void* context) const override;

private:
    std::unique_ptr<CZahlFaktor2> m_right;
};
