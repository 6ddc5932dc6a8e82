/*
 * A JSON string. The owned quoted-text expression's text is assigned into the caller's buffer,
 * which is also returned.
 */
#include "script/json/JsonString.h"

#include "script/strings/string_expression.h"

CJsonString::CJsonString(std::unique_ptr<Cstring_expression> text) : m_text(std::move(text)) {}

CJsonString::~CJsonString() = default;

CString& CJsonString::GetText(CString& text) const
{
    text = m_text->GetText();
    return text;
}
