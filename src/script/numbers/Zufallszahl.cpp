#include "script/numbers/Zufallszahl.h"

#include <cmath>
#include <cstdlib>

#include "script/numbers/ZahlAusdruck.h"

CZufallszahl::CZufallszahl(std::unique_ptr<CZahlAusdruck> expression) : m_expression(std::move(expression)) {}

CZufallszahl::~CZufallszahl() = default;

double CZufallszahl::Evaluate(void* context) const
{
    const double x = m_expression->Evaluate(context);
    // rand() is never seeded here, as scripts have always relied on. The formula expects draws of 0 to 32767, but
    // the C library's generator reaches far beyond that, so only its low 15 bits are taken.
    const double r = static_cast<double>(std::rand() & 0x7FFF);
    const double product = r * x;
    if (std::isfinite(product) || !std::isfinite(x))
        return 1 - std::trunc(product / -32767.0);
    // The draw times a huge x lies beyond the largest double, though the result does not. The draw's share of
    // 32767 is at most 1, so taking it first keeps every step within x.
    return 1 - std::trunc(x * (r / -32767.0));
}
