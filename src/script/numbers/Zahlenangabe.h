/*
 * The literal is owned through a unique_ptr to a forward-declared Cnum_double, so the destructor
 * is declared here and defaulted where that type is complete.
 */
#pragma once
// CZahlenangabe: a number literal as a factor.

#include <memory>

#include "script/numbers/ZahlFaktor_Class.h"

class Cnum_double;

class CZahlenangabe : public CZahlFaktor_Class
{
public:
    explicit CZahlenangabe(std::unique_ptr<Cnum_double> number);
    ~CZahlenangabe() override;

    double Evaluate(void* context) const override;

private:
    std::unique_ptr<Cnum_double> m_number;
};
