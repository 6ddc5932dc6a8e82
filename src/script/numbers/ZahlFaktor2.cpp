/*
 * Folds a term: it starts from the first factor's value and applies each multiplicative operation
 * in the order it was added.
 */
#include "script/numbers/ZahlFaktor2.h"

#include "script/numbers/MehrFaktor.h"
#include "script/numbers/ZahlFaktor.h"

CZahlFaktor2::CZahlFaktor2() = default;

CZahlFaktor2::~CZahlFaktor2() = default;

double CZahlFaktor2::Evaluate(void* context) const
{
    double value = m_first ? m_first->Evaluate(context) : 0;
    // For 8/2*2 the value runs 8, then 4, then 8; the operators share one level, so their order
    // alone decides the result.
    for (const auto& operation : m_operations)
        value = operation->Apply(value, context);
    return value;
}

void CZahlFaktor2::SetFirst(std::unique_ptr<CZahlFaktor> first)
{
    m_first = std::move(first);
}

void CZahlFaktor2::AddOperation(std::unique_ptr<CMehrFaktor> operation)
{
    m_operations.push_back(std::move(operation));
}
