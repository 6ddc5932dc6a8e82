/*
 * Divides the value so far by the right factor, evaluated in the caller's context.
 */
#include "script/numbers/Quotient.h"

#include "script/numbers/ScriptNumbers.h"
#include "script/numbers/ZahlFaktor.h"

CQuotient::CQuotient(std::unique_ptr<CZahlFaktor> right) : m_right(std::move(right)) {}

CQuotient::~CQuotient() = default;

double CQuotient::Apply(double left, void* context) const
{
    const double right = m_right->Evaluate(context);
    // An exact zero test: 1/0 gives kImpossibleResult, while a divisor of 1e-300 divides normally.
    if (right == 0)
        return kImpossibleResult;
    return left / right;
}
