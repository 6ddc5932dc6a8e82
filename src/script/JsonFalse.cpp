/*
 * Gives the JSON false value's text, written into the caller's string.
 */
#include "script/JsonFalse.h"

CString& CJsonFalse::GetText(CString& text) const
{
    text = "false";
    return text;
}
