/*
 * Folds a number expression: it starts from the first term's value and applies each stored
 * additive operation in the order it was added.
 */
#include "script/numbers/ZahlAusdruck.h"

#include "script/numbers/MehrSummand.h"
#include "script/numbers/ZahlFaktor2.h"

CZahlAusdruck::CZahlAusdruck() = default;

CZahlAusdruck::~CZahlAusdruck() = default;

double CZahlAusdruck::Evaluate(void* context) const
{
    // Without a first term the fold starts from 0; for 1-2+3 the value runs 1, then -1, then 2.
    double value = m_first ? m_first->Evaluate(context) : 0;
    for (const auto& operation : m_operations)
        value = operation->Apply(value, context);
    return value;
}

void CZahlAusdruck::SetFirst(std::unique_ptr<CZahlFaktor2> first)
{
    m_first = std::move(first);
}

void CZahlAusdruck::AddOperation(std::unique_ptr<CMehrSummand> operation)
{
    m_operations.push_back(std::move(operation));
}
