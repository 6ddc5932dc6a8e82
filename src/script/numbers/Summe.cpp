/*
 * Adds the right term, evaluated in the same context, to the value accumulated so far.
 */
#include "script/numbers/Summe.h"

#include "script/numbers/ZahlFaktor2.h"

CSumme::CSumme(std::unique_ptr<CZahlFaktor2> right) : m_right(std::move(right)) {}

CSumme::~CSumme() = default;

double CSumme::Apply(double left, void* context) const
{
    const double right = m_right->Evaluate(context);
    return left + right;
}
