/*
 * A constant factor that yields false whatever the context holds.
 */
#pragma once
// CVergleich_false: FALSE.

#include "script/conditions/VergleichFaktor_Class.h"

class CVergleich_false : public CVergleichFaktor_Class
{
public:
    bool Evaluate(void* context) const override
    {
        (void)context;
        return false;
    }
};
