#pragma once
// Cnormale_zeichenkette_nicht_zu_uebersetzen: a plain text between bars, which is never translated.

#include "platform/String.h"
#include "script/strings/Zeichenkette_Class.h"

class Cnormale_zeichenkette_nicht_zu_uebersetzen : public CZeichenkette_Class
{
public:
    explicit Cnormale_zeichenkette_nicht_zu_uebersetzen(const CString& text) : m_text(text) {}

    CString& Evaluate(CString& text, void* context) const override;

private:
    CString m_text;
};
