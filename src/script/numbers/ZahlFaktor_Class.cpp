/*
 * The base evaluation of a factor ignores the context and gives 0 unless a subclass overrides it.
 */
#include "script/numbers/ZahlFaktor_Class.h"

double CZahlFaktor_Class::Evaluate(void* context) const
{
    (void)context;
    return 0;
}
