#pragma once
// CStringfaktor_Class: base of the string factors; on its own it yields the empty text.

#include "script/strings/Stringfaktor.h"

class CStringfaktor_Class : public CStringfaktor
{
public:
    CString& Evaluate(CString& text, void* context) const override;
};
