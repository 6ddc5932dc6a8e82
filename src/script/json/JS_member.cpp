/*
 * Holds one parsed JSON member. Its name text comes from the owned quoted-text expression, and its
 * type code comes from the owned value.
 */
#include "script/json/JS_member.h"

#include "script/json/Json.h"
#include "script/strings/string_expression.h"

CJS_member::CJS_member(std::unique_ptr<Cstring_expression> name, std::unique_ptr<CJson> value)
    : m_name(std::move(name)), m_value(std::move(value))
{
}

CJS_member::~CJS_member() = default;

CString CJS_member::GetName() const
{
    return m_name->GetText();
}

// Both getters dereference the owned parts, so the name and the value must be non-null.
int CJS_member::GetValueType() const
{
    return m_value->GetType();
}
