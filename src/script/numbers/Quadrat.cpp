/*
 * Squares the inner expression's value by multiplying it by itself, so SQR(-3) gives 9.
 */
#include "script/numbers/Quadrat.h"

#include "script/numbers/ZahlAusdruck.h"

CQuadrat::CQuadrat(std::unique_ptr<CZahlAusdruck> expression) : m_expression(std::move(expression)) {}

CQuadrat::~CQuadrat() = default;

double CQuadrat::Evaluate(void* context) const
{
    const double x = m_expression->Evaluate(context);
    return x * x;
}
