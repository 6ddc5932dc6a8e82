#include "script/Zufallszahl.h"

#include <cmath>
#include <cstdlib>

#include "script/ZahlAusdruck.h"

CZufallszahl::CZufallszahl(std::unique_ptr<CZahlAusdruck> expression) : m_expression(std::move(expression)) {}

CZufallszahl::~CZufallszahl() = default;

double CZufallszahl::Evaluate(void* context) const
{
    const double x = m_expression->Evaluate(context);
    // rand() is never seeded here, as scripts have always relied on.
    const double r = static_cast<double>(std::rand());
    return 1 - std::trunc(r * x / -32767.0);
}
