#pragma once
// CVergleichFaktor_Class: base of the condition factors; on its own it yields false.

#include "script/conditions/VergleichFaktor.h"

class CVergleichFaktor_Class : public CVergleichFaktor
{
public:
    bool Evaluate(void* context) const override;
};
