/*
 * Writes the literal true into the caller's buffer and returns that same buffer.
 */
#include "script/json/JsonTrue.h"

CString& CJsonTrue::GetText(CString& text) const
{
    text = "true";
    return text;
}
