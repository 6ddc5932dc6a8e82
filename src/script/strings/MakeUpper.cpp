/*
 * Upper-cases the inner expression's text with MakeUpperGerman; the "ß" replacement runs after
 * that, so it catches any "ß" the upper-casing leaves in the buffer.
 */
#include "script/strings/MakeUpper.h"

#include "foundation/text/GermanCase.h"
#include "script/strings/StringAusdruck.h"

CMakeUpper::CMakeUpper(std::unique_ptr<CStringAusdruck> text) : m_text(std::move(text)) {}

CMakeUpper::~CMakeUpper() = default;

CString& CMakeUpper::Evaluate(CString& text, void* context) const
{
    m_text->Evaluate(text, context);
    text = MakeUpperGerman(text);
    text.Replace("ß", "S");
    return text;
}
