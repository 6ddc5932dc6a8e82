/*
 * Evaluates the enclosed condition in full, so an AND or OR chain inside it acts as one factor
 * outside.
 */
#include "script/conditions/Vergleich_Klammer.h"

#include "script/conditions/Vergleich.h"

CVergleich_Klammer::CVergleich_Klammer(std::unique_ptr<CVergleich> condition) : m_condition(std::move(condition)) {}

CVergleich_Klammer::~CVergleich_Klammer() = default;

bool CVergleich_Klammer::Evaluate(void* context) const
{
    return m_condition->Evaluate(context);
}
