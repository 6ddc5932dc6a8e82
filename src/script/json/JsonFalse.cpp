/*
 * Gives the false value its text, the lower-case word false.
 */
#include "script/json/JsonFalse.h"

CString& CJsonFalse::GetText(CString& text) const
{
    text = "false";
    return text;
}
