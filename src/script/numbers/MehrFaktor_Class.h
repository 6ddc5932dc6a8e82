#pragma once
// CMehrFaktor_Class: base of the multiplicative operations; on its own it yields 0.

#include "script/numbers/MehrFaktor.h"

class CMehrFaktor_Class : public CMehrFaktor
{
public:
    double Apply(double left, void* context) const override;
};
