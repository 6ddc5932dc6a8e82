/*
 * Each CJson handle forwards every read to its owned body. When it has no body, it answers with
 * the defaults itself.
 */
#include "script/json/Json.h"

#include "script/json/Json_Class.h"

CJson::CJson() = default;

CJson::CJson(std::unique_ptr<CJson_Class> value) : m_value(std::move(value)) {}

CJson::~CJson() = default;

CString& CJson::GetText(CString& text) const
{
    if (m_value)
        return m_value->GetText(text);
    // Clears the caller's buffer, so text left over from an earlier read never survives a read of
    // an empty handle.
    text.Empty();
    return text;
}

double CJson::GetNumber() const
{
    return m_value ? m_value->GetNumber() : 0;
}

CJsonObject* CJson::GetObject() const
{
    return m_value ? m_value->GetObject() : nullptr;
}

CJsonArray* CJson::GetArray() const
{
    return m_value ? m_value->GetArray() : nullptr;
}

bool CJson::GetBool() const
{
    return m_value ? m_value->GetBool() : false;
}

int CJson::GetType() const
{
    // With no body the type is 0, the same code that null uses.
    return m_value ? m_value->GetType() : 0;
}
