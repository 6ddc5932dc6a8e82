/*
 * Applies "^": the value so far raised to the right factor, refusing any negative base.
 */
#include "script/numbers/Hoch.h"

#include <cmath>

#include "script/numbers/ScriptNumbers.h"
#include "script/numbers/ZahlFaktor.h"

CHoch::CHoch(std::unique_ptr<CZahlFaktor> right) : m_right(std::move(right)) {}

CHoch::~CHoch() = default;

double CHoch::Apply(double left, void* context) const
{
    const double right = m_right->Evaluate(context);
    // "-2^2" gives kImpossibleResult, because the sign belongs to the literal and makes the base
    // -2.
    if (left < 0)
        return kImpossibleResult;
    return std::pow(left, right);
}
