/*
 * Evaluates a condition as one factor, optionally followed by a connection that combines that
 * value with a second factor.
 */
#include "script/conditions/Vergleich.h"

#include "script/conditions/MehrVergleichSummand.h"
#include "script/conditions/VergleichFaktor.h"

CVergleich::CVergleich() = default;

CVergleich::~CVergleich() = default;

bool CVergleich::Evaluate(void* context) const
{
    // A condition with no factor set counts as false.
    const bool value = m_factor ? m_factor->Evaluate(context) : false;
    // Without a connection, the factor's value is the result. For example, with a false factor and
    // AND, Apply returns false.
    return m_connection ? m_connection->Apply(value, context) : value;
}

void CVergleich::SetFactor(std::unique_ptr<CVergleichFaktor> factor)
{
    m_factor = std::move(factor);
}

void CVergleich::SetConnection(std::unique_ptr<CMehrVergleichSummand> connection)
{
    m_connection = std::move(connection);
}
