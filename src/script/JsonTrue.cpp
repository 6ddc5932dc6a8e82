/*
 * Gives the JSON true value's text, written into the caller's string.
 */
#include "script/JsonTrue.h"

CString& CJsonTrue::GetText(CString& text) const
{
    text = "true";
    return text;
}
