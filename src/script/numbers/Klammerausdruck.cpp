/*
 * The parentheses matter only to parsing; evaluation passes the inner expression's value through
 * unchanged.
 */
#include "script/numbers/Klammerausdruck.h"

#include "script/numbers/ZahlAusdruck.h"

CKlammerausdruck::CKlammerausdruck(std::unique_ptr<CZahlAusdruck> expression) : m_expression(std::move(expression)) {}

CKlammerausdruck::~CKlammerausdruck() = default;

double CKlammerausdruck::Evaluate(void* context) const
{
    const double x = m_expression->Evaluate(context);
    return x;
}
