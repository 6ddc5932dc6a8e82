/*
 * Subtracts the right term, evaluated in the same context, from the value accumulated so far.
 */
#include "script/numbers/Differenz.h"

#include "script/numbers/ZahlFaktor2.h"

CDifferenz::CDifferenz(std::unique_ptr<CZahlFaktor2> right) : m_right(std::move(right)) {}

CDifferenz::~CDifferenz() = default;

double CDifferenz::Apply(double left, void* context) const
{
    const double right = m_right->Evaluate(context);
    return left - right;
}
