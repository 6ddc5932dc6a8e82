/*
 * Evaluates both string expressions and normalises each result. The derived class's Compare then
 * decides on the normalised pair.
 */
#include "script/conditions/TextComparison.h"

#include "script/strings/StringAusdruck.h"

TextComparison::TextComparison(std::unique_ptr<CStringAusdruck> left, std::unique_ptr<CStringAusdruck> right)
    : m_left(std::move(left)), m_right(std::move(right))
{
}

TextComparison::~TextComparison() = default;

bool TextComparison::Evaluate(void* context) const
{
    CString left;
    CString right;
    // Both sides are always evaluated, left before right, whatever Compare will decide.
    m_left->Evaluate(left, context);
    m_right->Evaluate(right, context);
    return Compare(Normalised(left), Normalised(right));
}

// Only the ends are trimmed: "  ab c " becomes "AB C", and the inner blank stays.
CString TextComparison::Normalised(CString text)
{
    text.MakeUpper();
    text.Trim();
    return text;
}
