/*
 * Evaluation copies the stored text unchanged into the caller's buffer and never consults the
 * context.
 */
#include "script/strings/normale_zeichenkette_nicht_zu_uebersetzen.h"

CString& Cnormale_zeichenkette_nicht_zu_uebersetzen::Evaluate(CString& text, void* context) const
{
    (void)context;
    text = m_text;
    return text;
}
