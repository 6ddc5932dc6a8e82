/*
 * Evaluates the inner expression into the caller's buffer, replaces the text with
 * MakeLowerGerman's result and returns that same buffer.
 */
#include "script/strings/MakeLower.h"

#include "foundation/text/GermanCase.h"
#include "script/strings/StringAusdruck.h"

CMakeLower::CMakeLower(std::unique_ptr<CStringAusdruck> text) : m_text(std::move(text)) {}

CMakeLower::~CMakeLower() = default;

CString& CMakeLower::Evaluate(CString& text, void* context) const
{
    m_text->Evaluate(text, context);
    text = MakeLowerGerman(text);
    return text;
}
