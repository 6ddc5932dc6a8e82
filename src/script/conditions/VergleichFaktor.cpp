/*
 * Forwards a factor's evaluation to its owned body. A factor built by the default constructor has
 * no body and evaluates to false.
 */
#include "script/conditions/VergleichFaktor.h"

#include "script/conditions/VergleichFaktor_Class.h"

CVergleichFaktor::CVergleichFaktor() = default;

CVergleichFaktor::CVergleichFaktor(std::unique_ptr<CVergleichFaktor_Class> body) : m_body(std::move(body)) {}

CVergleichFaktor::~CVergleichFaktor() = default;

bool CVergleichFaktor::Evaluate(void* context) const
{
    if (m_body)
        return m_body->Evaluate(context);
    return false;
}
