/*
 * Base plain-text evaluation: it ignores any body and context and leaves the caller's buffer
 * empty.
 */
#include "script/strings/Zeichenkette_Class.h"

CString& CZeichenkette_Class::Evaluate(CString& text, void* context) const
{
    (void)context;
    text.Empty();
    return text;
}
