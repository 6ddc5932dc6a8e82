/*
 * The list owns its expressions in the order they were added, and GetAt indexes by that order.
 */
#include "script/strings/ListOfStrings.h"

#include "script/strings/StringAusdruck.h"

CListOfStrings::CListOfStrings() = default;

CListOfStrings::~CListOfStrings() = default;

void CListOfStrings::Add(std::unique_ptr<CStringAusdruck> expression)
{
    m_expressions.push_back(std::move(expression));
}
