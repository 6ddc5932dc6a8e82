/*
 * The defaults are empty text, number 0, null object, null array and false, so a subclass
 * overrides only the readers its kind answers.
 */
#include "script/json/Json_Class.h"

CString& CJson_Class::GetText(CString& text) const
{
    text.Empty();
    return text;
}

double CJson_Class::GetNumber() const
{
    return 0;
}

CJsonObject* CJson_Class::GetObject() const
{
    return nullptr;
}

CJsonArray* CJson_Class::GetArray() const
{
    return nullptr;
}

bool CJson_Class::GetBool() const
{
    return false;
}
