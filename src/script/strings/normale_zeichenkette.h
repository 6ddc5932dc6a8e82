#pragma once
// Cnormale_zeichenkette: a plain text in double quotation marks.

#include "platform/String.h"
#include "script/strings/Zeichenkette_Class.h"

class Cnormale_zeichenkette : public CZeichenkette_Class
{
public:
    explicit Cnormale_zeichenkette(const CString& text) : m_text(text) {}

    CString& Evaluate(CString& text, void* context) const override;

private:
    CString m_text;
};
