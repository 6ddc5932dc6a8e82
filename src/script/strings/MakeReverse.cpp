/*
 * Evaluates the inner expression into the caller's buffer, reverses it in place and returns that
 * same buffer.
 */
#include "script/strings/MakeReverse.h"

#include "script/strings/StringAusdruck.h"

CMakeReverse::CMakeReverse(std::unique_ptr<CStringAusdruck> text) : m_text(std::move(text)) {}

CMakeReverse::~CMakeReverse() = default;

CString& CMakeReverse::Evaluate(CString& text, void* context) const
{
    m_text->Evaluate(text, context);
    text.MakeReverse();
    return text;
}
