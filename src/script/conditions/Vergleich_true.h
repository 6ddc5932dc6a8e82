/*
 * A constant factor that yields true whatever the context holds.
 */
#pragma once
// CVergleich_true: TRUE.

#include "script/conditions/VergleichFaktor_Class.h"

class CVergleich_true : public CVergleichFaktor_Class
{
public:
    bool Evaluate(void* context) const override
    {
        (void)context;
        return true;
    }
};
