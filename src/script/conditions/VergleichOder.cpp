/*
 * Applies OR to the value so far and the owned right factor, relying on || short-circuiting.
 */
#include "script/conditions/VergleichOder.h"

#include "script/conditions/VergleichFaktor.h"

CVergleichOder::CVergleichOder(std::unique_ptr<CVergleichFaktor> right) : m_right(std::move(right)) {}

CVergleichOder::~CVergleichOder() = default;

bool CVergleichOder::Apply(bool left, void* context) const
{
    return left || m_right->Evaluate(context);
}
