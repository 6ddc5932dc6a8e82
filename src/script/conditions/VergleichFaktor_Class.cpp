/*
 * Default evaluation for factor bodies that override nothing: always false.
 */
#include "script/conditions/VergleichFaktor_Class.h"

bool CVergleichFaktor_Class::Evaluate(void* context) const
{
    (void)context;
    return false;
}
