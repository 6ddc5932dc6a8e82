/*
 * Evaluates the index expression and turns it into an element number through ToInt, truncating
 * towards zero.
 */
#include "report/BerichtIndexOperator.h"

#include "report/BerichtScript.h"

int CBerichtIndexOperator::Evaluate(void* context) const
{
    return CBerichtScript::ToInt(m_index->Evaluate(context));
}
