/*
 * Base string factor evaluation: it clears the caller's buffer and returns that same buffer.
 */
#include "script/strings/Stringfaktor_Class.h"

CString& CStringfaktor_Class::Evaluate(CString& text, void* context) const
{
    (void)context;
    text.Empty();
    return text;
}
