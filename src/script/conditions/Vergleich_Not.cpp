/*
 * Inverts the owned condition's result after that whole condition, connection included, has been
 * evaluated.
 */
#include "script/conditions/Vergleich_Not.h"

#include "script/conditions/Vergleich.h"

CVergleich_Not::CVergleich_Not(std::unique_ptr<CVergleich> condition) : m_condition(std::move(condition)) {}

CVergleich_Not::~CVergleich_Not() = default;

bool CVergleich_Not::Evaluate(void* context) const
{
    return !m_condition->Evaluate(context);
}
