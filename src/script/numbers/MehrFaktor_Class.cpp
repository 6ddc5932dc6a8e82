/*
 * The default step when no subclass overrides it: both inputs are ignored and the result is 0.
 */
#include "script/numbers/MehrFaktor_Class.h"

double CMehrFaktor_Class::Apply(double left, void* context) const
{
    (void)left;
    (void)context;
    return 0;
}
