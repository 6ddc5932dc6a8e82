/*
 * Applies AND to the value so far and the owned right factor, relying on && short-circuiting.
 */
#include "script/conditions/VergleichAnd.h"

#include "script/conditions/VergleichFaktor.h"

CVergleichAnd::CVergleichAnd(std::unique_ptr<CVergleichFaktor> right) : m_right(std::move(right)) {}

CVergleichAnd::~CVergleichAnd() = default;

bool CVergleichAnd::Apply(bool left, void* context) const
{
    return left && m_right->Evaluate(context);
}
