/*
 * Takes the square root of the inner expression's value; unlike "/" and "^", it puts no
 * impossible-result value in place of the result.
 */
#include "script/numbers/Quadratwurzel.h"

#include <cmath>

#include "script/numbers/ZahlAusdruck.h"

CQuadratwurzel::CQuadratwurzel(std::unique_ptr<CZahlAusdruck> expression) : m_expression(std::move(expression)) {}

CQuadratwurzel::~CQuadratwurzel() = default;

double CQuadratwurzel::Evaluate(void* context) const
{
    const double x = m_expression->Evaluate(context);
    return std::sqrt(x);
}
