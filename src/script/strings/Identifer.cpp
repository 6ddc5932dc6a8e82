/*
 * Evaluates the inner expression into the caller's buffer, overwrites it with BezeichnerStr's
 * result and returns that same buffer.
 */
#include "script/strings/Identifer.h"

#include "foundation/text/Identifiers.h"
#include "script/strings/StringAusdruck.h"

CIdentifer::CIdentifer(std::unique_ptr<CStringAusdruck> text) : m_text(std::move(text)) {}

CIdentifer::~CIdentifer() = default;

CString& CIdentifer::Evaluate(CString& text, void* context) const
{
    m_text->Evaluate(text, context);
    text = BezeichnerStr(text);
    return text;
}
