#pragma once
// CZeichenkette_Class: base of the plain texts; on its own it yields the empty text.

#include "script/strings/Zeichenkette.h"

class CZeichenkette_Class : public CZeichenkette
{
public:
    CString& Evaluate(CString& text, void* context) const override;
};
