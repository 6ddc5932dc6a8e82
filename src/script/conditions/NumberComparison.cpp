/*
 * Evaluates both number operands in the given context and hands the two doubles to the subclass's
 * Compare for the verdict.
 */
#include "script/conditions/NumberComparison.h"

#include "script/numbers/ZahlAusdruck.h"

NumberComparison::NumberComparison(std::unique_ptr<CZahlAusdruck> left, std::unique_ptr<CZahlAusdruck> right)
    : m_left(std::move(left)), m_right(std::move(right))
{
}

NumberComparison::~NumberComparison() = default;

bool NumberComparison::Evaluate(void* context) const
{
    const double left = m_left->Evaluate(context);
    return Compare(left, m_right->Evaluate(context));
}
