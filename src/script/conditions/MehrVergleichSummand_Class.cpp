/*
 * The base connection ignores both arguments and yields true.
 */
#include "script/conditions/MehrVergleichSummand_Class.h"

bool CMehrVergleichSummand_Class::Apply(bool left, void* context) const
{
    (void)left;
    (void)context;
    return true;
}
