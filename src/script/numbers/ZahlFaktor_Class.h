#pragma once
// CZahlFaktor_Class: base of the factors; on its own it yields 0.

#include "script/numbers/ZahlFaktor.h"

class CZahlFaktor_Class : public CZahlFaktor
{
public:
    double Evaluate(void* context) const override;
};
