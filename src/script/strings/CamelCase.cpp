/*
 * Evaluates the inner expression into the caller's buffer, runs ReplaceUmlauts first and
 * CamelIdentifierStr second, and returns that same buffer holding the result.
 */
#include "script/strings/CamelCase.h"

#include "foundation/text/Identifiers.h"
#include "script/strings/StringAusdruck.h"

CCamelCase::CCamelCase(std::unique_ptr<CStringAusdruck> text) : m_text(std::move(text)) {}

CCamelCase::~CCamelCase() = default;

CString& CCamelCase::Evaluate(CString& text, void* context) const
{
    m_text->Evaluate(text, context);
    text = CamelIdentifierStr(ReplaceUmlauts(text));
    return text;
}
