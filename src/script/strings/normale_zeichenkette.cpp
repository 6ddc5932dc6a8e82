/*
 * Evaluation copies the stored text into the caller's buffer and ignores the context.
 */
#include "script/strings/normale_zeichenkette.h"

CString& Cnormale_zeichenkette::Evaluate(CString& text, void* context) const
{
    (void)context;
    text = m_text;
    return text;
}
