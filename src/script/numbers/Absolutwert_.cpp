/*
 * ABS evaluates the inner expression in the caller's context and flips the sign when the value is
 * negative.
 */
#include "script/numbers/Absolutwert_.h"

#include "script/numbers/ZahlAusdruck.h"

CAbsolutwert_::CAbsolutwert_(std::unique_ptr<CZahlAusdruck> expression) : m_expression(std::move(expression)) {}

CAbsolutwert_::~CAbsolutwert_() = default;

double CAbsolutwert_::Evaluate(void* context) const
{
    const double x = m_expression->Evaluate(context);
    // Negative zero and not-a-number compare false with 0, so both pass through unchanged.
    return x < 0 ? -x : x;
}
